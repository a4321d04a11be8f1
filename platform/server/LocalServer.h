#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/server/AppServer.h"
#include "platform/server/UserDirectory.h"
#include "platform/server/UserRights.h"

class ChangeApplier;
class ClientStatement;
class ServerDatabase;
struct ProviderDefinition;

// The local server object "VNmZoltaBD.VNmZolta": the application server in
// the client's process, over an SQLite file (see README.md beside this file).
//
// Writes follow the session's profile (UserRights.h): the screen's table
// NM_ZOLTA is inserted into, modified and deleted from, by a posted row or by
// EjecutarSQL, only with the matching right; log rows (GN_LOGBO) are only
// added, with the session's user and the server's time.
//
// Methods, called by name:
//   Set_Appserver(kind, server)      the server text names the database file
//   ProgramLogin(request, answer, error) -> 0 accepted, 1 refused, 2 accepted
//                                    only through the menu's handover
//   BuscarFechaServidor() -> the server's date and time
//   EjecutarSQL(params, data, error) -> 0 done, 1 refused (error holds why);
//                                    a one-letter `data` ("D", "E") is the
//                                    operation of the GN_LOGBO row written
//                                    with the statement, in its transaction
//   ActualizarSalidas(program)       records that the user left the program
//   BuscarPathProgramaArreglo(programs, key, type, user, answer)
// Until a login has been accepted only Set_Appserver and ProgramLogin are
// served; a blocked user's session is served the server time, the program
// paths and the exit notice, but no data. Rows of a provider wait in the
// session, read to their end, until the client fetches their last packet;
// Fetch, in the same process, takes them all at once without packets.
class LocalServer : public AppServer {
public:
    static constexpr const char* ProgId = "VNmZoltaBD.VNmZolta";

    LocalServer();
    ~LocalServer() override;

    Variant Call(const std::string& method, std::vector<Variant*> arguments) override;
    RowPacket Open(const std::string& provider, const std::string& commandText,
                   const std::vector<ProviderParam>& params, std::size_t packetRows) override;
    RowPacket FetchMore(std::int64_t cursor, std::size_t packetRows) override;
    RowSet Fetch(const std::string& provider, const std::string& commandText, const std::vector<ProviderParam>& params,
                 std::size_t packetRows = DefaultPacketRows) override;
    void Apply(const std::string& provider, const std::string& commandText, const RowChange& change) override;

private:
    enum class Access { Anyone, AnySession, DataSession };
    struct Method {
        const MethodSignature* signature;
        Access access;
        std::function<Variant(std::vector<Variant*>&)> run;
    };
    struct Session {
        UserAccount user;
        UserRights rights;
        std::int64_t entry;  // its row in GN_SALID
    };

    // `what` and `name` together say what was asked for.
    void checkAccess(Access access, std::string_view what, std::string_view name = {});
    // Refuses a change of the screen's table that the session's profile does
    // not allow; a log row may only be added.
    void checkRights(const std::string& table, UpdateKind kind) const;
    ServerDatabase& database();
    const ProviderDefinition& provider(const std::string& name);
    std::shared_ptr<ClientStatement> providerStatement(const ProviderDefinition& provider,
                                                       const std::string& commandText);
    RowSet readRows(const std::string& providerName, const std::string& commandText,
                    const std::vector<ProviderParam>& params);

    Variant setAppserver(std::vector<Variant*>& arguments);
    Variant programLogin(std::vector<Variant*>& arguments);
    Variant executeSql(std::vector<Variant*>& arguments);
    void writeGroupLog(const std::string& operation, const std::string& table, const std::string& sql);
    Variant recordExit(std::vector<Variant*>& arguments);
    Variant programPaths(std::vector<Variant*>& arguments);
    Variant loginAnswer(const Session& session);
    std::int64_t recordEntry(const UserAccount& user, const Variant& request);
    struct Cursor {
        RowSet rows;
        std::size_t next;  // the first row not yet fetched
    };
    static void takePacket(Cursor& cursor, RowPacket& packet, std::size_t packetRows);

    std::map<std::string, Method, std::less<>> methods_;  // by upper-case name
    std::string serverText_;
    std::unique_ptr<ServerDatabase> db_;
    std::unique_ptr<ChangeApplier> changes_;
    std::optional<Session> session_;
    std::map<std::int64_t, Cursor> cursors_;
    std::int64_t lastCursor_ = 0;
};
