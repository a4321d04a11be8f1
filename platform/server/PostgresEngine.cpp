#include "platform/server/PostgresEngine.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/rtl/SysUtils.h"
#include "platform/server/AppServer.h"
#include "platform/server/PostgresSession.h"
#include "platform/server/PostgresStatement.h"
#include "platform/server/ServerMessages.h"
#include "platform/server/SqlTokenizer.h"

namespace {

// The bare upper-case name of an identifier token: "gn_usuar" and GN_USUAR alike.
std::string nameOf(const SqlToken& token) {
    std::string_view text = token.text;
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '[' || text.front() == '`'))
        text = text.substr(1, text.size() - 2);
    return UpperCase(std::string(text));
}

std::vector<SqlToken> withoutBlanks(std::vector<SqlToken> tokens) {
    std::erase_if(tokens, [](const SqlToken& token) { return token.kind == SqlTokenKind::Blank; });
    return tokens;
}

bool isPlainName(const std::string& name) {
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
           std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Exactly one statement: a ";" may only end the text.
void checkOneStatement(const std::vector<SqlToken>& tokens) {
    auto end = tokens.end();
    while (end != tokens.begin() && std::prev(end)->text == ";") --end;
    if (end == tokens.begin()) throw EAppServerError(ServerErrorKind::Refused, ServerMessages::EmptyStatement);
    if (std::any_of(tokens.begin(), end, [](const SqlToken& token) { return token.text == ";"; }))
        throw EAppServerError(ServerErrorKind::Refused, ServerMessages::OneStatementOnly);
}

bool isKeyword(const SqlToken& token, std::initializer_list<std::string_view> words) {
    if (token.kind != SqlTokenKind::Identifier) return false;
    const std::string name = nameOf(token);
    return std::find(words.begin(), words.end(), name) != words.end();
}

// What the client role's rights do not cover: the catalogues, the
// functions that change the session's role or run SQL held in a text, and
// the large-object functions that reach the server's files.
bool outsideClientReach(const std::string& name, const std::set<std::string>& privateTables) {
    static const std::set<std::string, std::less<>> functions = {
        "SET_CONFIG", "QUERY_TO_XML", "QUERY_TO_XMLSCHEMA", "QUERY_TO_XML_AND_XMLSCHEMA", "TS_STAT", "DBLINK"};
    return privateTables.count(name) || functions.count(name) || name.starts_with("PG_") ||
           name.starts_with("LO_") || name == "INFORMATION_SCHEMA";
}

void checkClientStatement(const std::vector<SqlToken>& tokens, const std::set<std::string>& privateTables) {
    if (!isKeyword(tokens.front(), {"SELECT", "WITH", "INSERT", "UPDATE", "DELETE", "VALUES"}))
        throw EAppServerError(ServerErrorKind::Refused, ServerMessages::RefusedStatement);
    for (const SqlToken& token : tokens) {
        if (token.kind == SqlTokenKind::Identifier && outsideClientReach(nameOf(token), privateTables))
            throw EAppServerError(ServerErrorKind::Refused, ServerMessages::RefusedStatement);
    }
}

bool readsOnly(const std::vector<SqlToken>& tokens) {
    if (!isKeyword(tokens.front(), {"SELECT", "WITH", "VALUES"})) return false;
    return std::none_of(tokens.begin(), tokens.end(), [](const SqlToken& token) {
        return isKeyword(token, {"INSERT", "UPDATE", "DELETE", "MERGE", "INTO"});
    });
}

// Whether the token after `token` that is not a blank is a parameter.
bool nextIsParameter(const std::vector<SqlToken>& tokens, const SqlToken* token) {
    for (const SqlToken* next = token + 1; next != tokens.data() + tokens.size(); ++next) {
        if (next->kind != SqlTokenKind::Blank) return next->kind == SqlTokenKind::Parameter;
    }
    return false;
}

// The statement in PostgreSQL's words: numbered parameters, LIKE without
// regard to case, as the embedded engine compares, "IS ?" as the comparison
// that takes two nulls as equal, and an insert that skips rows whose key is
// taken ("INSERT OR IGNORE").
struct Translated {
    std::string sql;
    std::vector<std::string> parameterNames;
};

Translated translate(std::vector<SqlToken> tokens, const std::vector<SqlToken>& solid) {
    Translated out;
    std::map<std::string, std::size_t, std::less<>> numbers;
    const bool insertOrIgnore = solid.size() > 2 && isKeyword(solid[0], {"INSERT"}) && isKeyword(solid[1], {"OR"}) &&
                                isKeyword(solid[2], {"IGNORE"});
    if (insertOrIgnore) {
        for (const SqlToken& word : {solid[1], solid[2]})
            std::erase_if(tokens, [&](const SqlToken& token) { return token.text.data() == word.text.data(); });
    }
    for (const SqlToken& token : tokens) {
        if (token.kind == SqlTokenKind::Parameter) {
            std::size_t number = 0;
            if (token.text != "?") {
                auto [found, added] = numbers.try_emplace(std::string(token.text), out.parameterNames.size() + 1);
                number = found->second;
                if (added) out.parameterNames.emplace_back(token.text);
            } else {
                out.parameterNames.emplace_back("?");
                number = out.parameterNames.size();
            }
            out.sql += "$" + std::to_string(number);
        } else if (isKeyword(token, {"LIKE"})) {
            out.sql += "ILIKE";
        } else if (isKeyword(token, {"IS"}) && nextIsParameter(tokens, &token)) {
            out.sql += "IS NOT DISTINCT FROM";
        } else if (token.kind == SqlTokenKind::Identifier && isPlainName(nameOf(token))) {
            // Names compare without regard to case, quoted or not, as in the
            // embedded engine; its schema "main" is PostgreSQL's "public".
            out.sql += SameText(nameOf(token), "MAIN") ? std::string("public") : nameOf(token);
        } else {
            out.sql += token.text;
        }
    }
    if (insertOrIgnore) {
        out.sql.erase(out.sql.find_last_not_of(" \t\r\n;") + 1);
        out.sql += " ON CONFLICT DO NOTHING";
    }
    return out;
}

// Whether a column listed from token `from` on, up to ")", is not NOT NULL.
bool keyMayBeNull(const std::vector<SqlToken>& tokens, std::size_t from, const std::set<std::string>& notNull) {
    for (std::size_t i = from; i < tokens.size() && tokens[i].text != ")"; ++i) {
        if (tokens[i].kind == SqlTokenKind::Identifier && !notNull.count(nameOf(tokens[i]))) return true;
    }
    return false;
}

// A row key column (INTEGER PRIMARY KEY) takes the next number when a row
// comes without one, null included, as the embedded engine gives row keys.
std::string rowKeyTrigger(const std::string& table, const std::string& column) {
    const std::string function = table + "_" + column + "_NEXT";
    return "CREATE FUNCTION " + function + "() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF NEW." + column +
           " IS NULL THEN NEW." + column + " := nextval(pg_get_serial_sequence('" + table + "', lower('" + column +
           "'))); END IF; RETURN NEW; END $$;\nCREATE TRIGGER " + function + " BEFORE INSERT ON " + table +
           " FOR EACH ROW EXECUTE FUNCTION " + function + "();\n";
}

// The schema script, written in the embedded engine's types, in PostgreSQL's.
// A primary key over a column that may be null (the embedded engine allows
// it) becomes a unique key, which PostgreSQL allows over such columns.
std::string translateSchema(const std::string& script) {
    const std::vector<SqlToken> tokens = TokenizeSql(script);
    auto next = [&](std::size_t from) {
        while (from < tokens.size() && tokens[from].kind == SqlTokenKind::Blank) ++from;
        return from;
    };
    std::string out, triggers, table, column;
    std::set<std::string> notNull;  // columns of the table being read
    bool columnStarts = false;      // after the "(" or "," that opens a column
    bool afterNot = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const SqlToken& token = tokens[i];
        if (token.kind == SqlTokenKind::Identifier && columnStarts) column = nameOf(token);
        if (isKeyword(token, {"NULL"}) && afterNot) notNull.insert(column);
        if (token.kind != SqlTokenKind::Blank) {
            columnStarts = token.text == "(" || token.text == ",";
            afterNot = isKeyword(token, {"NOT"});
        }

        if (isKeyword(token, {"TABLE"}) && next(i + 1) < tokens.size()) {
            table = nameOf(tokens[next(i + 1)]);
            notNull.clear();
        }
        if (isKeyword(token, {"PRIMARY"}) && column == "PRIMARY" && keyMayBeNull(tokens, next(next(i + 1) + 1), notNull)) {
            out += "UNIQUE";
            i = next(i + 1);  // KEY
        } else if (isKeyword(token, {"COLLATE"})) {
            i = next(i + 1);  // the collation's name goes with it
        } else if (isKeyword(token, {"DATETIME"})) {
            out += "TIMESTAMP";
        } else if (isKeyword(token, {"FLOAT"})) {
            out += "DOUBLE PRECISION";
        } else if (isKeyword(token, {"BLOB"})) {
            out += "BYTEA";
        } else if (isKeyword(token, {"INTEGER"}) && next(i + 1) < tokens.size() &&
                   isKeyword(tokens[next(i + 1)], {"PRIMARY"})) {
            out += "INTEGER GENERATED BY DEFAULT AS IDENTITY";
            triggers += rowKeyTrigger(table, column);
        } else {
            out += token.text;
        }
    }
    return out + "\n" + triggers;
}

class PostgresEngine : public EngineDatabase {
public:
    PostgresEngine(const std::string& connection, std::set<std::string> privateTables,
                   std::chrono::milliseconds clientStatementTime)
        : session_(connection, clientStatementTime), privateTables_(std::move(privateTables)) {}

    std::string EngineName() const override { return "PG"; }
    std::string DatabaseName() const override { return session_.DatabaseName(); }
    std::string DateTimeLiteral(double days) const override { return "TIMESTAMP '" + PostgresTimestamp(days) + "'"; }

    std::unique_ptr<EngineStatement> Prepare(std::string_view sql, SqlTrust trust) override {
        std::vector<SqlToken> all = TokenizeSql(sql);
        const std::vector<SqlToken> tokens = withoutBlanks(all);
        checkOneStatement(tokens);
        Translated translated = translate(std::move(all), tokens);
        // Prepared first, so that a statement PostgreSQL cannot read fails
        // as a syntax error before the policy looks at it; preparing runs nothing.
        auto statement = std::make_unique<PostgresStatement>(session_, std::move(translated.sql),
                                                             std::move(translated.parameterNames), readsOnly(tokens),
                                                             trust == SqlTrust::Client);
        if (trust == SqlTrust::Client) checkClientStatement(tokens, privateTables_);
        return statement;
    }

    int Changes() const override { return session_.Changes(); }

    std::int64_t LastInsertId() const override {
        PostgresResult result = session_.Check(PQexec(session_.Handle(), "SELECT lastval()"));
        return std::stoll(PQgetvalue(result.get(), 0, 0));
    }

    void Begin() override { session_.Execute("BEGIN"); }
    void Commit() override { session_.Execute("COMMIT"); }
    void Rollback() override {
        PQclear(PQexec(session_.Handle(), "ROLLBACK"));
        session_.ForgetRole();
    }

    void CreateSchema(const std::string& script) override {
        session_.UseClientRole(false);
        session_.Execute(translateSchema(script));
        grantClientRole();
    }

    std::vector<std::string> Tables() override {
        PostgresResult result = serverQuery(
            "SELECT upper(tablename) FROM pg_catalog.pg_tables WHERE schemaname = current_schema()", {});
        std::vector<std::string> names;
        for (int row = 0; row < PQntuples(result.get()); ++row) names.emplace_back(PQgetvalue(result.get(), row, 0));
        return names;
    }

    std::vector<TableColumn> TableColumns(const std::string& table) override {
        PostgresResult result = serverQuery(
            "SELECT upper(a.attname), format_type(a.atttypid, a.atttypmod), "
            "  coalesce(a.attnum = ANY (k.indkey), false) "
            "FROM pg_catalog.pg_attribute a "
            "JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
            // the primary key, or the unique key that stands for one
            "LEFT JOIN LATERAL (SELECT i.indkey FROM pg_catalog.pg_index i WHERE i.indrelid = c.oid "
            "  AND i.indisunique ORDER BY i.indisprimary DESC, i.indexrelid LIMIT 1) k ON true "
            "WHERE c.relname = lower($1) AND c.relnamespace = current_schema()::regnamespace "
            "  AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum",
            {table});
        std::vector<TableColumn> columns;
        for (int row = 0; row < PQntuples(result.get()); ++row)
            columns.push_back({PQgetvalue(result.get(), row, 0), SchemaTypeOf(PQgetvalue(result.get(), row, 1)),
                               std::string_view(PQgetvalue(result.get(), row, 2)) == "t"});
        return columns;
    }

private:
    PostgresResult serverQuery(const char* sql, const std::vector<std::string>& arguments) const {
        std::vector<const char*> values;
        for (const std::string& argument : arguments) values.push_back(argument.c_str());
        return session_.Check(PQexecParams(session_.Handle(), sql, static_cast<int>(values.size()), nullptr,
                                           values.data(), nullptr, nullptr, 0));
    }

    // The client role reads and changes the data tables, never the private ones.
    void grantClientRole() {
        const std::string role = PostgresClientRole;
        session_.Execute("DO $$ BEGIN CREATE ROLE " + role +
                         " NOLOGIN; EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$");
        session_.Execute("GRANT " + role + " TO CURRENT_USER");
        session_.Execute("GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO " + role);
        for (const std::string& table : Tables()) {
            if (!privateTables_.count(table))
                session_.Execute("GRANT SELECT, INSERT, UPDATE, DELETE ON " + table + " TO " + role);
        }
    }

    mutable PostgresSession session_;
    std::set<std::string> privateTables_;
};

}  // namespace

std::unique_ptr<EngineDatabase> OpenPostgresEngine(const std::string& connection,
                                                   std::set<std::string> privateTables,
                                                   std::chrono::milliseconds clientStatementTime) {
    return std::make_unique<PostgresEngine>(connection, std::move(privateTables), clientStatementTime);
}

bool IsPostgresConnection(const std::string& serverText) {
    return serverText.starts_with("postgresql://") || serverText.starts_with("postgres://");
}
