#pragma once

#include <optional>
#include <string>
#include <string_view>

class EngineDatabase;

// A user of the server, as the table GN_USUAR keeps it (without the credential).
struct UserAccount {
    std::string code;
    std::string name;
    std::string profile;         // profile number, type letter C/D/A and nine S/N flags
    bool blocked = false;        // may not use the data
    bool handoverOnly = false;   // may enter only through the menu's handover
};

// Users and their credentials; a credential is stored only as a salted hash.
class UserDirectory {
public:
    explicit UserDirectory(EngineDatabase& db) : db_(db) {}

    void Add(const UserAccount& user, std::string_view credential);
    // The user when code and credential match; nothing otherwise, taking the
    // same time whether the code or the credential was wrong.
    std::optional<UserAccount> Authenticate(std::string_view code, std::string_view credential);

private:
    EngineDatabase& db_;
};
