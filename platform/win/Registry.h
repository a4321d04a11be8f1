#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Object.h"

// A missing or mistyped value, a write that fails, a root key that is not
// available.
VORLIX_EXCEPTION(ERegistryException, Exception);

using HKEY = std::uint32_t;
constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002;
constexpr HKEY HKEY_USERS = 0x80000003;

// Access rights of an opened key. The 64-bit and 32-bit views are accepted
// and name the same keys here.
constexpr std::uint32_t KEY_QUERY_VALUE = 0x0001;
constexpr std::uint32_t KEY_SET_VALUE = 0x0002;
constexpr std::uint32_t KEY_CREATE_SUB_KEY = 0x0004;
constexpr std::uint32_t KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr std::uint32_t KEY_NOTIFY = 0x0010;
constexpr std::uint32_t KEY_CREATE_LINK = 0x0020;
constexpr std::uint32_t KEY_WOW64_64KEY = 0x0100;
constexpr std::uint32_t KEY_WOW64_32KEY = 0x0200;
constexpr std::uint32_t KEY_READ = 0x20019;
constexpr std::uint32_t KEY_WRITE = 0x20006;
constexpr std::uint32_t KEY_ALL_ACCESS = 0xF003F;

struct RegistryValue;

// The runtime's registry object over HKEY_CURRENT_USER, which lives in one
// file under the root folder (see RegistryFile.h).
//
// Keys are backslash paths: "\SOFTWARE\VORLIX" is absolute, "CoSymUndoAsq"
// is relative to the open key, or to the root when none is open. Key and
// value names are matched without regard to letter case. Values are read
// from and written to the open key (the root when none is open).
class TRegistry : public TObject {
public:
    explicit TRegistry(std::uint32_t access = KEY_ALL_ACCESS);

    HKEY RootKey() const { return HKEY_CURRENT_USER; }
    // Closes the open key. Any root but HKEY_CURRENT_USER raises.
    void SetRootKey(HKEY root);
    std::uint32_t Access() const { return access_; }
    void SetAccess(std::uint32_t access) { access_ = access; }
    // The open key's path without the leading backslash; "" when none is open.
    const std::string& CurrentPath() const { return currentPath_; }

    // Opens the key with the registry's access, creating it (and its
    // parents) when `canCreate`; false when it does not exist and may not be
    // created, or cannot be created.
    bool OpenKey(std::string_view key, bool canCreate);
    // Opens an existing key for reading only: writes through it raise.
    bool OpenKeyReadOnly(std::string_view key);
    void CloseKey();

    bool KeyExists(std::string_view key) const;
    bool ValueExists(std::string_view name) const;
    // Deletes the key with everything below it; false when it does not exist.
    bool DeleteKey(std::string_view key);
    bool DeleteValue(std::string_view name);

    // A missing text value reads as "". A value of another type, and a
    // missing integer or Boolean, raise "Invalid data type for 'name'".
    std::string ReadString(std::string_view name) const;
    std::int32_t ReadInteger(std::string_view name) const;
    bool ReadBool(std::string_view name) const;  // an integer, not 0 is true

    // Raise "Failed to set data for 'name'" when the key is read-only, no
    // longer exists or the file cannot be written.
    void WriteString(std::string_view name, std::string_view value);
    void WriteInteger(std::string_view name, std::int32_t value);
    void WriteBool(std::string_view name, bool value);

private:
    std::string resolve(std::string_view key) const;
    bool open(std::string_view key, bool canCreate, std::uint32_t access);
    std::optional<RegistryValue> findValue(std::string_view name) const;
    template <typename Data>
    Data readData(std::string_view name, std::optional<Data> whenMissing = std::nullopt) const;
    template <typename Data> void writeData(std::string_view name, Data data);

    std::uint32_t access_;
    std::uint32_t openAccess_;
    std::string currentPath_;
};
