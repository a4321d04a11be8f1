/*
 * Parses a report expression into a tree once and evaluates it against a context as often as
 * needed. The Tokenizer splits the text, the Parser builds nodes by recursive descent, and
 * Evaluate walks them, asking the context for fields, names and aggregates while operators and
 * plain functions are computed here. Values are Variants, and the helpers number, truth and
 * compare fix how null, text and numbers mix. Syntax errors raise while parsing; unknown
 * functions, wrong argument counts and divisions by zero raise only when evaluated.
 */
#include "platform/report/ReportExpression.h"

#include <cctype>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Dates in the language of the system's texts, Spanish, whatever the
// process locale; the formats themselves are the process's.
std::string reportDateText(std::string_view pattern, double value) {
    // Loaded on the first call and kept. Only its names are used; the other settings are copied
    // anew on each call, so a later change to the process's formats takes effect.
    static const TFormatSettings spanish = [] {
        TFormatSettings names = FormatSettings();
        LoadLanguageNames(names, "es");
        return names;
    }();
    TFormatSettings settings = FormatSettings();
    settings.LongMonthNames = spanish.LongMonthNames;
    settings.ShortMonthNames = spanish.ShortMonthNames;
    settings.LongDayNames = spanish.LongDayNames;
    settings.ShortDayNames = spanish.ShortDayNames;
    return FormatDateTime(pattern, value, settings);
}

using Node = ReportExpressionNode;
using NodePtr = std::unique_ptr<Node>;

struct Token {
    enum class Kind { End, Number, Text, Identifier, QuotedName, Symbol };
    Kind kind = Kind::End;
    std::string text;
    // Counted from zero in the expression's text; error messages add 1.
    std::size_t place = 0;
};

bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
// Digits and # are accepted only after the first character, so a token that begins with a digit is
// a number.
bool isNamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '#'; }

class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : text_(text) {}

    std::vector<Token> Run() {
        std::vector<Token> tokens;
        for (skipBlanks(); at_ < text_.size(); skipBlanks()) tokens.push_back(next());
        // The closing End token lets the parser look at the current token without checking for the
        // end of the list.
        tokens.push_back({Token::Kind::End, "", text_.size()});
        return tokens;
    }

private:
    void skipBlanks() {
        while (at_ < text_.size() && static_cast<unsigned char>(text_[at_]) <= ' ') ++at_;
    }

    Token next() {
        const std::size_t start = at_;
        const char c = text_[at_];
        // A number has no sign of its own: in "a-1" the minus is a separate symbol, so the text
        // reads as a subtraction.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            while (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.')) ++at_;
            return {Token::Kind::Number, std::string(text_.substr(start, at_ - start)), start};
        }
        if (isNameStart(c)) {
            while (at_ < text_.size() && isNamePart(text_[at_])) ++at_;
            return {Token::Kind::Identifier, std::string(text_.substr(start, at_ - start)), start};
        }
        // Single quotes give a text value, double quotes the name of a field.
        if (c == '\'' || c == '"') return quoted(c, c == '\'' ? Token::Kind::Text : Token::Kind::QuotedName);
        // Tried before single characters, otherwise "<=" would come out as "<" followed by "=".
        for (std::string_view pair : {"<=", ">=", "<>"})
            if (text_.substr(at_, 2) == pair) {
                at_ += 2;
                return {Token::Kind::Symbol, std::string(pair), start};
            }
        // Any other character becomes a symbol, even one the grammar does not know; the parser
        // rejects it and can then name its place.
        ++at_;
        return {Token::Kind::Symbol, std::string(1, c), start};
    }

    // A doubled quote inside stands for one quote.
    Token quoted(char quote, Token::Kind kind) {
        // Keeps the place of the opening quote for messages and steps past it.
        const std::size_t start = at_++;
        std::string value;
        for (;;) {
            if (at_ >= text_.size()) throw EReportError("Unterminated text at " + std::to_string(start + 1));
            if (text_[at_] == quote) {
                // Looks one character ahead to tell a doubled quote from the closing one, so
                // 'a''b' reads as a'b. A quote at the very end of the text always closes.
                if (at_ + 1 < text_.size() && text_[at_ + 1] == quote) {
                    value += quote;
                    at_ += 2;
                    continue;
                }
                ++at_;
                return {kind, value, start};
            }
            value += text_[at_++];
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

NodePtr makeNode(Node::Kind kind, std::string name = {}) {
    auto node = std::make_unique<Node>();
    node->kind = kind;
    node->name = std::move(name);
    return node;
}

// A unary operation passes no right side and gets one operand; a binary one gets two, left first.
NodePtr makeOperation(Node::Kind kind, const std::string& op, NodePtr left, NodePtr right = nullptr) {
    NodePtr node = makeNode(kind, op);
    node->operands.push_back(std::move(left));
    if (right) node->operands.push_back(std::move(right));
    return node;
}

// One method per level of precedence, from OR, the loosest, through AND, comparison, sum and
// product to unary, the tightest. Each asks the next level for its operands, so 2 + 3 * 4 becomes
// 2 + (3 * 4).
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text), tokens_(Tokenizer(text).Run()) {}

    NodePtr Run() {
        NodePtr root = orExpression();
        // A complete expression must use up the text. In "a b" the name a parses, and b is
        // reported here.
        if (peek().kind != Token::Kind::End) fail("Unexpected '" + peek().text + "'");
        return root;
    }

private:
    const Token& peek() const { return tokens_[at_]; }
    // Stays on the End token once there. The other take methods advance only past a symbol or a
    // word, so the index never leaves the list.
    Token take() { return tokens_[at_ < tokens_.size() - 1 ? at_++ : at_]; }
    bool takeSymbol(std::string_view symbol) {
        if (peek().kind != Token::Kind::Symbol || peek().text != symbol) return false;
        ++at_;
        return true;
    }
    // Operator words match in any case and are ordinary identifiers to the tokenizer; they act as
    // operators only where the grammar looks for one.
    bool takeWord(std::string_view word) {
        if (peek().kind != Token::Kind::Identifier || !SameText(peek().text, word)) return false;
        ++at_;
        return true;
    }
    void expectSymbol(std::string_view symbol) {
        if (!takeSymbol(symbol)) fail("Expected '" + std::string(symbol) + "'");
    }
    [[noreturn]] void fail(const std::string& problem) const {
        throw EReportError(problem + " at " + std::to_string(peek().place + 1) + " in expression '" +
                                std::string(text_) + "'");
    }

    NodePtr orExpression() {
        NodePtr left = andExpression();
        while (takeWord("or")) left = makeOperation(Node::Kind::Binary, "OR", std::move(left), andExpression());
        return left;
    }

    NodePtr andExpression() {
        NodePtr left = comparison();
        while (takeWord("and")) left = makeOperation(Node::Kind::Binary, "AND", std::move(left), comparison());
        return left;
    }

    // Takes at most one comparison. In "a = b = c" the second "=" is left over and rejected unless
    // parentheses group the first.
    NodePtr comparison() {
        NodePtr left = sum();
        for (std::string_view op : {"=", "<>", "<=", ">=", "<", ">"})
            if (takeSymbol(op)) return makeOperation(Node::Kind::Binary, std::string(op), std::move(left), sum());
        return left;
    }

    // Groups from the left: 10 - 4 - 3 is (10 - 4) - 3, which is 3.
    NodePtr sum() {
        NodePtr left = product();
        for (;;) {
            if (takeSymbol("+")) left = makeOperation(Node::Kind::Binary, "+", std::move(left), product());
            else if (takeSymbol("-")) left = makeOperation(Node::Kind::Binary, "-", std::move(left), product());
            else return left;
        }
    }

    NodePtr product() {
        NodePtr left = unary();
        for (;;) {
            if (takeSymbol("*")) left = makeOperation(Node::Kind::Binary, "*", std::move(left), unary());
            else if (takeSymbol("/")) left = makeOperation(Node::Kind::Binary, "/", std::move(left), unary());
            else if (takeWord("div")) left = makeOperation(Node::Kind::Binary, "DIV", std::move(left), unary());
            else if (takeWord("mod")) left = makeOperation(Node::Kind::Binary, "MOD", std::move(left), unary());
            else return left;
        }
    }

    // Calls itself, so prefixes can be stacked. NOT binds tighter than a comparison, as in Pascal:
    // "not a = b" means (not a) = b, and negating the comparison takes parentheses.
    NodePtr unary() {
        if (takeSymbol("-")) return makeOperation(Node::Kind::Unary, "-", unary());
        if (takeWord("not")) return makeOperation(Node::Kind::Unary, "NOT", unary());
        return primary();
    }

    NodePtr primary() {
        const Token token = peek();
        switch (token.kind) {
            case Token::Kind::Number: {
                take();
                NodePtr node = makeNode(Node::Kind::Literal);
                // The decimal point decides the type: 7 is a whole number and 7.0 is not, which
                // later decides the type of sums and products.
                node->literal = token.text.find('.') == std::string::npos ? Variant(std::int64_t{std::stoll(token.text)})
                                                                           : Variant(StrToFloat(token.text));
                return node;
            }
            case Token::Kind::Text: {
                take();
                NodePtr node = makeNode(Node::Kind::Literal);
                node->literal = token.text;
                return node;
            }
            case Token::Kind::Identifier: return nameOrCall();
            case Token::Kind::Symbol:
                if (takeSymbol("(")) {
                    // Parentheses start again at the loosest level and leave no node of their own;
                    // the shape of the tree is enough.
                    NodePtr inner = orExpression();
                    expectSymbol(")");
                    return inner;
                }
                // <dataset."field"> and <variable> mark a reference in the report's texts.
                if (takeSymbol("<")) {
                    // There is no clash with less-than: comparison takes that sign after a left
                    // operand, whereas here an operand is still expected.
                    NodePtr reference = nameOrCall();
                    expectSymbol(">");
                    return reference;
                }
                break;
            default: break;
        }
        // Reached when no operand can start with this token, as with the End token after "a +".
        fail(token.kind == Token::Kind::End ? "Missing operand" : "Unexpected '" + token.text + "'");
    }

    // Reads one of three forms: a dataset with a field, as in Sales."Total" or Sales.Total, a call
    // with arguments, or a bare name.
    NodePtr nameOrCall() {
        if (peek().kind != Token::Kind::Identifier) fail("Expected a name");
        const std::string name = take().text;
        if (takeSymbol(".")) {
            const Token field = take();
            if (field.kind != Token::Kind::QuotedName && field.kind != Token::Kind::Identifier)
                fail("Expected a field name");
            NodePtr node = makeNode(Node::Kind::Field, field.text);
            node->dataSet = name;
            return node;
        }
        if (!takeSymbol("(")) return makeNode(Node::Kind::Name, name);
        // Function names are stored in upper case, so the later comparisons with SUM or TRIM hold
        // however the call was written. Bare names and fields keep their case.
        NodePtr call = makeNode(Node::Kind::Call, UpperCase(name));
        // Empty parentheses are accepted and give a call without operands; whether that is allowed
        // is decided when it is evaluated.
        if (!takeSymbol(")")) {
            do call->operands.push_back(orExpression());
            while (takeSymbol(","));
            expectSymbol(")");
        }
        return call;
    }

    std::string_view text_;
    std::vector<Token> tokens_;
    std::size_t at_ = 0;
};

// Null and empty count as 0, so a missing value does not stop a calculation. Text is converted as
// a number.
double number(const Variant& value) {
    if (value.IsNull() || value.IsEmpty()) return 0;
    if (value.IsText()) return StrToFloat(*value.TextOrNull());
    return value.AsDouble();
}

// Null and empty are false. Other values that are not Boolean are true when their number is not 0,
// so the text '0' is false and '2' is true.
bool truth(const Variant& value) {
    if (value.IsNull() || value.IsEmpty()) return false;
    if (value.Type() == VarType::Boolean) return value.AsBoolean();
    return number(value) != 0;
}

// Whole operands keep sums, differences and products whole. Boolean counts as whole too.
bool isWholeNumber(const Variant& value) {
    const VarType type = value.Type();
    return type == VarType::SmallInt || type == VarType::Integer || type == VarType::Int64 || type == VarType::Boolean;
}

// One text operand makes the whole comparison textual: '10' against 9 compares "10" with "9" and
// comes out smaller. Otherwise both are compared as numbers, with null as 0.
Variant compare(const std::string& op, const Variant& a, const Variant& b) {
    int order = 0;
    if (a.IsText() || b.IsText()) order = VarToStr(a).compare(VarToStr(b));
    else order = number(a) < number(b) ? -1 : (number(a) > number(b) ? 1 : 0);
    if (op == "=") return order == 0;
    if (op == "<>") return order != 0;
    if (op == "<") return order < 0;
    if (op == ">") return order > 0;
    if (op == "<=") return order <= 0;
    // What remains is ">=", the last of the operators that the parser passes on as comparisons.
    return order >= 0;
}

Variant arithmetic(const std::string& op, const Variant& a, const Variant& b) {
    // With a text on either side, plus joins: 'No. ' + 5 gives "No. 5". The other operators
    // convert text to numbers.
    if (op == "+" && (a.IsText() || b.IsText())) return VarToStr(a) + VarToStr(b);
    if (op == "DIV" || op == "MOD") {
        // Both sides lose their fraction before dividing, so 7.9 DIV 2 is 3, and a divisor of 0.5
        // becomes 0 and raises. The results follow C++ and truncate toward zero: -7 DIV 2 is -3
        // and -7 MOD 2 is -1.
        const std::int64_t divisor = static_cast<std::int64_t>(number(b));
        if (divisor == 0) throw EReportError("Division by zero");
        const std::int64_t dividend = static_cast<std::int64_t>(number(a));
        return op == "DIV" ? dividend / divisor : dividend % divisor;
    }
    const double x = number(a), y = number(b);
    const bool whole = isWholeNumber(a) && isWholeNumber(b);
    if (op == "+") return whole ? Variant(static_cast<std::int64_t>(x + y)) : Variant(x + y);
    if (op == "-") return whole ? Variant(static_cast<std::int64_t>(x - y)) : Variant(x - y);
    if (op == "*") return whole ? Variant(static_cast<std::int64_t>(x * y)) : Variant(x * y);
    // Only "/" is left. Its result is a floating-point number even for whole operands: 7 / 2 is
    // 3.5.
    if (y == 0) throw EReportError("Division by zero");
    return x / y;
}

// Both operands arrive already evaluated, so AND and OR do not stop early: a division by zero on
// the right raises even when the left side alone would settle the result.
Variant binary(const std::string& op, const Variant& a, const Variant& b) {
    if (op == "AND") return truth(a) && truth(b);
    if (op == "OR") return truth(a) || truth(b);
    if (op == "+" || op == "-" || op == "*" || op == "/" || op == "DIV" || op == "MOD") return arithmetic(op, a, b);
    return compare(op, a, b);
}

// Must run before the arguments are indexed, since the parser accepts any number of them.
void requireArguments(const Node& call, std::size_t count) {
    if (call.operands.size() != count)
        throw EReportError(call.name + " takes " + std::to_string(count) + " argument(s)");
}

// Computes the functions that need nothing but their arguments. The name is already in upper case,
// and aggregates do not get here, as Evaluate hands them to the context first.
Variant function(const Node& call, const std::vector<Variant>& args) {
    const std::string& name = call.name;
    if (name == "UPPERCASE" || name == "LOWERCASE" || name == "TRIM" || name == "LENGTH" || name == "INTTOSTR") {
        requireArguments(call, 1);
        const std::string text = VarToStr(args[0]);
        if (name == "UPPERCASE") return UpperCase(text);
        if (name == "LOWERCASE") return LowerCase(text);
        if (name == "TRIM") return Trim(text);
        // Counts characters and not bytes, so 'año' has length 3 in UTF-8.
        if (name == "LENGTH") return CodePointLength(text);
        return IntToStr(static_cast<std::int64_t>(number(args[0])));
    }
    if (name == "FORMATDATETIME" || name == "FORMATFLOAT") {
        requireArguments(call, 2);
        if (name == "FORMATFLOAT") return FormatFloat(VarToStr(args[0]), number(args[1]));
        // The pattern comes first and the date second; a null date is formatted as the value 0.
        return reportDateText(VarToStr(args[0]), args[1].IsNull() ? 0 : args[1].AsDateTime());
    }
    if (name == "COPY") {
        requireArguments(call, 3);
        return Copy(VarToStr(args[0]), static_cast<int>(number(args[1])), static_cast<int>(number(args[2])));
    }
    throw EReportError("Unknown function " + name);
}

}  // namespace

// The view has to stay valid only during the call, because the nodes keep their own copies of
// names.
ReportExpression ReportExpression::Parse(std::string_view text) {
    ReportExpression expression;
    expression.root_ = Parser(text).Run();
    return expression;
}

Variant ReportExpression::Evaluate(ExpressionContext& context) const { return root_->Evaluate(context); }

bool ReportExpression::IsTrue(ExpressionContext& context) const { return truth(Evaluate(context)); }

// Set only when the whole expression is one field reference. Brackets and parentheses add no
// nodes, so <Sales."Total"> qualifies, while Sales."Total" + 0 does not.
const ReportExpressionNode* ReportExpression::SingleField() const {
    return root_->kind == Node::Kind::Field ? root_.get() : nullptr;
}

// Walks the tree level by level. SUM(a) / COUNT(b) gives both calls. The pointers lead into this
// expression's tree and are valid only as long as it is.
std::vector<const ReportExpressionNode*> ReportExpression::Aggregates() const {
    std::vector<const Node*> found;
    std::vector<const Node*> pending{root_.get()};
    while (!pending.empty()) {
        const Node* node = pending.front();
        pending.erase(pending.begin());
        if (node->IsAggregate()) {
            found.push_back(node);
            // The arguments of an aggregate are not searched, so one nested in another is not
            // listed separately.
            continue;
        }
        for (const NodePtr& operand : node->operands) pending.push_back(operand.get());
    }
    return found;
}

bool ReportExpressionNode::IsAggregate() const {
    return kind == Kind::Call && (name == "SUM" || name == "MIN" || name == "MAX" || name == "AVG" || name == "COUNT");
}

// An aggregate without an argument gets the value 1, so COUNT() has a non-null value to count. Any
// operands after the first are ignored.
Variant ReportExpressionNode::EvaluateArgument(ExpressionContext& context) const {
    return operands.empty() ? Variant(1) : operands.front()->Evaluate(context);
}

Variant ReportExpressionNode::Evaluate(ExpressionContext& context) const {
    switch (kind) {
        case Kind::Literal: return literal;
        case Kind::Field: return context.FieldValue(*this);
        case Kind::Name: return context.NameValue(name);
        case Kind::Unary: {
            const Variant value = operands[0]->Evaluate(context);
            if (name == "NOT") return !truth(value);
            // A whole number stays whole when negated; everything else is negated as floating
            // point, and null gives 0.
            return isWholeNumber(value) ? Variant(-static_cast<std::int64_t>(number(value))) : Variant(-number(value));
        }
        case Kind::Binary: return binary(name, operands[0]->Evaluate(context), operands[1]->Evaluate(context));
        case Kind::Call: {
            // Checked before the operands are evaluated: an aggregate's value covers many rows and
            // comes from the context, not from its argument on the current row.
            if (IsAggregate()) return context.AggregateValue(*this);
            std::vector<Variant> args;
            for (const auto& operand : operands) args.push_back(operand->Evaluate(context));
            return function(*this, args);
        }
    }
    return {};
}
