#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Variant.h"

// Faults of report definitions, expressions and report files.
VORLIX_EXCEPTION(EReportError, Exception);

class ReportExpressionNode;

// What an expression reads while it is evaluated: fields of the report's
// datasets, names (variables and the system values PAGE#, LINE#, DATE,
// TIME) and the running value of an aggregate call such as SUM(...).
class ExpressionContext {
public:
    virtual ~ExpressionContext() = default;
    // `field` is a node of kind Field: its dataset's user name and its field name.
    virtual Variant FieldValue(const ReportExpressionNode& field) = 0;
    virtual Variant NameValue(const std::string& name) = 0;
    virtual Variant AggregateValue(const ReportExpressionNode& call) = 0;
};

// One parsed expression of a report text, such as
//   QryNmZolta."COD_EMPO"    <line#> mod 2    SUM(<QryNmZolta."VAL_TRAN">)
//   Uppercase(FormatDateTime('MMMM "DE" YYYY', <gDtFecInic>))
// Operators: + - * / div mod, comparisons (= <> < > <= >=), and, or, not;
// texts in single quotes, numbers with a dot. Functions: Uppercase,
// Lowercase, Trim, FormatDateTime, FormatFloat, IntToStr, Copy, Length and
// the aggregates SUM, MIN, MAX, AVG, COUNT. Names compare without regard
// to case except variables, which the context answers by their exact name.
class ReportExpression {
public:
    // Raises EReportError naming the text and the place of a fault.
    static ReportExpression Parse(std::string_view text);

    Variant Evaluate(ExpressionContext& context) const;
    // A condition: true Booleans and non-zero numbers hold; Null and Empty do not.
    bool IsTrue(ExpressionContext& context) const;
    // The field node when the whole expression is one field ("dataset.field"), else null.
    const ReportExpressionNode* SingleField() const;
    // The aggregate calls in the expression, outermost first.
    std::vector<const ReportExpressionNode*> Aggregates() const;

private:
    std::shared_ptr<const ReportExpressionNode> root_;
};

// A node of a parsed expression. Aggregate calls are handed to the
// context, which keeps their running values; their argument is evaluated
// for each row with EvaluateArgument.
class ReportExpressionNode {
public:
    enum class Kind { Literal, Field, Name, Unary, Binary, Call };

    Kind kind = Kind::Literal;
    Variant literal;
    std::string name;      // field name, variable name, operator or function (upper case)
    std::string dataSet;   // for Field
    std::vector<std::unique_ptr<ReportExpressionNode>> operands;

    bool IsAggregate() const;
    Variant Evaluate(ExpressionContext& context) const;
    Variant EvaluateArgument(ExpressionContext& context) const;
};
