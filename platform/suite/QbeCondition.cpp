/*
 * Turns what a user types for a field into an SQL condition and into the text a saved query keeps
 * for it. The input is trimmed, its form is recognised by its beginning, and one function per form
 * builds the condition. Outside the EXPR form, operands pass through `literal`, which converts or
 * quotes them by the kind of field, so typed text cannot spill into the statement. `misread` then
 * decides whether the saved text would come back as the same condition. The order list is parsed
 * separately, against the known field names.
 */
#include "platform/suite/QbeCondition.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/db/Field.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

enum class ValueKind { Number, Text, Date };

// Every type that is neither text nor one of the two date types is treated as a number, so its
// values must convert to one.
ValueKind kindOf(const TField& field) {
    const TFieldType type = field.DataType();
    if (IsTextFieldType(type)) return ValueKind::Text;
    if (type == TFieldType::ftDate || type == TFieldType::ftDateTime) return ValueKind::Date;
    return ValueKind::Number;
}

[[noreturn]] void refuse(const TField& field, const std::string& input) {
    throw EConvertError("'" + input + "' no es un valor válido para " + field.DisplayLabel());
}

// Ignores case. A text shorter than the prefix is compared whole and so does not match.
bool startsText(const std::string& text, const std::string& prefix) {
    return SameText(text.substr(0, prefix.size()), prefix);
}

// A value typed in quotes ('O''Brien'), without them and with its quotes single.
std::string unquoted(const std::string& value) {
    // The size test keeps a lone quote as a value of its own, since it cannot be both the opening
    // and the closing one.
    if (value.size() < 2 || value.front() != '\'' || value.back() != '\'') return value;
    return StringReplace(value.substr(1, value.size() - 2), "''", "'", ReplaceFlags::All);
}

// std::to_chars ignores the locale, so the separator is '.' whatever the user's settings. It
// writes the shortest form that reads back as the same double: 0.1 gives 0.1, while 100000 gives
// 1e+05.
std::string numberLiteral(double value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::string literal(const TField& field, ValueKind kind, const std::string& operand) {
    // Trimming comes before the quotes are taken off, so blanks typed inside quotes survive: ' ab
    // ' in quotes keeps both of its blanks.
    const std::string value = Trim(operand);
    double number = 0;
    switch (kind) {
        case ValueKind::Text: return QuotedStr(unquoted(value));
        case ValueKind::Date:
            if (!TryStrToDate(unquoted(value), number)) refuse(field, value);
            return "'" + DateToStr(number) + "'";
        case ValueKind::Number:
            // The finite test refuses infinities and NaN, which have no numeric literal in SQL.
            if (!TryStrToFloat(value, number) || !std::isfinite(number)) refuse(field, value);
            return numberLiteral(number);
    }
    refuse(field, value);
}

// The literal without the quotes the saved-query reader puts back itself.
std::string inner(const std::string& quoted) {
    return quoted.substr(1, quoted.size() - 2);
}

// Where " AND " separates the two bounds of BETWEEN, outside quotes; npos when it does not.
std::size_t boundsSeparator(const std::string& bounds) {
    bool quoted = false;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        // A doubled quote flips the flag twice and so leaves it as it was. For 'A AND B' AND 'C'
        // the first AND lies inside quotes, and the result is 9, the blank after the closing
        // quote.
        if (bounds[i] == '\'') quoted = !quoted;
        else if (!quoted && startsText(bounds.substr(i), " AND ")) return i;
    }
    return std::string::npos;
}

bool holds(const std::string& text, const std::string& part) {
    return UpperCase(text).find(UpperCase(part)) != std::string::npos;
}

enum class SavedForm { Operator, Expression, Between, Value };

// Whether the saved-query reader would take `value` for another form: it
// skips date masks first, takes a leading operator next, then a date
// field's value whatever it holds, then EXPR before BETWEEN before values.
// A line break would end the file's entry inside the value.
bool misread(const std::string& value, SavedForm form, ValueKind kind) {
    if (value.find_first_of("\r\n") != std::string::npos) return true;
    for (const std::string mask : {"yyyy", "/yy", "yy/"})
        if (value.find(mask) != std::string::npos) return true;
    // The reader recognises these two forms by how they begin, before it reaches the tests below.
    if (form == SavedForm::Operator || form == SavedForm::Expression) return false;
    // A plain value can still begin with an operator: "=<5" on a text field gives the value <5,
    // which would be read back as a comparison.
    if (value.starts_with('<') || value.starts_with('>')) return true;
    if (kind == ValueKind::Date) return false;
    // A BETWEEN condition holds that word itself, so only plain values are tested for it. EXPR
    // counts for both: BETWEEN 'A' AND 'EXPRESS' cannot be saved.
    return holds(value, "EXPR") || (form == SavedForm::Value && holds(value, "BETWEEN"));
}

// Each form of what the user typed, for a non-empty, trimmed text.
QbeCondition expressionCondition(const TField& field, ValueKind kind, const std::string& name,
                                 const std::string& text) {
    // Cuts off the word EXPR and keeps the blank after it. The field's name is not put in front,
    // so the expression must name its own columns.
    const std::string expression = text.substr(4);
    if (kind == ValueKind::Date || Trim(expression).empty()) refuse(field, text);
    return {name, expression, text, !misread(text, SavedForm::Expression, kind)};
}

QbeCondition operatorCondition(const TField& field, ValueKind kind, const std::string& name, const std::string& op,
                               const std::string& operand) {
    // The same text serves the statement and the file, quotes included: "<= abc" on a text field
    // becomes <='abc'.
    const std::string saved = op + literal(field, kind, operand);
    return {name, name + saved, saved, !misread(saved, SavedForm::Operator, kind)};
}

QbeCondition betweenCondition(const TField& field, ValueKind kind, const std::string& name,
                              const std::string& text) {
    const std::string bounds = text.substr(8);
    const std::size_t separator = boundsSeparator(bounds);
    if (separator == std::string::npos) refuse(field, text);
    // For "1 AND 5" the separator is at 1, and skipping the five characters of " AND " leaves "5"
    // from position 6. Each bound is converted on its own, so either one can be refused.
    const std::string saved = "BETWEEN " + literal(field, kind, bounds.substr(0, separator)) + " AND " +
                              literal(field, kind, bounds.substr(separator + 5));
    return {name, name + " " + saved, saved, !misread(saved, SavedForm::Between, kind)};
}

QbeCondition valueCondition(const TField& field, ValueKind kind, const std::string& name, const std::string& text) {
    const std::string value = literal(field, kind, text);
    const bool pattern = kind == ValueKind::Text && text.find('%') != std::string::npos;
    // Only the outer quotes go: O'Brien is 'O''Brien' in the statement and O''Brien in the file,
    // its inner quote still doubled. Numbers have no quotes to remove.
    const std::string saved = kind == ValueKind::Number ? value : inner(value);
    return {name, name + (pattern ? " like " : "=") + value, saved, !misread(saved, SavedForm::Value, kind)};
}

}  // namespace

QbeCondition ParseQbeCondition(const TField& field, const std::string& name, const std::string& input) {
    const std::string text = Trim(input);
    if (text.empty()) return {name, {}, {}};
    const ValueKind kind = kindOf(field);
    // The bare word is tested too because trimming has removed any blank after it. It is then
    // refused as an empty expression and not taken as a text value.
    if (startsText(text, "EXPR ") || SameText(text, "EXPR")) return expressionCondition(field, kind, name, text);
    // The two-character operators come first; otherwise "<=5" would match "<" and leave "=5" as
    // the operand.
    for (const std::string op : {"<=", ">=", "<>", "<", ">"})
        if (text.starts_with(op)) return operatorCondition(field, kind, name, op, text.substr(op.size()));
    if (startsText(text, "BETWEEN ")) return betweenCondition(field, kind, name, text);
    // A leading "=" forces a plain value: on a text field "=EXPR x" looks for the text EXPR x.
    return valueCondition(field, kind, name, text.starts_with("=") ? Trim(text.substr(1)) : text);
}

// Recognises no operators or patterns: ">5" for a text field is quoted as it stands.
std::string QbeLiteral(const TField& field, const std::string& value) {
    return literal(field, kindOf(field), value);
}

std::vector<QbeSort> ParseQbeOrder(const std::string& input, const std::vector<std::string>& fieldNames) {
    std::vector<QbeSort> sorts;
    std::stringstream items(input);
    for (std::string item; std::getline(items, item, ',');) {
        std::stringstream words(item);
        // The third word is read only to detect surplus input, as in "COD DESC X". Missing words
        // stay empty, and an item without any word, as between two commas, is skipped.
        std::string name, direction, extra;
        words >> name >> direction >> extra;
        if (name.empty()) continue;
        QbeSort sort;
        for (const std::string& candidate : fieldNames)
            if (SameText(candidate, name)) sort.field = candidate;
        sort.descending = SameText(direction, "DESC");
        // The field is still empty here when no candidate matched. "cod desc" with COD among the
        // names passes as COD, descending.
        if (sort.field.empty() || !extra.empty() || !(direction.empty() || sort.descending || SameText(direction, "ASC")))
            throw EConvertError("'" + Trim(item) + "' no es una columna de la consulta");
        sorts.push_back(sort);
    }
    return sorts;
}
