#pragma once

#include "platform/remote/appserver.pb.h"
#include "platform/server/AppServer.h"

// The platform's values and the messages of appserver.proto, both ways. A
// message that does not hold what its fields promise (an unknown kind, a row
// of the wrong width, an object reference) raises EAppServerError (refused).
namespace WireCodec {

namespace pb = vorlix::appserver;

void Write(const Variant& value, pb::Value& message);
Variant Read(const pb::Value& message);

void Write(const FieldDescription& field, pb::FieldDescription& message);
FieldDescription Read(const pb::FieldDescription& message);

void Write(const RowPacket& packet, pb::RowPacket& message);
RowPacket Read(const pb::RowPacket& message);

void Write(const RowChange& change, pb::RowChange& message);
RowChange Read(const pb::RowChange& message);

void Write(const ProviderParam& param, pb::ProviderParam& message);
ProviderParam Read(const pb::ProviderParam& message);

void Write(const EAppServerError& error, pb::ServerError& message);
// Raises the error the message holds.
[[noreturn]] void Raise(const pb::ServerError& message);

}  // namespace WireCodec
