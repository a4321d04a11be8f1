/*
 * Decides, while SQLite compiles a statement, what that statement may do. Install hands SQLite the
 * authorize callback with this object as its context, and SQLite asks it about each access until
 * Uninstall removes it. Table names are compared in upper case on both sides.
 */
#include "platform/server/SqliteClientPolicy.h"

#include "platform/rtl/SysUtils.h"

SqliteClientPolicy::SqliteClientPolicy(std::set<std::string> privateTables) {
    for (const std::string& table : privateTables) privateTables_.insert(UpperCase(table));
}

void SqliteClientPolicy::Install(sqlite3* db) const {
    // SQLite keeps this raw pointer, so the policy must outlive its installation. The const_cast
    // only fits the void* parameter; authorize casts back to const.
    sqlite3_set_authorizer(db, &SqliteClientPolicy::authorize, const_cast<SqliteClientPolicy*>(this));
}

void SqliteClientPolicy::Uninstall(sqlite3* db) {
    sqlite3_set_authorizer(db, nullptr, nullptr);
}

bool SqliteClientPolicy::isPrivate(const char* table) const {
    return table && privateTables_.count(UpperCase(table)) > 0;
}

namespace {

// SQLite's own tables and table-valued functions: the schema, the pragmas
// read as tables (pragma_table_info, pragma_database_list with the file's
// path) and the page statistics. A client reads none of them.
bool isEngineCatalog(const char* table) {
    if (!table) return false;
    const std::string name = UpperCase(table);
    return name.starts_with("SQLITE_") || name.starts_with("PRAGMA_") || name == "DBSTAT";
}

}  // namespace

int SqliteClientPolicy::authorize(void* self, int action, const char* first, const char*, const char*,
                               const char*) {
    const auto& policy = *static_cast<const SqliteClientPolicy*>(self);
    switch (action) {
        case SQLITE_SELECT:
        case SQLITE_FUNCTION:
        case SQLITE_RECURSIVE: return SQLITE_OK;
        case SQLITE_READ: return policy.isPrivate(first) || isEngineCatalog(first) ? SQLITE_DENY : SQLITE_OK;
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
        case SQLITE_DELETE: return policy.isPrivate(first) ? SQLITE_DENY : SQLITE_OK;
        // Actions not listed above are refused, so an action code that a newer SQLite adds starts
        // out denied.
        default: return SQLITE_DENY;
    }
}
