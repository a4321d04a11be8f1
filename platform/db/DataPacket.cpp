/*
 * Turns column descriptions and rows into XML text and back. Writing checks the column names,
 * prints the packet without its rows and then converts the rows through one reused ROW element.
 * Reading parses the whole text into a tree, rebuilds the field descriptions and lets their types
 * decide how the ROW attributes are parsed. Both directions share the type table and the escaping
 * of attribute names, so a change to either affects both. A failed check raises, and no partial
 * result is returned.
 */
#include "platform/db/DataPacket.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <unordered_map>

#include <pugixml.hpp>

#include "platform/db/DbMessages.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {
// How each field type is written: the packet's type name and subtype.
struct PacketType {
    TFieldType type;
    const char* name;
    const char* subtype;  // empty when none
};

// The order matters: for a subtype that is not listed, FieldTypeOf takes the first entry with the
// right name. Plain r8 therefore stands before Money, and bin.hex with an unlisted subtype is read
// as a memo.
constexpr PacketType kPacketTypes[] = {
    {TFieldType::ftString, "string", ""},        {TFieldType::ftFixedChar, "string", "FixedChar"},
    {TFieldType::ftWideString, "string.uni", ""}, {TFieldType::ftSmallint, "i2", ""},
    {TFieldType::ftInteger, "i4", ""},            {TFieldType::ftLargeint, "i8", ""},
    {TFieldType::ftBoolean, "boolean", ""},       {TFieldType::ftFloat, "r8", ""},
    {TFieldType::ftCurrency, "r8", "Money"},      {TFieldType::ftDate, "date", ""},
    {TFieldType::ftTime, "time", ""},             {TFieldType::ftDateTime, "dateTime", ""},
    {TFieldType::ftMemo, "bin.hex", "Text"},      {TFieldType::ftBlob, "bin.hex", "Binary"},
};

[[noreturn]] void Invalid(const std::string& what) { DatabaseError(DbMessages::InvalidPacket, {what}); }

// A type missing from the table is written as its first entry, a plain string, which agrees with
// the default branch of ValueText.
const PacketType& PacketTypeOf(TFieldType type) {
    for (const PacketType& entry : kPacketTypes)
        if (entry.type == type) return entry;
    return kPacketTypes[0];
}

// The first pass wants both name and subtype to match, the second ignores the subtype: r8 with an
// unlisted subtype becomes ftFloat. A name found in no entry raises.
TFieldType FieldTypeOf(std::string_view name, std::string_view subtype) {
    for (const PacketType& entry : kPacketTypes)
        if (name == entry.name && subtype == entry.subtype) return entry.type;
    for (const PacketType& entry : kPacketTypes)
        if (name == entry.name) return entry.type;
    Invalid("unknown field type " + std::string(name));
}

// Only texts other than memos carry their width.
bool HasWidth(TFieldType type) {
    return IsTextFieldType(type) && type != TFieldType::ftMemo;
}

// Only the two narrow types have a range to test; the others take whatever an int64 can hold.
bool FitsInteger(TFieldType type, std::int64_t value) {
    switch (type) {
        case TFieldType::ftSmallint:
            return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
        case TFieldType::ftInteger:
            return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
        default: return true;
    }
}

bool IsAsciiLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The name of a column's attribute in a ROW. A column name may hold what an
// XML name cannot (a blank, "=", a leading digit); each such character is
// written _xHHHH_, its code in hexadecimal, and an underscore that would
// read as the start of one is written _x005F_, so that two columns never
// share an attribute name.
std::string AttributeName(std::string_view column) {
    std::string name;
    name.reserve(column.size());
    for (std::size_t i = 0; i < column.size(); ++i) {
        const auto c = static_cast<unsigned char>(column[i]);
        // Only an underscore followed by x needs escaping: a_b stays as it is, while a_x becomes
        // a_x005F_x.
        const bool startsEscape = c == '_' && i + 1 < column.size() && column[i + 1] == 'x';
        // Bytes from 0x80 up are parts of UTF-8 sequences and pass unchanged. Digits, hyphen and
        // dot are allowed inside an XML name but not at its start, hence the test on i: 2nd 2
        // becomes _x0032_nd_x0020_2.
        const bool inName = c >= 0x80 || IsAsciiLetter(c) || (c == '_' && !startsEscape) ||
                            (i > 0 && ((c >= '0' && c <= '9') || c == '-' || c == '.'));
        if (inName) {
            name += static_cast<char>(c);
            continue;
        }
        // Seven characters and the closing zero. Four digits are enough, because c is below 0x80
        // here.
        char escape[8];
        std::snprintf(escape, sizeof escape, "_x%04X_", c);
        name += escape;
    }
    return name;
}

// The attribute names of the columns; a column without a name, or two of
// the same name, would make a packet that loses values.
std::vector<std::string> AttributeNames(const std::vector<FieldDescription>& fields) {
    std::vector<std::string> names;
    std::unordered_map<std::string, std::size_t> seen;
    for (const FieldDescription& field : fields) {
        if (field.name.empty()) Invalid("field without name");
        // The escaped names are the ones compared, and letter case counts: Name and NAME are two
        // different attributes.
        names.push_back(AttributeName(field.name));
        if (!seen.emplace(names.back(), names.size() - 1).second) Invalid("duplicate field name " + field.name);
    }
    return names;
}

// Dates and times in the packet's forms: 20240305, 14:30:15250 and
// 20240305T14:30:15250. The time of a date before 1899-12-30 counts forward
// from its midnight, as DecodeTime gives it.
enum class DateTimePart { Date, Time, Both };

// Writes `value` as `count` digits with leading zeros, moving `at` past them.
void PutDigits(char*& at, int value, int count) {
    // Fills from the right, so 5 with a count of 2 gives 05. Digits beyond the count are dropped
    // silently, so the caller has to keep the value in range.
    for (int i = count - 1; i >= 0; --i, value /= 10) at[i] = static_cast<char>('0' + value % 10);
    at += count;
}

std::string DateTimeText(double days, DateTimePart part) {
    int year, month, day, hour, minute, second, millisecond;
    DecodeDate(days, year, month, day);
    // Four digits can hold no other year. A time alone skips the test, since its day is not
    // written.
    if (part != DateTimePart::Time && (year < 1 || year > 9999)) Invalid("a date outside the years 1 to 9999");
    DecodeTime(days, hour, minute, second, millisecond);
    // The longest form, 20240305T14:30:15250, takes 20 characters; no closing zero is needed,
    // because the string is built from two pointers.
    char text[24];
    char* at = text;
    if (part != DateTimePart::Time) {
        PutDigits(at, year, 4);
        PutDigits(at, month, 2);
        PutDigits(at, day, 2);
    }
    if (part == DateTimePart::Both) *at++ = 'T';
    if (part != DateTimePart::Date) {
        PutDigits(at, hour, 2);
        *at++ = ':';
        PutDigits(at, minute, 2);
        *at++ = ':';
        PutDigits(at, second, 2);
        // The milliseconds follow the seconds without a separator, and ParseTime finds them by
        // position.
        PutDigits(at, millisecond, 3);
    }
    return std::string(text, at);
}

std::string NumberText(double value) {
    char text[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same double, so
    // 0.1 is written as 0.1. It also ignores the locale, so the decimal sign is always a point.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string HexText(std::string_view bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    // The unsigned type matters: a plain char may be negative from 128 up and would index outside
    // the digits. Byte 63 gives 3F, as 63 >> 4 is 3 and 63 & 15 is 15.
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::string WholeText(const FieldDescription& field, const Variant& value) {
    // Tested while writing because ParseWhole refuses the same values: 40000 in an ftSmallint
    // raises here instead of producing a packet that cannot be read back.
    const std::int64_t number = value.AsInt64();
    if (!FitsInteger(field.type, number)) DatabaseError(DbMessages::OutOfRange, {IntToStr(number), field.name});
    return IntToStr(number);
}

// XML holds no zero character, not even as a reference.
std::string PlainText(const FieldDescription& field, std::string text) {
    if (text.find('\0') != std::string::npos) Invalid("a zero character in field " + field.name);
    return text;
}

// ParseValue has to mirror each choice made here. Strings and memos end in the default branch, so
// a memo is written as plain text even though its declared type is bin.hex; only ftBlob becomes
// hexadecimal.
std::string ValueText(const FieldDescription& field, const Variant& value) {
    switch (field.type) {
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint: return WholeText(field, value);
        case TFieldType::ftBoolean: return value.AsBoolean() ? "TRUE" : "FALSE";
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency: return NumberText(value.AsDouble());
        case TFieldType::ftDate: return DateTimeText(value.AsDateTime(), DateTimePart::Date);
        case TFieldType::ftTime: return DateTimeText(value.AsDateTime(), DateTimePart::Time);
        case TFieldType::ftDateTime: return DateTimeText(value.AsDateTime(), DateTimePart::Both);
        case TFieldType::ftBlob: return HexText(value.AsString());
        default: return PlainText(field, value.AsString());
    }
}

void WriteField(pugi::xml_node node, const FieldDescription& field) {
    const PacketType& type = PacketTypeOf(field.type);
    // The name stands here unescaped; the reader derives the attribute name used in the rows from
    // it again. The optional attributes below are left out when there is nothing to say, and
    // ReadField takes their absence as no width, not required and no subtype.
    node.append_attribute("attrname").set_value(field.name.c_str());
    node.append_attribute("fieldtype").set_value(type.name);
    if (HasWidth(field.type)) node.append_attribute("WIDTH").set_value(field.size);
    if (field.required) node.append_attribute("required").set_value("true");
    if (*type.subtype) node.append_attribute("SUBTYPE").set_value(type.subtype);
}

// Writes rows through one ROW element of its own document, so that a large
// packet is never held as a whole tree. The element keeps its attributes
// from row to row while the same columns are null; it starts with none, as
// a row of nulls.
class RowWriter {
public:
    RowWriter(const std::vector<FieldDescription>& fields, const std::vector<std::string>& names)
        : fields_(fields), names_(names), node_(document_.append_child("ROW")), shown_(fields.size()) {}

    // The attributes stand in column order, one for each shown column, so one walk along them
    // meets the values without looking up names. For a row of 1, null, 3 the element has two
    // attributes, and the walk steps on after the first and third column only. The element
    // returned is overwritten by the next call, so it has to be printed before that.
    const pugi::xml_node& Row(const std::vector<Variant>& row) {
        if (!sameColumnsShown(row)) showColumns(row);
        pugi::xml_attribute attribute = node_.first_attribute();
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            if (!shown_[i]) continue;
            const std::string text = ValueText(fields_[i], row[i]);
            attribute.set_value(text.data(), text.size());
            attribute = attribute.next_attribute();
        }
        return node_;
    }

private:
    // A row shorter than the field list counts as null in the columns it lacks, and so does an
    // empty Variant; both come back as null when read.
    static bool Shown(const std::vector<Variant>& row, std::size_t i) {
        return i < row.size() && !row[i].IsNull() && !row[i].IsEmpty();
    }

    bool sameColumnsShown(const std::vector<Variant>& row) const {
        for (std::size_t i = 0; i < fields_.size(); ++i)
            if (shown_[i] != Shown(row, i)) return false;
        return true;
    }

    void showColumns(const std::vector<Variant>& row) {
        // Rebuilt from nothing rather than patched: a new attribute goes to the end, so adding one
        // for a middle column would break the column order that Row relies on.
        node_.remove_attributes();
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            shown_[i] = Shown(row, i);
            if (shown_[i]) node_.append_attribute(names_[i].c_str());
        }
    }

    // References, not copies: the fields and names passed in must outlive the writer.
    const std::vector<FieldDescription>& fields_;
    const std::vector<std::string>& names_;
    // Has to stay declared before node_, since members are built in this order and node_ is
    // appended to this document.
    pugi::xml_document document_;
    pugi::xml_node node_;
    std::vector<bool> shown_;  // per column: has an attribute on the element
};

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
};

// Raw format adds no indents or line breaks. The cut in WriteDataPacket depends on that, because
// the printed text must end exactly in kEmptyRowData.
void Print(const pugi::xml_node& node, StringWriter& writer) {
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
}

// The end of a packet without rows as pugixml prints it in raw format. Only its length is used, so
// a change to the end of the document or to the print flags has to be matched here.
constexpr std::string_view kEmptyRowData = "<ROWDATA/></DATAPACKET>";
}  // namespace

// The document holds the packet without its rows, printed up to where its
// empty ROWDATA stands; the rows follow one by one through one reused ROW
// element, so that a large packet never sits in memory twice.
std::string WriteDataPacket(const std::vector<FieldDescription>& fields, const RowStore& rows) {
    // Comes first, so that a bad column name raises before any text is built.
    const std::vector<std::string> names = AttributeNames(fields);
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("standalone").set_value("yes");
    pugi::xml_node packet = document.append_child("DATAPACKET");
    packet.append_attribute("Version").set_value("2.0");
    pugi::xml_node metadata = packet.append_child("METADATA");
    pugi::xml_node fieldList = metadata.append_child("FIELDS");
    for (const FieldDescription& field : fields) WriteField(fieldList.append_child("FIELD"), field);
    metadata.append_child("PARAMS");
    // Must remain the last child of the packet, because the text is cut by the length of its
    // closing part.
    packet.append_child("ROWDATA");

    StringWriter writer;
    Print(document, writer);
    // Leaves the text open right after METADATA, where the filled ROWDATA element is then put
    // together by hand.
    writer.text.resize(writer.text.size() - kEmptyRowData.size());
    writer.text += "<ROWDATA>";
    RowWriter rowWriter(fields, names);
    for (const std::vector<Variant>& row : rows) Print(rowWriter.Row(row), writer);
    writer.text += "</ROWDATA></DATAPACKET>";
    // Returning a member of a local object would copy it; the move hands the text over without a
    // second copy of the packet.
    return std::move(writer.text);
}

namespace {
// Exactly `count` characters have to be used up: from_chars stops at the x of 2x, and the test on
// ptr then raises. The caller makes sure that from + count lies within the text, as nothing here
// tests it.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    const auto parsed = std::from_chars(text.data() + from, text.data() + from + count, value);
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + from + count) Invalid("bad date " + std::string(text));
    return value;
}

double ParseDate(std::string_view text) {
    double days = 0;
    // The size is tested first because || stops there; on a shorter text Digits would read past
    // the end. 20240305 splits into 2024, 03 and 05.
    if (text.size() != 8 || !TryEncodeDate(Digits(text, 0, 4), Digits(text, 4, 2), Digits(text, 6, 2), days))
        Invalid("bad date " + std::string(text));
    return days;
}

double ParseTime(std::string_view text) {
    // The least size of 8 also makes the positions 2 and 5 valid to read. What follows the seconds
    // is a whole number of milliseconds, not a fraction: 14:30:15250 gives 250 and 14:30:155 gives
    // 5.
    if (text.size() < 8 || text.size() > 11 || text[2] != ':' || text[5] != ':') Invalid("bad time " + std::string(text));
    const int milliseconds = text.size() > 8 ? Digits(text, 8, text.size() - 8) : 0;
    // An EConvertError becomes the error for a bad packet, so that callers of the reader have one
    // kind to catch.
    try {
        return EncodeTime(Digits(text, 0, 2), Digits(text, 3, 2), Digits(text, 6, 2), milliseconds);
    } catch (const EConvertError&) {
        Invalid("bad time " + std::string(text));
    }
}

double ParseDateTime(std::string_view text) {
    const std::size_t t = text.find('T');
    // Without a T, t is npos and substr takes the whole text, so a bare date is accepted as its
    // midnight.
    const double date = ParseDate(text.substr(0, t));
    if (t == std::string_view::npos) return date;
    const double time = ParseTime(text.substr(t + 1));
    // A plain sum would fail before 1899-12-30, where the day number is negative but the time
    // counts forward from midnight: day -1 and a time of 0.25 would add up to -0.75.
    return ComposeDateTime(date, time);
}

std::string ParseHex(std::string_view text) {
    if (text.size() % 2 != 0) Invalid("odd hexadecimal text");
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        const auto parsed = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        // Both digits of a pair have to be used: 4G raises although from_chars reads the 4. Small
        // and capital letters are both read.
        if (parsed.ec != std::errc() || parsed.ptr != text.data() + i + 2) Invalid("bad hexadecimal text");
        bytes += static_cast<char>(value);
    }
    return bytes;
}

Variant ParseWhole(TFieldType type, std::string_view text) {
    std::int64_t value = 0;
    // The range is tested on the 64-bit value, before the casts below. Cast first, 40000 would
    // turn into the int16_t -25536 and pass.
    if (!TryStrToInt64(text, value) || !FitsInteger(type, value)) Invalid("bad integer " + std::string(text));
    if (type == TFieldType::ftSmallint) return Variant(static_cast<std::int16_t>(value));
    if (type == TFieldType::ftInteger) return Variant(static_cast<int>(value));
    return Variant(value);
}

double ParseNumber(std::string_view text) {
    double value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: an empty one gives an error code, and 1.5x leaves ptr
    // at the x.
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) Invalid("bad number " + std::string(text));
    return value;
}

Variant ParseValue(TFieldType type, std::string_view text) {
    switch (type) {
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint: return ParseWhole(type, text);
        // A text other than TRUE, in whatever letter case, is read as false; nothing is refused
        // here.
        case TFieldType::ftBoolean: return Variant(SameText(text, "TRUE"));
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency: return Variant(ParseNumber(text));
        case TFieldType::ftDate: return Variant::FromDate(ParseDate(text));
        case TFieldType::ftTime: return Variant::FromDate(ParseTime(text));
        case TFieldType::ftDateTime: return Variant::FromDate(ParseDateTime(text));
        case TFieldType::ftBlob: return Variant(ParseHex(text));
        default: return Variant(text);
    }
}

int ParseWidth(std::string_view text) {
    std::int64_t width = 0;
    // Read as 64 bits so that a width past the int range raises instead of wrapping: 4294967297
    // would become 1.
    if (!TryStrToInt64(text, width) || width < 0 || width > std::numeric_limits<int>::max())
        Invalid("bad width " + std::string(text));
    return static_cast<int>(width);
}

// For an absent attribute pugixml gives an empty text. A missing attrname therefore raises like an
// empty one, a missing SUBTYPE matches the entries without a subtype, and a missing WIDTH is read
// as 0.
FieldDescription ReadField(pugi::xml_node node) {
    FieldDescription field;
    field.name = node.attribute("attrname").value();
    if (field.name.empty()) Invalid("field without name");
    field.type = FieldTypeOf(node.attribute("fieldtype").value(), node.attribute("SUBTYPE").value());
    if (HasWidth(field.type)) field.size = ParseWidth(node.attribute("WIDTH").as_string("0"));
    field.required = SameText(node.attribute("required").value(), "true");
    return field;
}

std::vector<Variant> ReadRow(pugi::xml_node node, const std::vector<FieldDescription>& fields,
                             const std::unordered_map<std::string_view, std::size_t>& columnOf) {
    // Starts as a row of nulls, so a column whose attribute is absent stays null. An attribute
    // that belongs to no column is passed over without an error.
    std::vector<Variant> row(fields.size(), Variant::Null());
    for (pugi::xml_attribute attribute : node.attributes()) {
        const auto column = columnOf.find(attribute.name());
        if (column != columnOf.end()) row[column->second] = ParseValue(fields[column->second].type, attribute.value());
    }
    return row;
}
}  // namespace

RowSet ReadDataPacket(std::string_view packet) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(packet.data(), packet.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) Invalid(parsed.description());
    const pugi::xml_node root = document.child("DATAPACKET");
    if (!root) Invalid("no DATAPACKET element");

    RowSet set;
    // A missing element gives an empty node in pugixml, and its children are none. A packet
    // without METADATA thus has no fields, and one without ROWDATA no rows, rather than raising.
    // The field list must be complete before rows are read, since it sets their width and parsers.
    for (pugi::xml_node node : root.child("METADATA").child("FIELDS").children("FIELD"))
        set.fields.push_back(ReadField(node));
    // Keyed by views into `names`, which no longer grows once filled.
    const std::vector<std::string> names = AttributeNames(set.fields);
    std::unordered_map<std::string_view, std::size_t> columnOf;
    for (std::size_t i = 0; i < names.size(); ++i) columnOf.emplace(names[i], i);
    for (pugi::xml_node node : root.child("ROWDATA").children("ROW")) set.rows.push_back(ReadRow(node, set.fields, columnOf));
    return set;
}
