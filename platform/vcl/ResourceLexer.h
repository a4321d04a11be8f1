#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The first stage of reading a form resource: tokens with their places.
//
// A string token is already whole: quoted pieces ('' is a quote) and #nnn
// code points written next to each other make one UTF-8 text; joining with
// "+" across lines is the parser's. Identifiers keep their dots
// ("Font.Name", "FrmNmZolta.DCOMCnction"). Integers may be "$" hexadecimal,
// numbers may carry a minus sign. "{ hex }" is one binary token holding the
// decoded bytes. Errors raise EResourceError with the place.
struct ResourceToken {
    enum class Kind { Identifier, Integer, Float, String, Binary, Symbol, End };
    Kind kind = Kind::End;
    std::string text;  // identifier, string, binary bytes, or the symbol
    std::int64_t integer = 0;
    double number = 0;
    int line = 1;
    int column = 1;

    bool Is(char symbol) const { return kind == Kind::Symbol && text.size() == 1 && text[0] == symbol; }
};

class ResourceLexer {
public:
    ResourceLexer(std::string_view source, std::string resourceName);

    ResourceToken Next();
    const std::string& ResourceName() const { return resourceName_; }

private:
    [[noreturn]] void fail(int line, int column, const std::string& problem) const;
    ResourceToken startToken(ResourceToken::Kind kind) const;
    char peek(std::size_t ahead = 0) const;
    void advance();
    void skipBlanks();
    ResourceToken identifier();
    ResourceToken number();
    ResourceToken string();
    ResourceToken binary();
    void quoted(std::string& text);
    void characterCode(std::string& text);

    std::string_view source_;
    std::string resourceName_;
    std::size_t at_ = 0;
    int line_ = 1;
    int column_ = 1;
};
