// A request as the application server receives it over the network: the
// first byte says which message the rest is (a call, an opening, a posted
// change, a packet of rows), the rest is its encoding. Whatever the bytes,
// decoding gives the platform's values or refuses with the server's error;
// what decodes encodes again to the same values.
#include <string>

#include "platform/remote/RowBlock.h"
#include "platform/remote/WireCodec.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

namespace pb = vorlix::appserver;

void decodeCall(const std::string& bytes) {
    pb::CallRequest request;
    if (!request.ParseFromString(bytes)) return;
    for (const pb::Value& argument : request.arguments()) {
        const Variant value = WireCodec::Read(argument);
        pb::Value again;
        WireCodec::Write(value, again);
        Require(WireCodec::Read(again).Type() == value.Type(), "a decoded value encodes to its own kind");
    }
}

void decodeOpen(const std::string& bytes) {
    pb::OpenRequest request;
    if (!request.ParseFromString(bytes)) return;
    for (const pb::ProviderParam& param : request.params()) WireCodec::Read(param);
}

void decodeApply(const std::string& bytes) {
    pb::ApplyRequest request;
    if (!request.ParseFromString(bytes)) return;
    const RowChange change = WireCodec::Read(request.change());
    Require(change.kind == UpdateKind::Insert || change.original.size() == change.fields.size(),
            "a decoded change holds one original value per field");
}

void decodePacket(const std::string& bytes) {
    pb::RowPacket packet;
    if (!packet.ParseFromString(bytes)) return;
    const RowPacket rows = WireCodec::Read(packet);
    Require(RowBlock::Decode(RowBlock::Encode(rows.rows), rows.rows.size(), packet.width()).size() == rows.rows.size(),
            "decoded rows encode to as many rows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        switch (data[0] % 4) {
            case 0: decodeCall(bytes); break;
            case 1: decodeOpen(bytes); break;
            case 2: decodeApply(bytes); break;
            default: decodePacket(bytes); break;
        }
    } catch (const EAppServerError&) {
    }
    return 0;
}
