/*
 * Holds the list of callable server methods with their argument modes, looks methods up in it by
 * name, and joins a provider's packets into one row set through the virtual Open and FetchMore.
 */
#include "platform/server/AppServer.h"

#include "platform/rtl/SysUtils.h"

namespace {

constexpr ArgumentMode In = ArgumentMode::In;
constexpr ArgumentMode InOut = ArgumentMode::InOut;

}  // namespace

const std::vector<MethodSignature>& ServerMethods() {
    static const std::vector<MethodSignature> methods = {
        {"Set_Appserver", {InOut, InOut}},
        {"ProgramLogin", {InOut, InOut, InOut}},
        {"BuscarFechaServidor", {}},
        {"EjecutarSQL", {InOut, InOut, InOut}},
        {"ActualizarSalidas", {InOut}},
        {"BuscarPathProgramaArreglo", {InOut, In, InOut, InOut, InOut}},
    };
    return methods;
}

// The pointer leads into the static list and stays valid while the program runs.
const MethodSignature* FindServerMethod(std::string_view name) {
    for (const MethodSignature& method : ServerMethods()) {
        if (SameText(method.name, name)) return &method;
    }
    return nullptr;
}

RowSet AppServer::Fetch(const std::string& provider, const std::string& commandText,
                        const std::vector<ProviderParam>& params, std::size_t packetRows) {
    RowPacket packet = Open(provider, commandText, params, packetRows);
    RowSet rows{{}, RowStore::WithWidth(packet.fields.size())};
    // Only the first packet describes the fields, so they are taken before the loop replaces it;
    // the width above must be read before this move.
    rows.fields = std::move(packet.fields);
    for (;;) {
        for (const std::vector<Variant>& row : packet.rows) rows.rows.push_back(row);
        if (packet.cursor == 0) return rows;
        packet = FetchMore(packet.cursor, packetRows);
    }
}
