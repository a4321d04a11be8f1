/*
 * Adds users to GN_USUAR and checks sign-ins against it, through server statements with bound
 * values. Add stores the hash that CredentialHash::Make returns, and Authenticate verifies the
 * given credential against it.
 */
#include "platform/server/UserDirectory.h"

#include "platform/server/CredentialHash.h"
#include "platform/server/EngineDatabase.h"

void UserDirectory::Add(const UserAccount& user, std::string_view credential) {
    auto insert = db_.Prepare(
        "INSERT INTO GN_USUAR (COD_USUA, NOM_USUA, CLA_USUA, PER_USUA, IND_BLOQ, IND_MENU) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        SqlTrust::Server);
    insert->Bind(1, user.code);
    insert->Bind(2, user.name);
    insert->Bind(3, CredentialHash::Make(credential));
    insert->Bind(4, user.profile);
    insert->Bind(5, user.blocked);
    insert->Bind(6, user.handoverOnly);
    insert->Run();
}

std::optional<UserAccount> UserDirectory::Authenticate(std::string_view code, std::string_view credential) {
    auto select = db_.Prepare(
        "SELECT COD_USUA, NOM_USUA, CLA_USUA, PER_USUA, IND_BLOQ, IND_MENU FROM GN_USUAR WHERE COD_USUA = ?",
        SqlTrust::Server);
    select->Bind(1, std::string(code));
    if (!select->Step()) {
        // Without this call an unknown code would be answered sooner than a wrong credential.
        CredentialHash::VerifyAgainstNothing(credential);
        return std::nullopt;
    }
    if (!CredentialHash::Verify(credential, select->ColumnText(2))) return std::nullopt;
    // The blocked and handoverOnly marks are only reported: a blocked user with the right
    // credential still gets an account, so the caller must check them.
    return UserAccount{select->ColumnText(0), select->ColumnText(1), select->ColumnText(3),
                       select->ColumnInt64(4) != 0, select->ColumnInt64(5) != 0};
}
