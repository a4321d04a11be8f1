/*
 * Turns the SELECT behind a grid into the parts of an UPDATE over the same rows, and builds that
 * UPDATE. ParseGridSelection drops a trailing order part, then splits what is left at the words
 * FROM and WHERE. Keywords are looked up in an upper-case copy, while the pieces are cut from the
 * caller's text, so names and literals keep their letter case. GroupUpdateStatement joins the
 * pieces again around the assignments and checks nothing itself.
 */
#include "platform/gnforms/GroupUpdateStatement.h"

#include <cctype>
#include <sstream>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr const char* kOneTable = "La consulta principal debe ser de una única tabla.";

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

bool isName(const std::string& word) {
    if (word.empty() || std::isdigit(static_cast<unsigned char>(word.front()))) return false;
    for (char c : word)
        if (!isNameCharacter(c)) return false;
    return true;
}

// Where `word` stands on its own in the upper-case `text`, from `from` on; npos when it does not.
std::size_t findWord(const std::string& text, const std::string& word, std::size_t from) {
    // A hit inside a longer name is passed over: in "FROM_DATE FROM T" the first FROM is followed
    // by a name character, so the result is 10.
    for (std::size_t at = text.find(word, from); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        const bool before = at == 0 || !isNameCharacter(text[at - 1]);
        const bool after = end == text.size() || !isNameCharacter(text[end]);
        if (before && after) return at;
    }
    return std::string::npos;
}

// The statement without a final "ORDER BY" of plain column names.
std::string withoutOrder(const std::string& statement) {
    // Positions found in the upper-case copy are used to cut the original, so both must have the
    // same length.
    const std::string upper = UpperCase(statement);
    std::size_t order = std::string::npos;
    // The last ORDER is the one that counts, since an earlier one may belong to a subquery.
    for (std::size_t at = findWord(upper, "ORDER", 0); at != std::string::npos; at = findWord(upper, "ORDER", at + 1))
        order = at;
    if (order == std::string::npos) return statement;
    std::istringstream rest(upper.substr(order + 5));
    std::string by;
    rest >> by;
    // A bracket or quote after ORDER may mean that the word sits in a subquery or a literal, as in
    // WHERE A = 'ORDER BY'; the statement then stays whole.
    const bool plainNames = upper.find_first_of("()'\"", order) == std::string::npos;
    return by == "BY" && plainNames ? TrimRight(statement.substr(0, order)) : statement;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> all;
    for (std::string word; stream >> word;) all.push_back(word);
    return all;
}

}  // namespace

GridSelection ParseGridSelection(const std::string& statement) {
    const std::string select = withoutOrder(statement);
    const std::string upper = UpperCase(select);
    const std::size_t from = findWord(upper, "FROM", 0);
    if (from == std::string::npos) throw Exception(kOneTable);
    const std::size_t where = findWord(upper, "WHERE", from);
    const std::size_t tablesEnd = where == std::string::npos ? select.size() : where;
    const std::vector<std::string> tables = words(select.substr(from + 4, tablesEnd - from - 4));
    // One word is the table, two are table and alias. "A, B" also gives two words, but "A," fails
    // isName below; "A JOIN B" gives three and stops here.
    if (tables.empty() || tables.size() > 2) throw Exception(kOneTable);
    for (const std::string& word : tables)
        if (!isName(word) || SameText(word, "JOIN")) throw Exception(kOneTable);
    GridSelection selection;
    selection.table = tables[0];
    if (tables.size() == 2) selection.alias = tables[1];
    // The condition keeps its leading WHERE, which is why GroupUpdateStatement adds just a space
    // before it.
    if (where != std::string::npos) selection.condition = Trim(select.substr(where));
    return selection;
}

std::string GroupUpdateStatement(const GridSelection& selection, const std::vector<std::string>& assignments) {
    std::string sql = "UPDATE " + selection.table;
    if (!selection.alias.empty()) sql += " AS " + selection.alias;
    // With no assignments the text would have no SET, so callers must pass at least one.
    for (std::size_t i = 0; i < assignments.size(); ++i) sql += (i == 0 ? " SET " : ", ") + assignments[i];
    if (!selection.condition.empty()) sql += " " + selection.condition;
    return sql;
}
