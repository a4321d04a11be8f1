/*
 * Rewrites a client's statement token by token, without parsing it. DialectPass notes a
 * replacement beside each token that must change and at the end joins replacements and untouched
 * tokens, so blanks, comments and the rest of the text come out as they went in. Comparisons and
 * BETWEEN lead to a date only if the neighbouring identifier is a known date-time column. A text
 * that cannot be read as a date gets no replacement and stays as it was.
 */
#include "platform/server/SqlDialectRewriter.h"

#include <charconv>
#include <optional>
#include <vector>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/server/SqlTokenizer.h"

namespace {

// The "=" of an UPDATE's SET is the same token as a comparison, so assigned dates are rewritten
// too.
bool isComparison(const SqlToken& token) {
    static const std::set<std::string_view> operators = {"=", "==", "<>", "!=", "<", "<=", ">", ">="};
    return token.kind == SqlTokenKind::Operator && operators.count(token.text) > 0;
}

bool isKeyword(const SqlToken& token, std::string_view keyword) {
    return token.kind == SqlTokenKind::Identifier && SameText(token.text, keyword);
}

// The literal's text without its quotes, doubled quotes made single.
std::string unquote(std::string_view literal) {
    // The size test keeps a lone quote from wrapping the length below zero; it gives an empty
    // text.
    std::string_view inner = literal.substr(1, literal.size() >= 2 ? literal.size() - 2 : 0);
    return StringReplace(inner, "''", "'", ReplaceFlags::All);
}

// The engine's literal of a date-time written in the short date format, or nothing.
std::optional<std::string> literalOf(const std::string& text, const TFormatSettings& dates,
                                     const DateTimeLiteralWriter& literal) {
    double days = 0;
    // The separator is required first, so with "/" a text such as '10:30' is left alone, even if
    // it could be read as a time.
    if (text.find(dates.DateSeparator) == std::string::npos || !TryStrToDateTime(text, days, dates))
        return std::nullopt;
    return literal(days);
}

// One pass over the tokens of a statement.
class DialectPass {
public:
    // The tokens are views into the statement's text, and the columns, dates and writer are held
    // by reference, so all of them must outlive the pass.
    DialectPass(std::vector<SqlToken> tokens, const std::set<std::string>& dateTimeColumns,
                const TFormatSettings& dates, const DateTimeLiteralWriter& literal)
        : all_(std::move(tokens)), replacement_(all_.size()), columns_(dateTimeColumns), dates_(dates), literal_(literal) {
        for (std::size_t i = 0; i < all_.size(); ++i) {
            if (all_[i].kind != SqlTokenKind::Blank) solid_.push_back(i);
        }
    }

    std::string Run() {
        // Only the DELETE token is replaced, and the blank after it stays: "DELETE NM_ZOLTA"
        // becomes "DELETE FROM NM_ZOLTA". A DELETE standing alone is not touched.
        if (has(1) && isKeyword(at(0), "DELETE") && !isKeyword(at(1), "FROM")) replacement_[solid_[0]] = "DELETE FROM";
        for (std::size_t k = 0; k < solid_.size(); ++k) {
            if (isComparison(at(k))) rewriteComparison(k);
            if (isKeyword(at(k), "BETWEEN") && isDateColumn(columnBefore(k))) rewriteBetween(k);
        }
        std::string sql;
        // No replacement means the token's own text, while an empty replacement drops the token.
        // The two must not be confused.
        for (std::size_t i = 0; i < all_.size(); ++i) sql += replacement_[i].value_or(std::string(all_[i].text));
        return sql;
    }

private:
    // Here k counts the tokens that are not blanks; solid_ turns it into an index of all_ and
    // replacement_.
    const SqlToken& at(std::size_t k) const { return all_[solid_[k]]; }
    bool has(std::size_t k) const { return k < solid_.size(); }

    bool isDateColumn(std::string_view identifier) const {
        return !identifier.empty() && columns_.count(UpperCase(identifier)) > 0;
    }

    // The column name that ends just before token k ("H.FEC_PROC" gives FEC_PROC);
    // a NOT before BETWEEN is skipped.
    std::string_view columnBefore(std::size_t k) const {
        if (k > 0 && isKeyword(at(k - 1), "NOT")) --k;
        // The position is tested again because skipping NOT may have brought k to 0.
        return k > 0 && at(k - 1).kind == SqlTokenKind::Identifier ? at(k - 1).text : std::string_view();
    }

    // The column name that starts just after token k.
    std::string_view columnAfter(std::size_t k) const {
        if (!has(k + 1) || at(k + 1).kind != SqlTokenKind::Identifier) return {};
        // In "'05/03/2024' = H.FEC_PROC" the first identifier is only the qualifier, so the name
        // after the point is taken.
        if (has(k + 3) && at(k + 2).text == "." && at(k + 3).kind == SqlTokenKind::Identifier)
            return at(k + 3).text;
        return at(k + 1).text;
    }

    // A date written without quotes reads as divisions ("05/03/2024"): five
    // adjacent tokens, numbers between date separators.
    bool isWrittenDate(std::size_t k) const {
        // Five solid tokens lie side by side only if their indexes in all_ differ by 4, so "05 /
        // 03 / 2024", with blanks, remains a division.
        if (!has(k + 4) || solid_[k + 4] != solid_[k] + 4) return false;
        const std::string_view separator(&dates_.DateSeparator, 1);
        for (std::size_t i = k; i <= k + 4; i += 2) {
            if (at(i).kind != SqlTokenKind::Number) return false;
        }
        return at(k + 1).text == separator && at(k + 3).text == separator;
    }

    // Replaces the date that starts at token k by its day number; returns the
    // index of the date's last token (k when there is no date there).
    std::size_t replaceLiteral(std::size_t k) {
        if (!has(k)) return k;
        if (at(k).kind == SqlTokenKind::Text) {
            // A text that is no date yields nothing here, which leaves the token as written.
            replacement_[solid_[k]] = literalOf(unquote(at(k).text), dates_, literal_);
            return k;
        }
        if (!isWrittenDate(k)) return k;
        std::string written;
        for (std::size_t i = k; i <= k + 4; ++i) written += at(i).text;
        const std::optional<std::string> days = literalOf(written, dates_, literal_);
        // Numbers that form no date, such as 45/03/2024, stay a division.
        if (!days) return k;
        // The first token takes the whole constant and the other four become empty. With
        // dd/mm/yyyy and day numbers, 05/03/2024 comes out as 45356.
        replacement_[solid_[k]] = days;
        for (std::size_t i = k + 1; i <= k + 4; ++i) replacement_[solid_[i]] = std::string();
        return k + 4;
    }

    void rewriteComparison(std::size_t k) {
        // Without a token on the left there is no column or date to look at, and k - 1 would wrap
        // round.
        if (k == 0) return;
        if (at(k - 1).kind == SqlTokenKind::Identifier && isDateColumn(at(k - 1).text)) replaceLiteral(k + 1);
        // This is the order 'date' op column. On this side only quoted dates are taken.
        if (at(k - 1).kind == SqlTokenKind::Text && isDateColumn(columnAfter(k)))
            replacement_[solid_[k - 1]] = literalOf(unquote(at(k - 1).text), dates_, literal_);
    }

    void rewriteBetween(std::size_t k) {
        // An unquoted date takes up five tokens, so AND is looked for after the last of them. If
        // the lower bound is a parameter, k + 1 comes back unchanged and the upper bound is still
        // rewritten.
        const std::size_t last = replaceLiteral(k + 1);
        if (has(last + 1) && isKeyword(at(last + 1), "AND")) replaceLiteral(last + 2);
    }

    // Members are initialised in the order of declaration: all_ must stay ahead of replacement_,
    // whose size is taken from it.
    std::vector<SqlToken> all_;
    std::vector<std::size_t> solid_;  // indexes of the tokens that are not blanks
    std::vector<std::optional<std::string>> replacement_;
    const std::set<std::string>& columns_;
    const TFormatSettings& dates_;
    const DateTimeLiteralWriter& literal_;
};

}  // namespace

std::string DayNumberLiteral(double days) {
    char buffer[32];
    // to_chars writes the shortest text that reads back as the same double, with a point in any
    // locale: 45356.5 gives "45356.5". Such a text has at most 24 characters, so the buffer
    // suffices.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, days);
    return std::string(buffer, result.ptr);
}

SqlDialectRewriter::SqlDialectRewriter(const std::set<std::string>& dateTimeColumns, const TFormatSettings& dates,
                                       DateTimeLiteralWriter literal)
    : dates_(dates), literal_(std::move(literal)) {
    // isDateColumn looks names up in upper case, so they must be stored that way.
    for (const std::string& column : dateTimeColumns) columns_.insert(UpperCase(column));
}

std::string SqlDialectRewriter::Rewrite(std::string_view sql) const {
    // The pass is a temporary that ends with this call, so its references to the members and to
    // sql stay valid throughout.
    return DialectPass(TokenizeSql(sql), columns_, dates_, literal_).Run();
}
