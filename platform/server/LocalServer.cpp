/*
 * Answers the client's method calls and data requests from an SQLite file. Calls go through a
 * table that gives each method's argument count and the session it needs; fetches and row changes
 * go through a named provider, which limits what may be written. Set_Appserver names the file and
 * ProgramLogin then opens the session that later checks read. Database, change applier and session
 * are shared state: the first two are opened together on first use, and all three are dropped when
 * the server is set again.
 */
#include "platform/server/LocalServer.h"

#include <unistd.h>

#include <filesystem>

#include "platform/rtl/CommaText.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/server/ChangeApplier.h"
#include "platform/server/ColumnTypes.h"
#include "platform/server/ProviderCatalog.h"
#include "platform/server/RowReader.h"
#include "platform/server/Schema.h"
#include "platform/server/ServerDatabase.h"
#include "platform/server/SqlTokenizer.h"

namespace {

constexpr const char* serverVersion = "1.0.0";
constexpr int loginAnswerSize = 14;
// Group statements may change only the rows that this provider writes.
constexpr const char* groupProvider = "DtsPNmZolta";

std::string hostName() {
    // The zeroed buffer and the length one short keep the name terminated even if it is cut off.
    char name[256] = {};
    return gethostname(name, sizeof name - 1) == 0 ? std::string(name) : std::string("localhost");
}

// Element `index` of an array argument, or Empty when it has none.
Variant element(const Variant& array, int index) {
    if (!array.IsArray() || index < array.LowBound() || index > array.HighBound()) return Variant();
    return array[index];
}

// Goes by the statement's own parameters, so surplus values are ignored and a missing one is an
// error. Names match without regard to case, after the leading mark such as ":" is cut off. If a
// name is given twice the last value wins, as the search does not stop at the first.
void bindParameters(SqliteStatement& statement, const std::vector<ProviderParam>& params) {
    for (int index = 1; index <= statement.ParameterCount(); ++index) {
        const std::string name = statement.ParameterName(index).substr(1);
        const ProviderParam* given = nullptr;
        for (const ProviderParam& param : params) {
            if (SameText(param.name, name)) given = &param;
        }
        if (!given) throw EDatabaseError("No value was given for the parameter " + name);
        statement.Bind(index, CoerceToFieldType(given->value, given->type, "the parameter " + name));
    }
}

// The table a group statement changes: the name after DELETE [FROM] or
// UPDATE; empty for any other statement. A name in quotes keeps them, so it
// names no table the check below knows.
std::string changedTable(const std::string& sql) {
    // Blanks are dropped so that words can be counted: in "DELETE FROM NM_ZOLTA" the table is word
    // 2, in "UPDATE NM_ZOLTA SET" word 1. "UPDATE OR IGNORE" yields "OR", which is no writable
    // table and is refused.
    std::vector<SqlToken> words;
    for (const SqlToken& token : TokenizeSql(sql))
        if (token.kind != SqlTokenKind::Blank) words.push_back(token);
    std::size_t table = 1;
    if (!words.empty() && SameText(words[0].text, "DELETE")) {
        if (words.size() > 1 && SameText(words[1].text, "FROM")) table = 2;
    } else if (words.empty() || !SameText(words[0].text, "UPDATE")) {
        return "";
    }
    // A statement that stops after its verb names no table, and the empty name is refused by
    // Writes.
    return table < words.size() ? std::string(words[table].text) : std::string();
}

// Relies on the catalogue having an entry named by groupProvider; the pointer is used without a
// test.
void checkGroupStatement(const std::string& sql) {
    const ProviderDefinition* group = FindProvider(groupProvider);
    if (!group->Writes(changedTable(sql)))
        throw EDatabaseError(std::string("EjecutarSQL only runs a DELETE or an UPDATE of ") + group->writableTables);
}

}  // namespace

LocalServer::LocalServer() {
    // Wraps a member function so that the table can call it on this object. The number in each
    // entry is the argument count that Call enforces, and handlers index their arguments relying
    // on it.
    auto member = [this](Variant (LocalServer::*run)(std::vector<Variant*>&)) {
        return [this, run](std::vector<Variant*>& arguments) { return (this->*run)(arguments); };
    };
    methods_[UpperCase("Set_Appserver")] = {2, Access::Anyone, member(&LocalServer::setAppserver)};
    methods_[UpperCase("ProgramLogin")] = {3, Access::Anyone, member(&LocalServer::programLogin)};
    methods_[UpperCase("BuscarFechaServidor")] = {0, Access::AnySession,
                                                  [](std::vector<Variant*>&) { return Variant::FromDate(Now()); }};
    methods_[UpperCase("EjecutarSQL")] = {3, Access::DataSession, member(&LocalServer::executeSql)};
    methods_[UpperCase("ActualizarSalidas")] = {1, Access::AnySession, member(&LocalServer::recordExit)};
    methods_[UpperCase("BuscarPathProgramaArreglo")] = {5, Access::AnySession, member(&LocalServer::programPaths)};
}

// Defined here because unique_ptr needs the complete ServerDatabase and ChangeApplier to delete
// them, and the header only declares these.
LocalServer::~LocalServer() = default;

// Name, argument count, null pointers and session are all checked before the handler runs, so
// handlers repeat none of this. They return results both as the return value and through the
// argument pointers.
Variant LocalServer::Call(const std::string& method, std::vector<Variant*> arguments) {
    const auto found = methods_.find(UpperCase(method));
    if (found == methods_.end()) throw EServerMethodError("The server has no method " + method);
    if (arguments.size() != found->second.arguments)
        throw EServerMethodError("The server method " + method + " takes " +
                                 std::to_string(found->second.arguments) + " arguments");
    for (Variant* argument : arguments) {
        if (!argument) throw EServerMethodError("An argument of " + method + " is missing");
    }
    checkAccess(found->second.access, method);
    return found->second.run(arguments);
}

void LocalServer::checkAccess(Access access, const std::string& what) {
    if (access == Access::Anyone) return;
    if (!session_) throw EDatabaseError("The server serves " + what + " only after a login");
    // A blocked user has a session, so only methods and providers that ask for DataSession are
    // refused.
    if (access == Access::DataSession && session_->user.blocked)
        throw EDatabaseError("The user " + session_->user.code + " is blocked");
}

// Opens on first use. The applier works on this same connection, so the two are made together. If
// opening fails db_ stays empty and the next call tries again.
ServerDatabase& LocalServer::database() {
    if (!db_) {
        db_ = ServerDatabase::Open(serverText_);
        changes_ = std::make_unique<ChangeApplier>(*db_);
    }
    return *db_;
}

Variant LocalServer::setAppserver(std::vector<Variant*>& arguments) {
    // The session belongs to the old database and the applier refers to it, so both go before it
    // does. A failure to open the new one therefore leaves nobody logged in.
    session_.reset();
    changes_.reset();
    db_.reset();
    serverText_ = Trim(VarToStr(*arguments[1]));
    // Opened at once so that an unusable server text fails in this call and not at the login.
    database();
    return Variant();
}

Variant LocalServer::programLogin(std::vector<Variant*>& arguments) {
    const Variant& request = *arguments[0];
    // Dropped before the check, so a refused login also ends the session that was there.
    session_.reset();
    UserDirectory users(database().Sqlite());
    const auto user = users.Authenticate(VarToStr(element(request, 1)), VarToStr(element(request, 2)));
    // One text serves both an unknown code and a wrong credential, so the answer does not tell
    // which it was.
    if (!user) {
        *arguments[2] = "The user code or the credential is not valid";
        return Variant(1);
    }
    // The entry row is written first; if that fails, no session is opened.
    session_ = Session{*user, recordEntry(*user, request)};
    *arguments[1] = loginAnswer(*session_);
    *arguments[2] = "";
    // With 2 the session is open just as with 0; the number only tells the caller that this user
    // must come through the menu.
    return Variant(user->handoverOnly ? 2 : 0);
}

std::int64_t LocalServer::recordEntry(const UserAccount& user, const Variant& request) {
    // Uses db_ directly, since programLogin has already opened it.
    auto insert = db_->Server("INSERT INTO GN_SALID (COD_USUA, NOM_PROG, DIR_CLIE, FEC_ENTR) VALUES (?, ?, ?, ?)");
    insert->Bind(1, user.code);
    insert->Bind(2, VarToStr(element(request, 5)));
    insert->Bind(3, VarToStr(element(request, 6)));
    insert->Bind(4, Variant::FromDate(Now()));
    insert->Run();
    // Read straight after the insert, as a further insert on this connection would replace it.
    // recordExit finds the row by this number.
    return db_->Sqlite().LastInsertRowId();
}

Variant LocalServer::loginAnswer(const Session& session) {
    const std::string dateFormat = db_->Setting(Schema::ShortDateFormatSetting, "dd/mm/yyyy");
    // Both bounds are inclusive, 0 to 13. The client reads by position, so positions must not
    // shift; 6, 7 and 8 are left as created.
    Variant answer = Variant::Array(0, loginAnswerSize - 1);
    answer[0] = "SQLITE";
    answer[1] = std::filesystem::path(db_->Path()).filename().string();
    answer[2] = hostName();
    answer[3] = session.user.blocked ? db_->Setting(Schema::BlockedMessageSetting, "") : std::string();
    answer[4] = session.user.blocked;
    answer[5] = false;
    answer[9] = serverVersion;
    // Written in the same format that element 13 announces, so the client can read the date back.
    answer[10] = FormatDateTime(dateFormat, Date());
    answer[11] = session.user.profile;
    answer[12] = static_cast<int>(session.entry);
    answer[13] = dateFormat;
    return answer;
}

// A database error becomes answer 1 with its text, while other exceptions pass through to the
// caller. The second argument is left untouched.
Variant LocalServer::executeSql(std::vector<Variant*>& arguments) {
    const Variant& params = *arguments[0];
    try {
        const std::string sql = VarToStr(element(params, 0));
        auto statement = database().Client(sql);
        checkGroupStatement(sql);
        // Parameters of an update take the server time that comes with it.
        const Variant time = element(params, 1);
        // Every parameter gets the same value, whatever its name. An array in that place is bound
        // as Null.
        for (int index = 1; index <= statement->ParameterCount(); ++index)
            statement->Bind(index, time.IsArray() ? Variant::Null() : time);
        // If Run throws, Commit is skipped and the transaction object is gone before the handler
        // below answers.
        SqliteTransaction transaction(db_->Sqlite());
        statement->Run();
        transaction.Commit();
    } catch (const EDatabaseError& error) {
        *arguments[2] = error.Message;
        return Variant(1);
    }
    *arguments[2] = "";
    return Variant(0);
}

Variant LocalServer::recordExit(std::vector<Variant*>& arguments) {
    auto update = database().Server("UPDATE GN_SALID SET FEC_SALI = ?, NOM_PROG = ? WHERE NUM_SALI = ?");
    update->Bind(1, Variant::FromDate(Now()));
    update->Bind(2, VarToStr(*arguments[0]));
    // The row comes from the session, not from the client, so a caller can only close its own
    // entry. Call has already made sure that there is a session. A second call overwrites the time
    // of the first.
    update->Bind(3, session_->entry);
    update->Run();
    return Variant();
}

// The key text that comes second holds the user's credential; it is not looked at.
Variant LocalServer::programPaths(std::vector<Variant*>& arguments) {
    auto select = database().Server("SELECT RUT_PROG FROM GN_PROGR WHERE NOM_PROG = ?");
    std::vector<std::string> paths;
    for (const std::string& program : SplitCommaText(VarToStr(element(*arguments[0], 0)))) {
        select->Reset();
        select->Bind(1, program);
        // An unknown program yields an empty text and is not skipped, so answers keep the
        // positions of the names asked for.
        paths.push_back(select->Step() ? select->ColumnText(0) : std::string());
    }
    select->Reset();  // so the kept statement holds no read snapshot
    *arguments[4] = Variant::ArrayOf({JoinCommaText(paths)});
    return Variant();
}

// Fetch and Apply do not pass through Call, so the session is checked here for both. The name is
// looked up first, so an unknown provider is reported as such even without a login.
const ProviderDefinition& LocalServer::provider(const std::string& name) {
    const ProviderDefinition* found = FindProvider(name);
    if (!found) throw EDatabaseError("The server has no provider " + name);
    checkAccess(Access::DataSession, "the provider " + name);
    return *found;
}

std::shared_ptr<SqliteStatement> LocalServer::providerStatement(const ProviderDefinition& provider,
                                                                const std::string& commandText) {
    // Text from the client takes the place of the provider's own statement; blank text selects the
    // latter. Either way it is prepared as client SQL.
    const std::string sql = Trim(commandText).empty() ? std::string(provider.ownStatement) : commandText;
    if (Trim(sql).empty())
        throw EDatabaseError("The provider " + std::string(provider.name) + " has no statement of its own");
    return database().Client(sql);
}

RowSet LocalServer::Fetch(const std::string& providerName, const std::string& commandText,
                          const std::vector<ProviderParam>& params) {
    const ProviderDefinition& source = provider(providerName);
    auto statement = providerStatement(source, commandText);
    // Checked before anything is bound or run. It holds for writing providers too: their tables
    // can be changed through Apply, not through a fetch.
    if (!statement->ReadOnly())
        throw EDatabaseError("The provider " + std::string(source.name) + " only runs statements that read");
    bindParameters(*statement, params);
    return ReadRows(*statement);
}

void LocalServer::Apply(const std::string& providerName, const std::string& commandText, const RowChange& change) {
    const ProviderDefinition& target = provider(providerName);
    auto statement = providerStatement(target, commandText);
    std::string table;
    for (const ResultColumn& column : statement->Columns()) {
        // The first column that comes from a table decides; computed columns have none and are
        // passed over. In the grouped provider the joined account text is skipped and COD_EMPO
        // gives NM_ZOLTA, which its empty list then refuses.
        if (table.empty()) table = column.originTable;
    }
    if (!target.Writes(table))
        throw EDatabaseError("The provider " + std::string(target.name) + " does not write to " +
                             (table.empty() ? std::string("the rows of this statement") : table));
    // changes_ is set by now, because providerStatement has opened the database.
    changes_->Apply(table, *statement, change);
}
