/*
 * Packs rows of variants into a byte string and unpacks them again. Encode writes the values one
 * after another with no mark between rows, so Decode needs the row count and width from its caller
 * to cut them apart. The functions write and read mirror each other kind by kind and call
 * themselves for array items, so a change to one needs its match in the other.
 */
#include "platform/remote/RowBlock.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <cstring>

#include "platform/server/AppServer.h"

namespace RowBlock {

namespace {

using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;

// Arrays inside rows are rare and shallow; deeper nesting is refused.
constexpr int deepestArray = 16;

[[noreturn]] void malformed() {
    throw EAppServerError(ServerErrorKind::Refused, "La solicitud está mal formada: bloque de filas");
}

// Moves the sign into the lowest bit so that small negative numbers stay short as varints: 0, -1,
// 1, -2 become 0, 1, 2, 3. Left as it is, -1 would take ten bytes.
std::uint64_t zigzag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

// Undoes zigzag: 3 gives 1 ^ -1, which is -2.
std::int64_t unzigzag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

void writeDouble(CodedOutputStream& out, double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    out.WriteLittleEndian64(bits);
}

void write(CodedOutputStream& out, const Variant& value) {
    // The numbers of VarType are part of the format, so reordering its members changes how
    // existing blocks read.
    const auto kind = static_cast<std::uint8_t>(value.Type());
    out.WriteRaw(&kind, 1);
    switch (value.Type()) {
        case VarType::Empty:
        case VarType::Null: break;
        case VarType::Boolean: out.WriteVarint32(value.AsBoolean() ? 1 : 0); break;
        case VarType::SmallInt:
        case VarType::Integer:
        case VarType::Int64: out.WriteVarint64(zigzag(value.AsInt64())); break;
        case VarType::Currency: out.WriteVarint64(zigzag(value.AsCurrency().scaled)); break;
        case VarType::Double:
        case VarType::Date: writeDouble(out, value.AsDouble()); break;
        case VarType::String: {
            const std::string& text = *value.TextOrNull();
            out.WriteVarint64(text.size());
            out.WriteRaw(text.data(), static_cast<int>(text.size()));
            break;
        }
        case VarType::Array:
            out.WriteVarint64(zigzag(value.LowBound()));
            out.WriteVarint64(value.Elements().size());
            for (const Variant& item : value.Elements()) write(out, item);
            break;
        case VarType::Object:
            throw EAppServerError(ServerErrorKind::Refused, "Una referencia a un objeto no viaja al servidor");
    }
}

std::int64_t readInteger(CodedInputStream& in) {
    std::uint64_t raw;
    if (!in.ReadVarint64(&raw)) malformed();
    return unzigzag(raw);
}

double readDouble(CodedInputStream& in) {
    std::uint64_t bits;
    if (!in.ReadLittleEndian64(&bits)) malformed();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// `depth` counts the arrays around this value, 0 for a value directly in a row. An unknown kind
// byte matches no case and ends, like Object, in the refusal after the switch.
Variant read(CodedInputStream& in, int depth) {
    std::uint8_t kind;
    if (!in.ReadRaw(&kind, 1)) malformed();
    switch (static_cast<VarType>(kind)) {
        case VarType::Empty: return Variant();
        case VarType::Null: return Variant::Null();
        // write stores a plain 1 for true, which unzigzags to -1, so the test is for nonzero and
        // not for 1.
        case VarType::Boolean: return Variant(readInteger(in) != 0);
        case VarType::SmallInt: {
            const std::int64_t value = readInteger(in);
            if (value < INT16_MIN || value > INT16_MAX) malformed();
            return Variant(static_cast<std::int16_t>(value));
        }
        case VarType::Integer: {
            const std::int64_t value = readInteger(in);
            if (value < INT32_MIN || value > INT32_MAX) malformed();
            return Variant(static_cast<int>(value));
        }
        case VarType::Int64: return Variant(readInteger(in));
        case VarType::Currency: return Variant(Currency{readInteger(in)});
        case VarType::Double: return Variant(readDouble(in));
        case VarType::Date: return Variant::FromDate(readDouble(in));
        case VarType::String: {
            std::uint64_t size;
            std::string text;
            if (!in.ReadVarint64(&size) || size > INT32_MAX || !in.ReadString(&text, static_cast<int>(size)))
                malformed();
            return Variant(std::move(text));
        }
        case VarType::Array: {
            const std::int64_t low = readInteger(in);
            std::uint64_t count;
            // Checked before the array is allocated: each item takes at least its kind byte, so a
            // count above the bytes left cannot be met. Depths 0 to 15 pass, so sixteen nested
            // arrays are read and a seventeenth is refused.
            if (depth >= deepestArray || !in.ReadVarint64(&count) || !Variant::ArrayBoundsFit(low, count) ||
                count > static_cast<std::uint64_t>(in.BytesUntilLimit()))
                malformed();
            // Low bound 1 and count 3 give the bounds 1 to 3; count 0 gives a high bound one below
            // the low.
            Variant array = Variant::Array(static_cast<int>(low), static_cast<int>(low + static_cast<std::int64_t>(count) - 1));
            for (std::uint64_t i = 0; i < count; ++i) array[static_cast<int>(low + static_cast<std::int64_t>(i))] = read(in, depth + 1);
            return array;
        }
        case VarType::Object: break;
    }
    malformed();
}

}  // namespace

std::string Encode(const std::vector<std::vector<Variant>>& rows) {
    std::string block;
    {
        // The scope must end before `block` is returned: the destructor of `out` writes what is
        // still buffered and trims the string to its used length.
        google::protobuf::io::StringOutputStream stream(&block);
        CodedOutputStream out(&stream);
        for (const auto& row : rows)
            for (const Variant& value : row) write(out, value);
    }
    return block;
}

std::vector<std::vector<Variant>> Decode(const std::string& block, std::size_t count, std::size_t width) {
    // Every value takes at least its kind byte: a count beyond that is a lie,
    // and rows without values are no rows.
    if (width == 0 ? count != 0 : count > block.size() / width) malformed();
    CodedInputStream in(reinterpret_cast<const std::uint8_t*>(block.data()), static_cast<int>(block.size()));
    // Without a limit BytesUntilLimit returns -1, and both the array count check in read and the
    // final check below depend on it.
    in.PushLimit(static_cast<int>(block.size()));
    std::vector<std::vector<Variant>> rows(count);
    for (auto& row : rows) {
        row.reserve(width);
        for (std::size_t column = 0; column < width; ++column) row.push_back(read(in, 0));
    }
    // Bytes left over mean that the count or width does not belong to this block.
    if (in.BytesUntilLimit() != 0) malformed();
    return rows;
}

}  // namespace RowBlock
