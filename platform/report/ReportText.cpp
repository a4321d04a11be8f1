/*
 * Splits a text into literal parts and bracketed expressions once, then evaluates the parts in
 * order and joins their texts. Parse finds the brackets and leaves what is inside them to
 * ReportExpression; Evaluate takes the text of a lone field without a display format from the
 * formatter and sends other values through ReportValueText. The value itself is kept beside the
 * text only when the text has a single part.
 */
#include "platform/report/ReportText.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The position of the bracket closing the expression that starts at `from`.
std::size_t closingBracket(std::string_view text, std::size_t from) {
    char quote = 0;
    for (std::size_t at = from; at < text.size(); ++at) {
        const char c = text[at];
        // Within quotes only the same quote character ends them, so the bracket in "A]B" and the
        // apostrophe in "it's" are passed over. A doubled quote closes and opens again, which
        // leaves the state right.
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ']') {
            return at;
        }
    }
    throw EReportError("Unclosed '[' in text '" + std::string(text) + "'");
}

bool isNumber(const Variant& value) { return value.IsNumeric() || value.Type() == VarType::Boolean; }

// The value of a text that is one expression alone.
void keepValue(ReportText::Result& result, const Variant& value) {
    // A value that is neither a date nor a number leaves `number` unset.
    if (value.Type() == VarType::Date) {
        result.number = value.AsDouble();
        result.date = true;
    } else if (isNumber(value)) {
        result.number = value.AsDouble();
    }
}

}  // namespace

std::string ReportValueText(const Variant& value, const std::string& displayFormat) {
    if (!displayFormat.empty() && isNumber(value)) return Format(displayFormat, {Variant(value.AsDouble())});
    if (value.Type() == VarType::Date) return DateTimeToStr(value.AsDateTime());
    return VarToStr(value);
}

ReportText ReportText::Parse(std::string_view text) {
    ReportText parsed;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('[', at);
        if (open == std::string_view::npos) {
            parsed.parts_.push_back({std::string(text.substr(at)), std::nullopt});
            break;
        }
        if (open > at) parsed.parts_.push_back({std::string(text.substr(at, open - at)), std::nullopt});
        const std::size_t close = closingBracket(text, open + 1);
        // For "NIT: [X] ok", open is 5 and close is 7: the literal "NIT: " is kept, then the
        // expression "X", and the scan goes on at 8 with " ok".
        parsed.parts_.push_back({"", ReportExpression::Parse(text.substr(open + 1, close - open - 1))});
        at = close + 1;
    }
    return parsed;
}

ReportText::Result ReportText::Evaluate(ExpressionContext& context, Formatter& formatter,
                                        const std::string& displayFormat) const {
    Result result;
    for (const Part& part : parts_) {
        if (!part.expression) {
            result.text += part.literal;
            continue;
        }
        if (const ReportExpressionNode* field = part.expression->SingleField(); field && displayFormat.empty()) {
            if (result.text.empty()) result.text = formatter.FieldText(*field);
            else result.text += formatter.FieldText(*field);
            // "Total: [X]" has two parts, so it gives its text but no number.
            if (parts_.size() == 1) keepValue(result, context.FieldValue(*field));
            continue;
        }
        const Variant value = part.expression->Evaluate(context);
        result.text += ReportValueText(value, displayFormat);
        if (parts_.size() == 1) keepValue(result, value);
    }
    return result;
}

std::vector<ReportExpression> ReportText::Expressions() const {
    std::vector<ReportExpression> expressions;
    for (const Part& part : parts_)
        if (part.expression) expressions.push_back(*part.expression);
    return expressions;
}
