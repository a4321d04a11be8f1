#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/ReportExpression.h"

// The text of a report object with its expressions in square brackets:
//   "NIT: [QryGnEmpre."NIT_EMPR"]"   "[SUM(<QryNmZolta."VAL_TRAN">)]"
// Brackets nest inside an expression only within quotes. Parsed once per
// preparation; each evaluation gives the text, and the value when the text
// is one expression alone (for the spreadsheet's numbers).
class ReportText {
public:
    // Raises EReportError for a fault inside an expression or an unclosed bracket.
    static ReportText Parse(std::string_view text);

    struct Result {
        std::string text;
        std::optional<double> number;  // the text is one numeric expression (a date: its day number)
        bool date = false;             // ... and that value is a date
    };

    // `displayFormat` (a Format pattern such as "%2.2m") formats numeric
    // values. A field alone, without a format, shows its field's display
    // text; other values show as VarToStr gives them.
    class Formatter {
    public:
        virtual ~Formatter() = default;
        // `field` is a node of kind Field, as for ExpressionContext::FieldValue.
        virtual std::string FieldText(const ReportExpressionNode& field) = 0;
    };
    Result Evaluate(ExpressionContext& context, Formatter& formatter, const std::string& displayFormat) const;

    bool Empty() const { return parts_.empty(); }
    std::vector<ReportExpression> Expressions() const;

private:
    struct Part {
        std::string literal;
        std::optional<ReportExpression> expression;
    };
    std::vector<Part> parts_;
};

// A value as a report text shows it: numbers through the display format
// when one is given, dates alone at midnight, texts as they are.
std::string ReportValueText(const Variant& value, const std::string& displayFormat);
