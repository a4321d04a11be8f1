#include "platform/win/Registry.h"

#include <algorithm>

#include "platform/win/RegistryFile.h"

namespace {

constexpr std::string_view invalidDataType = "Invalid data type for '";
constexpr std::string_view failedToSetData = "Failed to set data for '";

// Both messages end in an opening quote, so only the closing one is added here: "Width" gives
// "Failed to set data for 'Width'".
ERegistryException errorFor(std::string_view message, std::string_view name) {
    return ERegistryException(std::string(message) + std::string(name) + "'");
}

// Appends the non-empty parts of a backslash path to `path`.
void appendKeyPath(std::string& path, std::string_view key) {
    // Doubled, leading and trailing backslashes yield empty parts, which are skipped:
    // "\SOFTWARE\\VORLIX\" added to "" gives "SOFTWARE\VORLIX".
    std::size_t start = 0;
    while (start <= key.size()) {
        std::size_t end = std::min(key.find('\\', start), key.size());
        if (end > start) {
            if (!path.empty()) path += '\\';
            path += key.substr(start, end - start);
        }
        start = end + 1;
    }
}

}  // namespace

TRegistry::TRegistry(std::uint32_t access) : access_(access), openAccess_(access) {}

void TRegistry::SetRootKey(HKEY root) {
    // Raised before CloseKey, so a refused root leaves the open key as it was.
    if (root != HKEY_CURRENT_USER) throw ERegistryException("Only HKEY_CURRENT_USER is available");
    CloseKey();
}

// An empty key resolves to the open key itself, and "\" alone to the root.
std::string TRegistry::resolve(std::string_view key) const {
    bool absolute = key.starts_with('\\');
    std::string path = absolute ? std::string() : currentPath_;
    appendKeyPath(path, key);
    return path;
}

bool TRegistry::OpenKey(std::string_view key, bool canCreate) { return open(key, canCreate, access_); }

bool TRegistry::OpenKeyReadOnly(std::string_view key) {
    // KEY_READ lacks the KEY_SET_VALUE bit, which is what makes later writes raise; only the view
    // bits are carried over from access_.
    return open(key, false, KEY_READ | (access_ & (KEY_WOW64_64KEY | KEY_WOW64_32KEY)));
}

bool TRegistry::open(std::string_view key, bool canCreate, std::uint32_t access) {
    std::string path = resolve(key);
    bool exists = LoadRegistryHive().exists(path);
    if (!exists && canCreate) {
        exists = UpdateRegistryHive([&](RegistryHive& hive) {
            hive.create(path);
            return true;
        });
    }
    if (!exists) return false;
    currentPath_ = std::move(path);
    openAccess_ = access;
    return true;
}

void TRegistry::CloseKey() {
    currentPath_.clear();
    openAccess_ = access_;
}

bool TRegistry::KeyExists(std::string_view key) const { return LoadRegistryHive().exists(resolve(key)); }

bool TRegistry::ValueExists(std::string_view name) const { return findValue(name).has_value(); }

bool TRegistry::DeleteKey(std::string_view key) {
    std::string path = resolve(key);
    bool removed = false;
    // Both flags are needed: when there is nothing to remove, the update skips saving and still
    // reports true.
    bool saved = UpdateRegistryHive([&](RegistryHive& hive) { return removed = hive.remove(path); });
    return removed && saved;
}

bool TRegistry::DeleteValue(std::string_view name) {
    if ((openAccess_ & KEY_SET_VALUE) == 0) return false;
    bool removed = false;
    bool saved = UpdateRegistryHive([&](RegistryHive& hive) {
        RegistryKey* key = hive.find(currentPath_);
        return removed = key != nullptr && key->removeValue(name);
    });
    return removed && saved;
}

std::optional<RegistryValue> TRegistry::findValue(std::string_view name) const {
    // The hive is local to this call, so the value is returned as a copy; a pointer into it would
    // dangle.
    RegistryHive hive = LoadRegistryHive();
    const RegistryKey* key = hive.find(currentPath_);
    const RegistryValue* value = key != nullptr ? key->findValue(name) : nullptr;
    return value != nullptr ? std::optional<RegistryValue>(*value) : std::nullopt;
}

template <typename Data>
Data TRegistry::readData(std::string_view name, std::optional<Data> whenMissing) const {
    std::optional<RegistryValue> value = findValue(name);
    // The default covers an absent value only. One of another type passes this line, gets a null
    // `data` below and raises, as does an absent value read without a default.
    if (!value && whenMissing) return *whenMissing;
    const Data* data = value ? std::get_if<Data>(&value->data) : nullptr;
    if (data == nullptr) throw errorFor(invalidDataType, name);
    return *data;
}

std::string TRegistry::ReadString(std::string_view name) const {
    return readData<std::string>(name, std::string());
}

std::int32_t TRegistry::ReadInteger(std::string_view name) const { return readData<std::int32_t>(name); }

bool TRegistry::ReadBool(std::string_view name) const { return ReadInteger(name) != 0; }

template <typename Data>
void TRegistry::writeData(std::string_view name, Data data) {
    bool written = false;
    // The access test comes first, so a read-only key raises without touching the file. `written`
    // catches a key that has vanished, `saved` a failed lock or save.
    bool saved = (openAccess_ & KEY_SET_VALUE) != 0 && UpdateRegistryHive([&](RegistryHive& hive) {
        RegistryKey* key = hive.find(currentPath_);
        if (key != nullptr) key->setValue(name, std::move(data));
        return written = key != nullptr;
    });
    if (!written || !saved) throw errorFor(failedToSetData, name);
}

void TRegistry::WriteString(std::string_view name, std::string_view value) { writeData(name, std::string(value)); }

void TRegistry::WriteInteger(std::string_view name, std::int32_t value) { writeData(name, value); }

void TRegistry::WriteBool(std::string_view name, bool value) { writeData<std::int32_t>(name, value ? 1 : 0); }
