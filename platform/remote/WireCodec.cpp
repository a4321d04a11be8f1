/*
 * Translates variants, field descriptions, row packets, row changes, parameters and errors to and
 * from protobuf messages. The larger overloads of Write and Read are built from the smaller ones,
 * down to the pair for a single Variant. Writers cast enums straight to their message numbers,
 * while readers check a number's range before casting it back. The rows of a packet travel as one
 * RowBlock byte string, but the two rows of a change travel as separate Value messages.
 */
#include "platform/remote/WireCodec.h"

#include "platform/remote/RowBlock.h"

namespace WireCodec {

namespace {

// Declared noreturn, so the Variant reader can end with it after its switch without returning a
// value.
[[noreturn]] void malformed(const char* what) {
    throw EAppServerError(ServerErrorKind::Refused, std::string("La solicitud está mal formada: ") + what);
}

// The cast keeps the number, so TFieldType and pb::FieldType must number their types alike. The
// range check comes first because a message can carry a number that no type has.
TFieldType fieldType(pb::FieldType type) {
    if (type < pb::FT_UNKNOWN || type > pb::FT_BLOB) malformed("tipo de campo");
    return static_cast<TFieldType>(type);
}

std::vector<Variant> readValues(const google::protobuf::RepeatedPtrField<pb::Value>& values) {
    std::vector<Variant> read;
    read.reserve(static_cast<std::size_t>(values.size()));
    for (const pb::Value& value : values) read.push_back(Read(value));
    return read;
}

// Adds to the end of the list, so the message should start empty; values already there would shift
// the columns.
void writeValues(const std::vector<Variant>& values, google::protobuf::RepeatedPtrField<pb::Value>& message) {
    message.Reserve(static_cast<int>(values.size()));
    for (const Variant& value : values) Write(value, *message.Add());
}

}  // namespace

// Each setter also selects the case that Read switches on. Empty and Null must therefore be set
// explicitly, since a message with no case is refused; their `true` is never looked at.
void Write(const Variant& value, pb::Value& message) {
    switch (value.Type()) {
        case VarType::Empty: message.set_empty(true); break;
        case VarType::Null: message.set_null(true); break;
        case VarType::Boolean: message.set_boolean(value.AsBoolean()); break;
        case VarType::SmallInt: message.set_small_int(value.AsInteger()); break;
        case VarType::Integer: message.set_integer(value.AsInteger()); break;
        case VarType::Int64: message.set_int64(value.AsInt64()); break;
        case VarType::Double: message.set_real(value.AsDouble()); break;
        case VarType::Currency: message.set_currency_scaled(value.AsCurrency().scaled); break;
        case VarType::Date: message.set_date(value.AsDateTime()); break;
        case VarType::String: message.set_text(*value.TextOrNull()); break;
        case VarType::Array: {
            // mutable_array selects the array case even when no items follow, so an empty array
            // does not arrive as a value without a kind.
            pb::ValueArray& array = *message.mutable_array();
            array.set_low_bound(value.LowBound());
            for (const Variant& item : value.Elements()) Write(item, *array.add_items());
            break;
        }
        case VarType::Object:
            throw EAppServerError(ServerErrorKind::Refused, "Una referencia a un objeto no viaja al servidor");
    }
}

Variant Read(const pb::Value& message) {
    switch (message.kind_case()) {
        case pb::Value::kEmpty: return Variant();
        case pb::Value::kNull: return Variant::Null();
        case pb::Value::kBoolean: return Variant(message.boolean());
        case pb::Value::kSmallInt:
            // The message field is wider than 16 bits: 40000 would turn into -25536 in the cast,
            // so it is refused.
            if (message.small_int() < INT16_MIN || message.small_int() > INT16_MAX) malformed("entero corto");
            return Variant(static_cast<std::int16_t>(message.small_int()));
        case pb::Value::kInteger: return Variant(static_cast<int>(message.integer()));
        case pb::Value::kInt64: return Variant(static_cast<std::int64_t>(message.int64()));
        case pb::Value::kReal: return Variant(message.real());
        case pb::Value::kCurrencyScaled: return Variant(Currency{message.currency_scaled()});
        case pb::Value::kDate: return Variant::FromDate(message.date());
        case pb::Value::kText: return Variant(message.text());
        case pb::Value::kArray: {
            const pb::ValueArray& array = message.array();
            if (!Variant::ArrayBoundsFit(array.low_bound(), static_cast<std::uint64_t>(array.items_size())))
                malformed("límites de la matriz");
            // Low bound 1 with 3 items gives 1 to 3, and low bound 0 with none gives 0 to -1.
            // Taking 1 off the size first keeps the sum from passing the int range midway when the
            // last index is the largest int.
            Variant result = Variant::Array(array.low_bound(), array.low_bound() + (array.items_size() - 1));
            for (int i = 0; i < array.items_size(); ++i) result[array.low_bound() + i] = Read(array.items(i));
            return result;
        }
        case pb::Value::KIND_NOT_SET: break;
    }
    malformed("valor sin tipo");
}

void Write(const FieldDescription& field, pb::FieldDescription& message) {
    message.set_name(field.name);
    message.set_type(static_cast<pb::FieldType>(field.type));
    message.set_size(field.size);
    message.set_required(field.required);
}

FieldDescription Read(const pb::FieldDescription& message) {
    return {message.name(), fieldType(message.type()), message.size(), message.required()};
}

void Write(const RowPacket& packet, pb::RowPacket& message) {
    for (const FieldDescription& field : packet.fields) Write(field, *message.add_fields());
    message.set_row_count(static_cast<std::uint32_t>(packet.rows.size()));
    // The first row speaks for all: RowBlock stores no row ends, so every row must have this
    // width. Two rows of three values give row_count 2 and width 3; no rows give 0 and 0, which
    // Decode accepts.
    message.set_width(packet.rows.empty() ? 0 : static_cast<std::uint32_t>(packet.rows[0].size()));
    message.set_rows(RowBlock::Encode(packet.rows));
    message.set_cursor(packet.cursor);
}

RowPacket Read(const pb::RowPacket& message) {
    RowPacket packet;
    for (const pb::FieldDescription& field : message.fields()) packet.fields.push_back(Read(field));
    // Decode compares the count and width with the size of the block before it allocates rows, so
    // numbers that do not fit it raise a refusal.
    packet.rows = RowBlock::Decode(message.rows(), message.row_count(), message.width());
    packet.cursor = message.cursor();
    return packet;
}

void Write(const RowChange& change, pb::RowChange& message) {
    message.set_kind(static_cast<pb::UpdateKind>(change.kind));
    for (const FieldDescription& field : change.fields) Write(field, *message.add_fields());
    writeValues(change.original, *message.mutable_original());
    writeValues(change.current, *message.mutable_current());
}

RowChange Read(const pb::RowChange& message) {
    if (message.kind() < pb::INSERT || message.kind() > pb::DELETE) malformed("tipo de cambio");
    RowChange change{static_cast<UpdateKind>(message.kind()), {}, readValues(message.original()),
                     readValues(message.current())};
    for (const pb::FieldDescription& field : message.fields()) change.fields.push_back(Read(field));
    const std::size_t width = change.fields.size();
    // An insert has no original row and a delete no current one; any other kind needs both. With 3
    // fields, an insert must hold 0 original and 3 current values, a delete 3 and 0. A row that
    // should be absent is refused if it holds values.
    const bool original = change.kind != UpdateKind::Insert, current = change.kind != UpdateKind::Delete;
    if (change.original.size() != (original ? width : 0) || change.current.size() != (current ? width : 0))
        malformed("fila de otro ancho que sus campos");
    return change;
}

void Write(const ProviderParam& param, pb::ProviderParam& message) {
    message.set_name(param.name);
    message.set_type(static_cast<pb::FieldType>(param.type));
    Write(param.value, *message.mutable_value());
}

ProviderParam Read(const pb::ProviderParam& message) {
    return {message.name(), fieldType(message.type()), Read(message.value())};
}

void Write(const EAppServerError& error, pb::ServerError& message) {
    message.set_kind(static_cast<pb::ErrorKind>(error.Kind));
    message.set_message(error.Message);
}

// An unknown kind becomes Internal instead of a refusal of the message, so the caller still gets
// the server's text.
void Raise(const pb::ServerError& message) {
    const auto kind = message.kind() >= pb::REFUSED && message.kind() <= pb::INTERNAL
                          ? static_cast<ServerErrorKind>(message.kind())
                          : ServerErrorKind::Internal;
    throw EAppServerError(kind, message.message());
}

}  // namespace WireCodec
