#pragma once

#include <string_view>
#include <vector>

// The tokens of an SQL text as SQLite reads it: enough to recognise
// identifiers, operators and quoted literals, never to parse a statement.
enum class SqlTokenKind {
    Blank,       // white space and comments
    Identifier,  // names and keywords, also "quoted", [bracketed] and `quoted`
    Text,        // 'a literal', with '' inside for a quote
    Number,
    Parameter,   // :NAME, ?, ?1, @NAME, $NAME
    Operator,    // = == <> != < <= > >= || and single punctuation
};

struct SqlToken {
    SqlTokenKind kind;
    std::string_view text;
};

std::vector<SqlToken> TokenizeSql(std::string_view sql);
