#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/RowSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Variant.h"

// What a connection reaches: a server object whose methods are called by
// name, and its providers, the named datasets that client datasets open and
// post their rows to. This header is the whole contract between a client and
// a server, wherever the server runs; the remote transport's service schema
// is written from it.

// Why the server refused or failed a request.
enum class ServerErrorKind {
    Refused,      // the request is not allowed: credential, rights, statement
    NotLoggedIn,  // nothing but the login is served before one is accepted
    NotFound,     // no such method, provider, row or cursor
    Constraint,   // the database refused the change (key, NOT NULL ...)
    Internal,     // anything else the database or the server ran into
};

// Every refusal and failure of the server, with the text the screen shows
// (in Spanish, or the database's own message).
class EAppServerError : public EDatabaseError {
public:
    EAppServerError(ServerErrorKind kind, const std::string& message) : EDatabaseError(message), Kind(kind) {}
    ServerErrorKind Kind;
};

// A method the server does not have, or a call with the wrong number of arguments.
class EServerMethodError : public EAppServerError {
public:
    explicit EServerMethodError(const std::string& message) : EAppServerError(ServerErrorKind::NotFound, message) {}
};

// The server cannot be reached: no answer from its computer, a connection
// refused or broken, or a call that outlived its time.
VORLIX_EXCEPTION(EOleSysError, Exception);

// How a method's argument travels: In is read by the server only; InOut is
// read and, when the server writes it, replaces the caller's variable.
enum class ArgumentMode { In, InOut };

// A method of the server object with its arguments in order.
struct MethodSignature {
    std::string_view name;
    std::vector<ArgumentMode> arguments;
};

// The methods every server object has (see LocalServer.h for what they do):
//   Set_Appserver(InOut kind, InOut server)
//   ProgramLogin(InOut request, InOut answer, InOut error) -> integer
//   BuscarFechaServidor() -> date-time
//   EjecutarSQL(InOut request, InOut answer, InOut error) -> integer
//   ActualizarSalidas(InOut program)
//   BuscarPathProgramaArreglo(InOut programs, In key, InOut type, InOut user, InOut answer)
const std::vector<MethodSignature>& ServerMethods();
// Without regard to case; null when the server has no such method.
const MethodSignature* FindServerMethod(std::string_view name);

// A parameter of a client's statement: its name (without the colon), its
// declared type and its value.
struct ProviderParam {
    std::string name;
    TFieldType type = TFieldType::ftUnknown;
    Variant value;
};

// Rows of a provider, a packet at a time. The first packet carries the field
// descriptions; `cursor` names the rows still to come (0 when none remain).
struct RowPacket {
    std::vector<FieldDescription> fields;
    std::vector<std::vector<Variant>> rows;
    std::int64_t cursor = 0;
};

class AppServer {
public:
    // Rows of a packet when the caller asks for no particular size.
    static constexpr std::size_t DefaultPacketRows = 2500;

    virtual ~AppServer() = default;

    // Calls a method of ServerMethods() by name with one variable per
    // argument; InOut variables take what the server writes into them.
    virtual Variant Call(const std::string& method, std::vector<Variant*> arguments) = 0;

    // Runs the client's statement (its command text; empty runs the
    // provider's own statement) with its parameters and returns the first
    // `packetRows` rows (0: all of them).
    virtual RowPacket Open(const std::string& provider, const std::string& commandText,
                           const std::vector<ProviderParam>& params, std::size_t packetRows) = 0;
    // The next rows of an open cursor; the cursor ends with its last packet.
    virtual RowPacket FetchMore(std::int64_t cursor, std::size_t packetRows) = 0;

    // Applies one posted or deleted row at once, through the statement it was read with.
    virtual void Apply(const std::string& provider, const std::string& commandText, const RowChange& change) = 0;

    // All rows: Open, then FetchMore until none remain, each packet's rows
    // added to the others as it comes.
    virtual RowSet Fetch(const std::string& provider, const std::string& commandText,
                         const std::vector<ProviderParam>& params, std::size_t packetRows = DefaultPacketRows);
};
