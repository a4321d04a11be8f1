/*
 * Serves a client's method calls, row reads and row changes over one database connection that is
 * opened on first use. Named calls go through a table that Call searches, and the arguments and
 * the session are checked before the handler runs. Row requests name a provider, whose statement
 * is prepared, read to its end and handed over whole or in packets from a kept cursor. Changes
 * arrive as a posted row or as a group statement, and both pass checkRights before they run. These
 * paths share the connection, the session and the cursors: naming a server drops all three, and a
 * login attempt drops the session and the cursors.
 */
#include "platform/server/LocalServer.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/rtl/CommaText.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/server/ChangeApplier.h"
#include "platform/server/ProviderCatalog.h"
#include "platform/server/RowReader.h"
#include "platform/server/Schema.h"
#include "platform/server/ServerDatabase.h"
#include "platform/server/ServerMessages.h"
#include "platform/server/SqlTokenizer.h"

namespace {

constexpr const char* serverVersion = "1.0.0";
// One more than the highest index that loginAnswer fills, 13.
constexpr int loginAnswerSize = 14;
// Group statements may change only the rows that this provider writes.
constexpr const char* groupProvider = "DtsPNmZolta";
// A session keeps this many cursors; opening another drops the oldest.
constexpr std::size_t keptCursors = 16;

std::string hostName() {
    char name[256] = {};
    // The buffer starts zeroed and its last byte is kept out of the call, so a name cut at 255
    // characters still ends in a zero.
    return gethostname(name, sizeof name - 1) == 0 ? std::string(name) : std::string("localhost");
}

// Whether Trim would leave nothing of a text: it holds only blanks and control characters.
bool trimsToEmpty(std::string_view text) {
    // The cast matters where char is signed: the byte 0xC3 of an accented letter would be -61
    // there and count as blank. An empty text gives true.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

// Element `index` of an array argument, or Empty when it has none.
Variant element(const Variant& array, int index) {
    // Requests may be shorter than the indexes asked for, so a missing element reads as Empty
    // instead of failing on the array's bounds.
    if (!array.IsArray() || index < array.LowBound() || index > array.HighBound()) return Variant();
    return array[index];
}

// What a group statement does: deletes or updates the table named after
// DELETE [FROM] or UPDATE; the table is empty for any other statement. A
// name in quotes keeps them, so it names no table the check below knows.
struct GroupStatement {
    UpdateKind kind;
    std::string table;
};

// Blanks are dropped first, so positions count words: the table is word 2 in "DELETE FROM T" and
// word 1 in "DELETE T" or "UPDATE T". A bare "UPDATE" has no word 1 and gives an empty table, as
// does an empty text.
GroupStatement groupStatement(const std::string& sql) {
    std::vector<SqlToken> words;
    for (const SqlToken& token : TokenizeSql(sql))
        if (token.kind != SqlTokenKind::Blank) words.push_back(token);
    std::size_t table = 1;
    UpdateKind kind = UpdateKind::Modify;
    if (!words.empty() && SameText(words[0].text, "DELETE")) {
        kind = UpdateKind::Delete;
        if (words.size() > 1 && SameText(words[1].text, "FROM")) table = 2;
    } else if (words.empty() || !SameText(words[0].text, "UPDATE")) {
        return {kind, ""};
    }
    return {kind, table < words.size() ? std::string(words[table].text) : std::string()};
}

// Raises unless the group provider writes the table, so a caller that gets a result holds a DELETE
// or UPDATE on a permitted table. Statements of other kinds fail here through their empty table
// name.
GroupStatement checkGroupStatement(const std::string& sql) {
    const ProviderDefinition* group = FindProvider(groupProvider);
    GroupStatement statement = groupStatement(sql);
    if (!group->Writes(statement.table))
        throw EAppServerError(ServerErrorKind::Refused, ServerMessages::GroupStatementOnly(group->writableTables));
    return statement;
}

// The texts end in a blank because checkRights appends the table name to them.
const char* rightName(UpdateKind kind) {
    switch (kind) {
        case UpdateKind::Insert: return "insertar filas en ";
        case UpdateKind::Modify: return "modificar filas de ";
        case UpdateKind::Delete: return "borrar filas de ";
    }
    return "";
}

}  // namespace

LocalServer::LocalServer() {
    // Wraps a member function as a plain callable for the table. The wrapper holds this, so the
    // table works just for the object that built it.
    auto member = [this](Variant (LocalServer::*run)(std::vector<Variant*>&)) {
        return [this, run](std::vector<Variant*>& arguments) { return (this->*run)(arguments); };
    };
    auto add = [this](const char* name, Access access, std::function<Variant(std::vector<Variant*>&)> run) {
        // Keys are upper case and Call converts the asked name likewise, so names match without
        // regard to case. Call reads the signature without a null test, so a name added here must
        // be one that FindServerMethod knows.
        methods_[UpperCase(name)] = {FindServerMethod(name), access, std::move(run)};
    };
    add("Set_Appserver", Access::Anyone, member(&LocalServer::setAppserver));
    add("ProgramLogin", Access::Anyone, member(&LocalServer::programLogin));
    add("BuscarFechaServidor", Access::AnySession, [](std::vector<Variant*>&) { return Variant::FromDate(Now()); });
    add("EjecutarSQL", Access::DataSession, member(&LocalServer::executeSql));
    add("ActualizarSalidas", Access::AnySession, member(&LocalServer::recordExit));
    add("BuscarPathProgramaArreglo", Access::AnySession, member(&LocalServer::programPaths));
}

LocalServer::~LocalServer() = default;

// Checks the name, the argument count, null pointers and then the access, so a malformed call is
// reported as such even before a login. The handlers index their arguments and use session_
// without tests of their own, relying on these checks and on the access level registered for them.
Variant LocalServer::Call(const std::string& method, std::vector<Variant*> arguments) {
    const auto found = methods_.find(UpperCase(method));
    if (found == methods_.end()) throw EServerMethodError(ServerMessages::NoMethod(method));
    const std::size_t expected = found->second.signature->arguments.size();
    if (arguments.size() != expected) throw EServerMethodError(ServerMessages::ArgumentCount(method, expected));
    for (Variant* argument : arguments) {
        if (!argument) throw EServerMethodError(ServerMessages::MissingArgument(method));
    }
    checkAccess(found->second.access, method);
    return found->second.run(arguments);
}

void LocalServer::checkAccess(Access access, std::string_view what, std::string_view name) {
    if (access == Access::Anyone) return;
    if (!session_)
        throw EAppServerError(ServerErrorKind::NotLoggedIn, ServerMessages::NotLoggedIn(std::string(what).append(name)));
    // A blocked user passes AnySession and is stopped just at DataSession.
    if (access == Access::DataSession && session_->user.blocked)
        throw EAppServerError(ServerErrorKind::Refused, ServerMessages::Blocked(session_->user.code));
}

// Opens the connection on first use and makes the change applier with it, so changes_ is set once
// this has returned. Code that uses db_ or changes_ directly depends on an earlier call of this in
// the same request.
ServerDatabase& LocalServer::database() {
    if (!db_) {
        db_ = ServerDatabase::Open(serverText_);
        changes_ = std::make_unique<ChangeApplier>(*db_);
    }
    return *db_;
}

Variant LocalServer::setAppserver(std::vector<Variant*>& arguments) {
    // The session and the cursors belong to the old database, and changes_ was built over *db_, so
    // it goes before the connection does.
    session_.reset();
    cursors_.clear();
    changes_.reset();
    db_.reset();
    serverText_ = Trim(VarToStr(*arguments[1]));
    // Opening now makes a wrong server text fail in this call instead of at the login that
    // follows.
    database();
    return Variant();
}

Variant LocalServer::programLogin(std::vector<Variant*>& arguments) {
    const Variant& request = *arguments[0];
    // Dropped before the credentials are looked at, so a refused login leaves no session behind,
    // not even the previous user's.
    session_.reset();
    cursors_.clear();
    UserDirectory users(database().Engine());
    const auto user = users.Authenticate(VarToStr(element(request, 1)), VarToStr(element(request, 2)));
    if (!user) {
        *arguments[2] = ServerMessages::WrongCredential;
        return Variant(1);
    }
    // The entry row is written while the new session is being built: if that insert fails,
    // session_ stays empty and the user is not logged in. A refused login has returned earlier and
    // records no entry.
    session_ = Session{*user, UserRights::OfProfile(user->profile), recordEntry(*user, request)};
    *arguments[1] = loginAnswer(*session_);
    *arguments[2] = "";
    return Variant(user->handoverOnly ? 2 : 0);
}

// Uses db_ directly, which programLogin has already opened through database().
std::int64_t LocalServer::recordEntry(const UserAccount& user, const Variant& request) {
    auto insert = db_->Server("INSERT INTO GN_SALID (COD_USUA, NOM_PROG, DIR_CLIE, FEC_ENTR) VALUES (?, ?, ?, ?)");
    insert->Bind(1, user.code);
    insert->Bind(2, VarToStr(element(request, 5)));
    insert->Bind(3, VarToStr(element(request, 6)));
    insert->Bind(4, Variant::FromDate(Now()));
    insert->Run();
    // Must follow the insert at once, since another insert on this connection would change the
    // answer. recordExit finds the row again by this key.
    return db_->Engine().LastInsertId();
}

// Elements 6 to 8 are not assigned and stay as the new array holds them.
Variant LocalServer::loginAnswer(const Session& session) {
    const TFormatSettings& dates = db_->Dates();
    Variant answer = Variant::Array(0, loginAnswerSize - 1);
    answer[0] = db_->Engine().EngineName();
    // The file name without its directory: "/data/demo.db" goes out as "demo.db".
    answer[1] = std::filesystem::path(db_->Path()).filename().string();
    answer[2] = hostName();
    answer[3] = session.user.blocked ? db_->Setting(Schema::BlockedMessageSetting, "") : std::string();
    answer[4] = session.user.blocked;
    answer[5] = false;
    answer[9] = serverVersion;
    answer[10] = FormatDateTime(dates.ShortDateFormat, Date(), dates);
    answer[11] = session.user.profile;
    answer[12] = static_cast<int>(session.entry);
    answer[13] = dates.ShortDateFormat;
    return answer;
}

// The order is prepare, check the table, check the right, bind, and then open the transaction, so
// a refused statement never starts one. A database error becomes the answer 1 with its message in
// the third argument.
Variant LocalServer::executeSql(std::vector<Variant*>& arguments) {
    const Variant& params = *arguments[0];
    try {
        const std::string sql = VarToStr(element(params, 0));
        const auto query = database().Client(sql);
        EngineStatement& statement = query->Statement();
        const GroupStatement group = checkGroupStatement(sql);
        checkRights(group.table, group.kind);
        // Parameters of an update take the server time that comes with it.
        const Variant time = element(params, 1);
        // Every parameter gets the same value: "SET A = ?, B = ?" receives the time twice. An
        // array in that place is bound as null.
        for (int index = 1; index <= statement.ParameterCount(); ++index)
            statement.Bind(index, time.IsArray() ? Variant::Null() : time);
        const std::string logOperation = arguments[1]->IsText() ? *arguments[1]->TextOrNull() : std::string();
        // Lives inside the try block, so when the statement or its log row fails, the rollback is
        // done before the handler below builds the answer.
        EngineTransaction transaction(db_->Engine());
        statement.Run();
        if (!logOperation.empty()) writeGroupLog(logOperation, group.table, sql);
        transaction.Commit();
    } catch (const EDatabaseError& error) {
        *arguments[2] = error.Message;
        return Variant(1);
    }
    *arguments[2] = "";
    return Variant(0);
}

// The GN_LOGBO row of a group statement, written in the statement's own
// transaction so that the change and its record stand or fall together.
void LocalServer::writeGroupLog(const std::string& operation, const std::string& table, const std::string& sql) {
    // Tested after the statement has run, yet an operation such as "DE" still changes nothing,
    // because this throw leaves executeSql's transaction uncommitted.
    if (operation.size() != 1) throw EAppServerError(ServerErrorKind::Refused, ServerMessages::RefusedStatement);
    auto insert = database().Server(
        "INSERT INTO GN_LOGBO (OPE_LOGB, USU_LOGB, FEC_LOGB, TAB_LOGB, SQL_LOGB) VALUES (?, ?, ?, ?, ?)");
    insert->Bind(1, operation);
    insert->Bind(2, session_->user.code);
    insert->Bind(3, Variant::FromDate(Now()));
    insert->Bind(4, UpperCase(table));
    insert->Bind(5, sql);
    insert->Run();
}

// Updates the row that recordEntry made at login, so a second call in the same session overwrites
// the time and the program of the first.
Variant LocalServer::recordExit(std::vector<Variant*>& arguments) {
    auto update = database().Server("UPDATE GN_SALID SET FEC_SALI = ?, NOM_PROG = ? WHERE NUM_SALI = ?");
    update->Bind(1, Variant::FromDate(Now()));
    update->Bind(2, VarToStr(*arguments[0]));
    update->Bind(3, session_->entry);
    update->Run();
    return Variant();
}

// The key text that comes second holds the user's credential; it is not looked at.
Variant LocalServer::programPaths(std::vector<Variant*>& arguments) {
    auto select = database().Server("SELECT RUT_PROG FROM GN_PROGR WHERE NOM_PROG = ?");
    std::vector<std::string> paths;
    for (const std::string& program : SplitCommaText(VarToStr(element(*arguments[0], 0)))) {
        // The one statement serves the whole list, so it is reset before each new name is bound.
        // An unknown program adds an empty path, which keeps the answer in step with the request:
        // for A, B, C with B unknown, the second path is empty.
        select->Reset();
        select->Bind(1, program);
        paths.push_back(select->Step() ? select->ColumnText(0) : std::string());
    }
    select->Reset();  // so the kept statement holds no read snapshot
    *arguments[4] = Variant::ArrayOf({JoinCommaText(paths)});
    return Variant();
}

// An unknown name is reported before the session is checked, so it gives NotFound even without a
// login.
const ProviderDefinition& LocalServer::provider(const std::string& name) {
    const ProviderDefinition* found = FindProvider(name);
    if (!found) throw EAppServerError(ServerErrorKind::NotFound, ServerMessages::NoProvider(name));
    checkAccess(Access::DataSession, "el proveedor ", name);
    return *found;
}

std::shared_ptr<ClientStatement> LocalServer::providerStatement(const ProviderDefinition& provider,
                                                                const std::string& commandText) {
    // A blank command text means the provider's own statement. The view points into one of the two
    // texts, and nothing is copied.
    const std::string_view sql = trimsToEmpty(commandText) ? std::string_view(provider.ownStatement) : commandText;
    if (trimsToEmpty(sql))
        throw EAppServerError(ServerErrorKind::Refused, ServerMessages::NoOwnStatement(provider.name));
    return database().Client(sql);
}

// Shared by Fetch and Open. The statement must be read-only, which is tested before parameters are
// bound or a row is read, so a change cannot come in by this way. The rows returned no longer
// depend on the statement.
RowSet LocalServer::readRows(const std::string& providerName, const std::string& commandText,
                             const std::vector<ProviderParam>& params) {
    const ProviderDefinition& source = provider(providerName);
    auto query = providerStatement(source, commandText);
    if (!query->Statement().ReadOnly())
        throw EAppServerError(ServerErrorKind::Refused, ServerMessages::ProviderOnlyReads(source.name));
    query->BindParameters(params, db_->Dates());
    RowSet rows = ReadRows(*query);
    query->Reset();  // so the kept statement holds no read snapshot
    return rows;
}

// The rows go over as they were read, never as a second copy in packets.
RowSet LocalServer::Fetch(const std::string& providerName, const std::string& commandText,
                          const std::vector<ProviderParam>& params, std::size_t) {
    return readRows(providerName, commandText, params);
}

RowPacket LocalServer::Open(const std::string& providerName, const std::string& commandText,
                            const std::vector<ProviderParam>& params, std::size_t packetRows) {
    Cursor cursor{readRows(providerName, commandText, params), 0};
    RowPacket packet;
    // The fields travel with the first packet; packets from FetchMore carry rows without them.
    packet.fields = std::move(cursor.rows.fields);
    takePacket(cursor, packet, packetRows);
    // When the first packet took everything, no cursor is kept and the packet carries no cursor
    // number.
    if (cursor.next == cursor.rows.rows.size()) return packet;
    // Numbers only grow, so the first entry of the map is the cursor opened longest ago. Its
    // client gets NotFound on the next FetchMore.
    if (cursors_.size() >= keptCursors) cursors_.erase(cursors_.begin());
    // The counter is not reset at login or on a server change, so a number from an earlier session
    // cannot match a newer cursor.
    packet.cursor = ++lastCursor_;
    cursors_.emplace(packet.cursor, std::move(cursor));
    return packet;
}

RowPacket LocalServer::FetchMore(std::int64_t cursor, std::size_t packetRows) {
    // No provider is looked up here, so the access check that provider() makes for the other row
    // calls is made directly.
    checkAccess(Access::DataSession, "las filas");
    const auto found = cursors_.find(cursor);
    if (found == cursors_.end()) throw EAppServerError(ServerErrorKind::NotFound, ServerMessages::NoCursor());
    RowPacket packet;
    takePacket(found->second, packet, packetRows);
    // With 250 rows in packets of 100, the packets end at 100, 200 and 250, and the third drops
    // the cursor. With 200 rows the second packet ends exactly at the last row and drops it, so no
    // empty packet follows.
    if (found->second.next < found->second.rows.rows.size())
        packet.cursor = cursor;
    else
        cursors_.erase(found);
    return packet;
}

// Gives the packet the cursor's next `packetRows` rows (all when 0).
void LocalServer::takePacket(Cursor& cursor, RowPacket& packet, std::size_t packetRows) {
    const RowStore& rows = cursor.rows.rows;
    const std::size_t end = packetRows == 0 ? rows.size() : std::min(rows.size(), cursor.next + packetRows);
    packet.rows.reserve(end - cursor.next);
    for (; cursor.next < end; ++cursor.next) packet.rows.push_back(rows.Row(cursor.next));
}

// The table to change is the one the provider's statement reads from, not a name given beside the
// row. The provider must write that table and the session must hold the right for this kind of
// change.
void LocalServer::Apply(const std::string& providerName, const std::string& commandText, const RowChange& change) {
    const ProviderDefinition& target = provider(providerName);
    auto query = providerStatement(target, commandText);
    const std::string& table = query->OriginTable();
    if (!target.Writes(table))
        throw EAppServerError(ServerErrorKind::Refused, ServerMessages::ProviderDoesNotWrite(target.name, table));
    checkRights(table, change.kind);
    // Stays empty for tables other than the log.
    std::vector<ColumnStamp> stamps;
    if (SameText(table, Schema::LogTable))
        stamps = {{Schema::LogUserColumn, session_->user.code}, {Schema::LogTimeColumn, Variant::FromDate(Now())}};
    // changes_ is set by now, because providerStatement has gone through database().
    changes_->Apply(table, query, change, stamps);
}

// Called for posted rows and group statements alike, with a session already established. Log rows
// are settled first and need no right from the profile. A table that the group provider does not
// write passes unchecked here, so callers must have tested it against their own provider.
void LocalServer::checkRights(const std::string& table, UpdateKind kind) const {
    if (SameText(table, Schema::LogTable)) {
        if (kind != UpdateKind::Insert) throw EAppServerError(ServerErrorKind::Refused, ServerMessages::LogRowsStay);
        return;
    }
    if (!FindProvider(groupProvider)->Writes(table)) return;
    const UserRights& rights = session_->rights;
    // A kind that is neither Insert nor Modify counts as a removal: a user without that right who
    // sends "DELETE FROM T", T being a group table, is refused with "borrar filas de T".
    const bool allowed = kind == UpdateKind::Insert   ? rights.insert
                         : kind == UpdateKind::Modify ? rights.modify
                                                      : rights.remove;
    if (!allowed)
        throw EAppServerError(ServerErrorKind::Refused,
                              ServerMessages::NoRight(session_->user.code, rightName(kind) + table));
}
