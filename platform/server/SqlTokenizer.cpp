/*
 * Cuts an SQL text into adjoining tokens that cover every byte, blanks and comments included, so
 * joining their texts gives the statement back. The first characters at a position choose the
 * kind, and a helper finds where the token ends. Tokens are views into the caller's text, which
 * must outlive them. Nothing is reported as an error: an unclosed quote or block comment runs to
 * the end of the text.
 */
#include "platform/server/SqlTokenizer.h"

#include <cctype>

namespace {

bool isNameChar(char c) {
    // The cast keeps isalnum defined for bytes above 0x7F, which count as name characters so that
    // UTF-8 letters are not split.
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == '$' || u >= 0x80;
}

// Length of a token that ends at the first `close` (doubled `close` escapes it).
std::size_t quotedLength(std::string_view sql, std::size_t start, char close) {
    std::size_t i = start + 1;
    while (i < sql.size()) {
        if (sql[i] == close) {
            // 'it''s' is thus one token of seven characters. Bracketed names have no such escape:
            // the first ] ends them.
            if (i + 1 < sql.size() && sql[i + 1] == close && close != ']') {
                i += 2;
                continue;
            }
            return i + 1 - start;
        }
        ++i;
    }
    return sql.size() - start;
}

std::size_t whileNameChars(std::string_view sql, std::size_t i) {
    while (i < sql.size() && isNameChar(sql[i])) ++i;
    return i;
}

// Letters are taken too, which keeps 1e5 and 0x1F whole.
std::size_t numberEnd(std::string_view sql, std::size_t i) {
    while (i < sql.size() && (isNameChar(sql[i]) || sql[i] == '.')) ++i;
    return i;
}

// Takes one comment or one run of white space; a comment after spaces becomes a token of its own.
std::size_t blankEnd(std::string_view sql, std::size_t i) {
    if (sql.compare(i, 2, "--") == 0) {
        const std::size_t end = sql.find('\n', i);
        return end == std::string_view::npos ? sql.size() : end + 1;
    }
    if (sql.compare(i, 2, "/*") == 0) {
        const std::size_t end = sql.find("*/", i + 2);
        return end == std::string_view::npos ? sql.size() : end + 2;
    }
    while (i < sql.size() && static_cast<unsigned char>(sql[i]) <= ' ') ++i;
    return i;
}

bool startsBlank(std::string_view sql, std::size_t i) {
    return static_cast<unsigned char>(sql[i]) <= ' ' || sql.compare(i, 2, "--") == 0 ||
           sql.compare(i, 2, "/*") == 0;
}

std::size_t operatorLength(std::string_view sql, std::size_t i) {
    static constexpr std::string_view twoCharacter[] = {"==", "<>", "!=", "<=", ">=", "||", "<<", ">>"};
    for (std::string_view op : twoCharacter) {
        if (sql.compare(i, 2, op) == 0) return 2;
    }
    return 1;
}

// The order of the tests matters. Comments come before operators, or "--" would read as two minus
// signs; "$" and digits come before names, because isNameChar accepts them as well.
SqlToken next(std::string_view sql, std::size_t i) {
    const char c = sql[i];
    auto token = [&](SqlTokenKind kind, std::size_t end) { return SqlToken{kind, sql.substr(i, end - i)}; };
    if (startsBlank(sql, i)) return token(SqlTokenKind::Blank, blankEnd(sql, i));
    if (c == '\'') return token(SqlTokenKind::Text, i + quotedLength(sql, i, '\''));
    if (c == '"' || c == '`') return token(SqlTokenKind::Identifier, i + quotedLength(sql, i, c));
    if (c == '[') return token(SqlTokenKind::Identifier, i + quotedLength(sql, i, ']'));
    if (c == ':' || c == '@' || c == '$' || c == '?') return token(SqlTokenKind::Parameter, whileNameChars(sql, i + 1));
    if (std::isdigit(static_cast<unsigned char>(c)) ||
        (c == '.' && i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1]))))
        return token(SqlTokenKind::Number, numberEnd(sql, i + 1));
    if (isNameChar(c)) return token(SqlTokenKind::Identifier, whileNameChars(sql, i));
    return token(SqlTokenKind::Operator, i + operatorLength(sql, i));
}

}  // namespace

std::vector<SqlToken> TokenizeSql(std::string_view sql) {
    std::vector<SqlToken> tokens;
    // Every token has at least one character, so the loop always moves on.
    for (std::size_t i = 0; i < sql.size(); i += tokens.back().text.size()) tokens.push_back(next(sql, i));
    return tokens;
}
