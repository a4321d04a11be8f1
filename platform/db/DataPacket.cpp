/*
 * Turns a set of rows into the XML data packet and back. Writing runs straight through the columns
 * and then the rows, with ValueText making each value's text and AppendEscaped protecting it.
 * Reading takes tags from PacketReader in document order, so the FIELD elements have to come
 * before the ROW elements that depend on their types. Both directions share kPacketTypes, and the
 * text forms of ValueText have their counterparts in ParseValue, so the two switches must change
 * together.
 */
#include "platform/db/DataPacket.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <unordered_map>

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

// The order matters, because FieldTypeOf falls back to the first entry with a matching name: plain
// string has to stay before FixedChar, plain r8 before Money. The first entry also stands in for a
// type that the table lacks.
constexpr PacketType kPacketTypes[] = {
    {TFieldType::ftString, "string", ""},        {TFieldType::ftFixedChar, "string", "FixedChar"},
    {TFieldType::ftWideString, "string.uni", ""}, {TFieldType::ftSmallint, "i2", ""},
    {TFieldType::ftInteger, "i4", ""},            {TFieldType::ftLargeint, "i8", ""},
    {TFieldType::ftBoolean, "boolean", ""},       {TFieldType::ftFloat, "r8", ""},
    {TFieldType::ftCurrency, "r8", "Money"},      {TFieldType::ftDate, "date", ""},
    {TFieldType::ftTime, "time", ""},             {TFieldType::ftDateTime, "dateTime", ""},
    {TFieldType::ftMemo, "bin.hex", "Text"},      {TFieldType::ftBlob, "bin.hex", "Binary"},
};

const PacketType& PacketTypeOf(TFieldType type) {
    for (const PacketType& entry : kPacketTypes)
        if (entry.type == type) return entry;
    return kPacketTypes[0];
}

// An exact match of name and subtype wins; otherwise the name alone decides. So r8 with Money
// gives ftCurrency, while r8 with an unlisted subtype gives ftFloat. An unlisted name raises,
// since there would be no way to convert the column's values.
TFieldType FieldTypeOf(std::string_view name, std::string_view subtype) {
    for (const PacketType& entry : kPacketTypes)
        if (name == entry.name && subtype == entry.subtype) return entry.type;
    for (const PacketType& entry : kPacketTypes)
        if (name == entry.name) return entry.type;
    DatabaseError(DbMessages::InvalidPacket, {"unknown field type " + std::string(name)});
}


void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            // Line breaks and tabs go out as character references because an XML parser turns raw
            // ones inside an attribute value into spaces.
            case '\r': out += "&#13;"; break;
            case '\n': out += "&#10;"; break;
            case '\t': out += "&#9;"; break;
            default: out += c;
        }
    }
}

std::string DateText(double days) {
    int year, month, day;
    DecodeDate(days, year, month, day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    return text;
}

std::string TimeText(double days) {
    int hour, minute, second, millisecond;
    DecodeTime(days, hour, minute, second, millisecond);
    char text[16];
    // The milliseconds follow the seconds without a separator: 9:05:07 and 45 ms becomes
    // 09:05:07045. ParseTime relies on the fixed width of the first eight characters to split them
    // again.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d%03d", hour, minute, second, millisecond);
    return text;
}

std::string NumberText(double value) {
    char text[32];
    // to_chars gives the shortest text that reads back as the same double, with a decimal point in
    // every locale. It writes no terminating zero, so the string is built from the end pointer.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string HexText(std::string_view bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Taken as unsigned, since a negative char would give a negative index after the shift. The
    // byte 0xAF yields A from its high half and F from its low half.
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::string ValueText(TFieldType type, const Variant& value) {
    switch (type) {
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint: return IntToStr(value.AsInt64());
        case TFieldType::ftBoolean: return value.AsBoolean() ? "TRUE" : "FALSE";
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency: return NumberText(value.AsDouble());
        case TFieldType::ftDate: return DateText(value.AsDateTime());
        case TFieldType::ftTime: return TimeText(value.AsDateTime());
        case TFieldType::ftDateTime: return DateText(value.AsDateTime()) + "T" + TimeText(value.AsDateTime());
        case TFieldType::ftBlob: return HexText(value.AsString());
        // Memos land here too: although their column is declared bin.hex, their text is written as
        // it stands, and ParseValue takes it back the same way.
        default: return value.AsString();
    }
}
}  // namespace

std::string WriteDataPacket(const std::vector<FieldDescription>& fields, const std::vector<std::vector<Variant>>& rows) {
    std::string out = R"(<?xml version="1.0" standalone="yes"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)";
    for (const FieldDescription& field : fields) {
        const PacketType& type = PacketTypeOf(field.type);
        out += "<FIELD attrname=\"";
        AppendEscaped(out, field.name);
        out += "\" fieldtype=\"";
        out += type.name;
        out += '"';
        // A memo counts as a text type but carries no width.
        if (IsTextFieldType(field.type) && field.type != TFieldType::ftMemo) out += " WIDTH=\"" + std::to_string(field.size) + '"';
        if (field.required) out += " required=\"true\"";
        if (*type.subtype) out += std::string(" SUBTYPE=\"") + type.subtype + '"';
        out += "/>";
    }
    out += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    for (const auto& row : rows) {
        out += "<ROW";
        for (std::size_t i = 0; i < fields.size() && i < row.size(); ++i) {
            // Leaving the attribute out is how a null is stored; ReadDataPacket starts each row
            // with nulls and so restores it.
            if (row[i].IsNull() || row[i].IsEmpty()) continue;
            out += ' ';
            AppendEscaped(out, fields[i].name);
            out += "=\"";
            AppendEscaped(out, ValueText(fields[i].type, row[i]));
            out += '"';
        }
        out += "/>";
    }
    out += "</ROWDATA></DATAPACKET>";
    return out;
}

namespace {
[[noreturn]] void Invalid(const std::string& what) { DatabaseError(DbMessages::InvalidPacket, {what}); }

// Reads the elements of a packet one by one; the format is flat, so a tag's
// name and attributes are all that matter.
class PacketReader {
public:
    explicit PacketReader(std::string_view text) : text_(text) {}

    struct Tag {
        // Views into the packet text, as are the attribute names, so that text must outlive the
        // tag. Attribute values are decoded copies.
        std::string_view name;
        std::vector<std::pair<std::string_view, std::string>> attributes;
    };

    // The next opening or empty element; false at the end of the text.
    bool Next(Tag& tag) {
        while (true) {
            const std::size_t open = text_.find('<', position_);
            if (open == std::string_view::npos) return false;
            position_ = open + 1;
            // Closing tags, the XML declaration and comments carry nothing the reader needs. The
            // position is already past the opening bracket, so the search for the closing one
            // starts inside this markup.
            if (position_ < text_.size() && (text_[position_] == '/' || text_[position_] == '?' || text_[position_] == '!')) {
                skipPast('>');
                continue;
            }
            readTag(tag);
            return true;
        }
    }

private:
    void skipPast(char c) {
        const std::size_t found = text_.find(c, position_);
        if (found == std::string_view::npos) Invalid("unterminated markup");
        position_ = found + 1;
    }

    std::string_view readName() {
        const std::size_t start = position_;
        while (position_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[position_])) &&
               text_[position_] != '=' && text_[position_] != '/' && text_[position_] != '>')
            ++position_;
        return text_.substr(start, position_ - start);
    }

    void skipBlanks() {
        while (position_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[position_]))) ++position_;
    }

    void readTag(Tag& tag) {
        tag.name = readName();
        tag.attributes.clear();
        while (true) {
            skipBlanks();
            if (position_ >= text_.size()) Invalid("unterminated element");
            if (text_[position_] == '>') break;
            // The slash of an empty element is passed over; the bracket after it ends the loop.
            if (text_[position_] == '/') {
                ++position_;
                continue;
            }
            const std::string_view name = readName();
            skipBlanks();
            if (position_ >= text_.size() || text_[position_] != '=') Invalid("attribute without value");
            ++position_;
            skipBlanks();
            const char quote = position_ < text_.size() ? text_[position_] : '\0';
            if (quote != '"' && quote != '\'') Invalid("attribute value without quotes");
            // The closing quote is sought in the raw text, before decoding, so an escaped quote
            // inside the value can't end it early. Either quote character is accepted, but it has
            // to match the opening one.
            const std::size_t close = text_.find(quote, position_ + 1);
            if (close == std::string_view::npos) Invalid("unterminated attribute value");
            tag.attributes.emplace_back(name, decode(text_.substr(position_ + 1, close - position_ - 1)));
            position_ = close + 1;
        }
        ++position_;
    }

    static std::string decode(std::string_view raw);

    std::string_view text_;
    std::size_t position_ = 0;
};

// Appends the code point as UTF-8, six bits to each continuation byte. For example, 0xE9 takes the
// second branch: 0xC0 | 3 gives C3 and 0x80 | 0x29 gives A9.
void AppendCodePoint(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string PacketReader::decode(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            out += raw[i];
            continue;
        }
        const std::size_t end = raw.find(';', i);
        if (end == std::string_view::npos) Invalid("unterminated entity");
        const std::string_view entity = raw.substr(i + 1, end - i - 1);
        if (entity == "amp") out += '&';
        else if (entity == "lt") out += '<';
        else if (entity == "gt") out += '>';
        else if (entity == "quot") out += '"';
        else if (entity == "apos") out += '\'';
        else if (entity.size() > 1 && entity[0] == '#') {
            // Both forms of reference are read: #13 is decimal and #x41 is hexadecimal, which
            // gives the letter A.
            const bool hex = entity[1] == 'x' || entity[1] == 'X';
            std::uint32_t code = 0;
            const std::string_view digits = entity.substr(hex ? 2 : 1);
            const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
            // Checking the end pointer as well rejects trailing characters, which from_chars would
            // otherwise leave unread without an error.
            if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) Invalid("bad character reference");
            AppendCodePoint(out, code);
        } else {
            Invalid("unknown entity &" + std::string(entity) + ";");
        }
        // Moves to the semicolon, and the loop's increment then steps past it. In a&amp;b the
        // entity starts at 1 and ends at 5, so copying resumes at 6.
        i = end;
    }
    return out;
}

// Reads exactly count characters as a number: from 20240305, position 4 and count 2 give 3. The
// caller must make sure that the range lies within the text, since it isn't checked here.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    const auto parsed = std::from_chars(text.data() + from, text.data() + from + count, value);
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + from + count) Invalid("bad date " + std::string(text));
    return value;
}

double ParseDate(std::string_view text) {
    if (text.size() < 8) Invalid("bad date " + std::string(text));
    return EncodeDate(Digits(text, 0, 4), Digits(text, 4, 2), Digits(text, 6, 2));
}

double ParseTime(std::string_view text) {
    if (text.size() < 8 || text[2] != ':' || text[5] != ':') Invalid("bad time " + std::string(text));
    // Whatever follows the eighth character is the milliseconds; a text that stops at the seconds
    // counts as zero.
    const int milliseconds = text.size() > 8 ? Digits(text, 8, text.size() - 8) : 0;
    return EncodeTime(Digits(text, 0, 2), Digits(text, 3, 2), Digits(text, 6, 2), milliseconds);
}

std::string ParseHex(std::string_view text) {
    // Each byte takes two digits, and this check also keeps the loop below from reading past the
    // end on its last pair.
    if (text.size() % 2 != 0) Invalid("odd hexadecimal text");
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        const auto parsed = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        if (parsed.ec != std::errc() || parsed.ptr != text.data() + i + 2) Invalid("bad hexadecimal text");
        bytes += static_cast<char>(value);
    }
    return bytes;
}

Variant ParseValue(TFieldType type, const std::string& text) {
    switch (type) {
        case TFieldType::ftSmallint: return Variant(static_cast<std::int16_t>(StrToInt(text)));
        case TFieldType::ftInteger: return Variant(StrToInt(text));
        case TFieldType::ftLargeint: {
            std::int64_t value = 0;
            if (!TryStrToInt64(text, value)) Invalid("bad integer " + text);
            return Variant(value);
        }
        // Any text other than TRUE, in whatever case, reads as false instead of raising.
        case TFieldType::ftBoolean: return Variant(SameText(text, "TRUE"));
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency: {
            double value = 0;
            const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
            if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) Invalid("bad number " + text);
            return Variant(value);
        }
        case TFieldType::ftDate: return Variant::FromDate(ParseDate(text));
        case TFieldType::ftTime: return Variant::FromDate(ParseTime(text));
        case TFieldType::ftDateTime: {
            const std::size_t t = text.find('T');
            const double date = ParseDate(text.substr(0, t));
            // The day number and the time of day add up to one value. Without a T the text is a
            // date alone, and substr with npos has already passed all of it to ParseDate.
            return Variant::FromDate(t == std::string::npos ? date : date + ParseTime(std::string_view(text).substr(t + 1)));
        }
        case TFieldType::ftBlob: return Variant(ParseHex(text));
        default: return Variant(text);
    }
}

FieldDescription ReadField(const PacketReader::Tag& tag) {
    FieldDescription field;
    std::string_view typeName, subtype;
    for (const auto& [name, value] : tag.attributes) {
        if (name == "attrname") field.name = value;
        else if (name == "fieldtype") typeName = value;
        else if (name == "WIDTH") field.size = StrToInt(value);
        else if (name == "SUBTYPE") subtype = value;
        else if (name == "required") field.required = SameText(value, "true");
    }
    if (field.name.empty()) Invalid("field without name");
    // Resolved after the loop because fieldtype and SUBTYPE may come in either order. A missing
    // fieldtype leaves the name empty, which FieldTypeOf rejects.
    field.type = FieldTypeOf(typeName, subtype);
    return field;
}
}  // namespace

RowSet ReadDataPacket(std::string_view packet) {
    RowSet set;
    std::unordered_map<std::string_view, std::size_t> columnOf;
    PacketReader reader(packet);
    PacketReader::Tag tag;
    bool sawPacket = false;
    while (reader.Next(tag)) {
        if (tag.name == "DATAPACKET") {
            sawPacket = true;
        } else if (tag.name == "FIELD") {
            set.fields.push_back(ReadField(tag));
        } else if (tag.name == "ROW") {
            // Built at the first row, once the columns are known. The keys are views of the names
            // stored in set.fields, so adding a column later could leave them dangling.
            if (columnOf.empty())
                for (std::size_t i = 0; i < set.fields.size(); ++i) columnOf[set.fields[i].name] = i;
            std::vector<Variant> row(set.fields.size(), Variant::Null());
            for (const auto& [name, value] : tag.attributes) {
                auto column = columnOf.find(name);
                // An attribute that matches no declared column is ignored.
                if (column == columnOf.end()) continue;
                row[column->second] = ParseValue(set.fields[column->second].type, value);
            }
            set.rows.push_back(std::move(row));
        }
    }
    // Tells a packet without rows, which is valid, from text that is no packet at all, such as an
    // empty string.
    if (!sawPacket) Invalid("no DATAPACKET element");
    return set;
}
