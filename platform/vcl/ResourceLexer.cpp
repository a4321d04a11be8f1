/*
 * Cuts the text of a form resource into tokens, one for each call of Next. Next skips blanks, then
 * picks a reader by the first character; the reader notes the place, consumes its characters
 * through advance and returns the token. The position, line and column are shared by all readers
 * and move only forward. Bad input raises EResourceError through fail, mostly with the place where
 * the token or string piece began.
 */
#include "platform/vcl/ResourceLexer.h"

#include <charconv>

#include "platform/vcl/ResourceError.h"
#include "platform/vcl/Utf8.h"

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    // Setting bit 0x20 turns an upper-case letter into lower case: 'F' (0x46) becomes 'f' (0x66),
    // giving 15. The caller must have checked isHexDigit.
    return (c | 0x20) - 'a' + 10;
}

}  // namespace

// The source is held as a view and not copied, so its buffer must outlive the lexer.
ResourceLexer::ResourceLexer(std::string_view source, std::string resourceName)
    : source_(source), resourceName_(std::move(resourceName)) {
    // A UTF-8 byte-order mark is no token.
    if (source_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
}

void ResourceLexer::fail(int line, int column, const std::string& problem) const {
    throw EResourceError(resourceName_, line, column, problem);
}

// Has to be called before the first advance of a token, or the place would point past its start.
ResourceToken ResourceLexer::startToken(ResourceToken::Kind kind) const {
    ResourceToken token;
    token.kind = kind;
    token.line = line_;
    token.column = column_;
    return token;
}

// Past the end this gives '\0', which is no letter, digit or quote, so the readers' loops stop
// there without a bounds check of their own.
char ResourceLexer::peek(std::size_t ahead) const {
    return at_ + ahead < source_.size() ? source_[at_ + ahead] : '\0';
}

// Reads the current character unchecked, so callers must know that the end is not reached.
void ResourceLexer::advance() {
    if (source_[at_] == '\n') {
        // A carriage return before the line feed counts as a column of the old line, so CR LF
        // still makes one new line.
        ++line_;
        column_ = 1;
    } else if ((static_cast<unsigned char>(source_[at_]) & 0xC0) != 0x80) {
        ++column_;  // columns count code points
    }
    ++at_;
}

// The cast to unsigned keeps UTF-8 bytes from 0x80 up from comparing as negative and being skipped
// as blanks.
void ResourceLexer::skipBlanks() {
    while (at_ < source_.size() && static_cast<unsigned char>(source_[at_]) <= ' ') advance();
}

ResourceToken ResourceLexer::Next() {
    skipBlanks();
    // Nothing is consumed here, so further calls keep returning End.
    if (at_ >= source_.size()) return startToken(ResourceToken::Kind::End);
    const char c = peek();
    if (isLetter(c)) return identifier();
    // A sign belongs to a number only with a digit or '$' right after it; otherwise '+' falls
    // through to the symbols, where the parser uses it to join strings.
    if (isDigit(c) || c == '$' || ((c == '-' || c == '+') && (isDigit(peek(1)) || peek(1) == '$'))) return number();
    if (c == '\'' || c == '#') return string();
    if (c == '{') return binary();
    static constexpr std::string_view symbols = "=:[](),<>+";
    if (symbols.find(c) == std::string_view::npos) fail(line_, column_, std::string("Unexpected character '") + c + "'");
    ResourceToken token = startToken(ResourceToken::Kind::Symbol);
    token.text = std::string(1, c);
    advance();
    return token;
}

ResourceToken ResourceLexer::identifier() {
    ResourceToken token = startToken(ResourceToken::Kind::Identifier);
    // A dot is taken only before a letter, so "Font.Name" is one token.
    const std::size_t start = at_;
    while (isLetter(peek()) || isDigit(peek()) || (peek() == '.' && isLetter(peek(1)))) advance();
    token.text = std::string(source_.substr(start, at_ - start));
    return token;
}

ResourceToken ResourceLexer::number() {
    ResourceToken token = startToken(ResourceToken::Kind::Integer);
    const bool negative = peek() == '-';
    // from_chars accepts no leading '+', so the sign is consumed here and a minus is applied at
    // the end.
    if (peek() == '-' || peek() == '+') advance();
    const std::size_t start = at_;
    std::errc error{};
    if (peek() == '$') {
        advance();
        while (isHexDigit(peek())) advance();
        const std::string_view digits = source_.substr(start + 1, at_ - start - 1);
        std::uint64_t value = 0;
        // Parsed as unsigned so that all 64 bits can be written: $FFFFFFFFFFFFFFFF becomes -1 in
        // the signed field. A lone '$' has no digits and is an error.
        error = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ec;
        token.integer = static_cast<std::int64_t>(value);
    } else {
        while (isDigit(peek())) advance();
        bool fraction = false;
        if (peek() == '.' && isDigit(peek(1))) {
            fraction = true;
            advance();
            while (isDigit(peek())) advance();
        }
        if ((peek() == 'e' || peek() == 'E') && (isDigit(peek(1)) || peek(1) == '-' || peek(1) == '+')) {
            fraction = true;
            advance();
            if (peek() == '-' || peek() == '+') advance();
            while (isDigit(peek())) advance();
        }
        const std::string_view digits = source_.substr(start, at_ - start);
        if (fraction) {
            token.kind = ResourceToken::Kind::Float;
            error = std::from_chars(digits.data(), digits.data() + digits.size(), token.number).ec;
        } else {
            error = std::from_chars(digits.data(), digits.data() + digits.size(), token.integer).ec;
        }
    }
    // A letter directly after the digits is an error too, so "12ab" does not split into 12 and an
    // identifier.
    if (error != std::errc() || isLetter(peek())) fail(token.line, token.column, "Invalid number");
    if (negative) {
        token.integer = -token.integer;
        token.number = -token.number;
    }
    return token;
}

ResourceToken ResourceLexer::string() {
    ResourceToken token = startToken(ResourceToken::Kind::String);
    // Pieces must touch: 'a'#13#10'b' is one token of four characters, while a blank between
    // pieces ends it.
    while (peek() == '\'' || peek() == '#') {
        if (peek() == '\'') quoted(token.text);
        else characterCode(token.text);
    }
    return token;
}

void ResourceLexer::quoted(std::string& text) {
    const int line = line_;
    const int column = column_;
    advance();
    for (;;) {
        // A quoted piece can't run over a line end, so a forgotten quote is reported at its own
        // line instead of swallowing the rest.
        if (at_ >= source_.size() || peek() == '\n' || peek() == '\r') fail(line, column, "Unterminated string");
        if (peek() == '\'') {
            advance();
            // After a closing quote, a second quote means a literal one: it is added below and the
            // loop goes on, so 'It''s' gives It's.
            if (peek() != '\'') return;
        }
        text += peek();
        advance();
    }
}

void ResourceLexer::characterCode(std::string& text) {
    const int line = line_;
    const int column = column_;
    advance();
    std::uint32_t code = 0;
    const std::size_t start = at_;
    std::errc error{};
    if (peek() == '$') {
        advance();
        while (isHexDigit(peek())) advance();
        error = std::from_chars(source_.data() + start + 1, source_.data() + at_, code, 16).ec;
    } else {
        while (isDigit(peek())) advance();
        error = std::from_chars(source_.data() + start, source_.data() + at_, code).ec;
    }
    // Covers '#' without digits, a number too large for 32 bits and a code above the last Unicode
    // code point.
    if (error != std::errc() || code > 0x10FFFF) fail(line, column, "Invalid character code");
    AppendUtf8(text, code);
}

ResourceToken ResourceLexer::binary() {
    ResourceToken token = startToken(ResourceToken::Kind::Binary);
    advance();
    // Holds the first digit of a byte until the second comes, -1 when there is none. For "4F", 4
    // waits, then (4 << 4) | 15 gives 0x4F. Blanks and line ends may stand even between the two
    // digits.
    int pending = -1;
    for (;;) {
        skipBlanks();
        if (at_ >= source_.size()) fail(token.line, token.column, "Unterminated binary data");
        const char c = peek();
        if (c == '}') break;
        if (!isHexDigit(c)) fail(line_, column_, "Invalid binary data");
        if (pending < 0) {
            pending = hexValue(c);
        } else {
            token.text += static_cast<char>((pending << 4) | hexValue(c));
            pending = -1;
        }
        advance();
    }
    if (pending >= 0) fail(token.line, token.column, "Odd number of hexadecimal digits in binary data");
    advance();
    return token;
}
