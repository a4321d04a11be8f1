/*
 * Lays the text objects of a prepared report out on one spreadsheet sheet; lines and pictures are
 * left out. SheetGrid stacks the pages below one another and turns the edges of the objects into
 * rows and columns; SheetWriter then sizes these, fills the cells and sets page breaks and
 * repeated headings. FormatCache and Occupancy serve the writer, the first to share cell formats,
 * the second to keep cells from being used twice. The grid points into the report, which must
 * outlive it.
 */
#include "platform/report/ReportXlsExport.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "platform/report/ReportExpression.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/win/ReplacedFile.h"
#include "platform/xlsx/XlsxWorkbook.h"

namespace {

constexpr double kMillimetresPerCharacter = 1.9;  // a spreadsheet column width unit
constexpr double kPointsPerMillimetre = 72 / 25.4;

// An object with its place on the sheet's grid.
struct Placed {
    const PreparedObject* object;
    double top, bottom;  // millimetres from the top of the first page
    lxw_row_t firstRow = 0, lastRow = 0;
    lxw_col_t firstColumn = 0, lastColumn = 0;
};

// Sorted distinct edges, close ones (within 0.05 mm) taken as one.
std::vector<double> edgesOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::vector<double> edges;
    // Each value is compared with the last edge kept, not the last value seen, so close values
    // cannot chain: 10.00, 10.04 and 10.08 give the edges 10.00 and 10.08.
    for (double value : values)
        if (edges.empty() || value - edges.back() > 0.05) edges.push_back(value);
    return edges;
}

std::size_t edgeIndex(const std::vector<double>& edges, double value) {
    // The search starts 0.05 lower because a value may have been taken into an edge just below it:
    // 10.04 looks from 9.99 and finds the edge 10.00. A value beyond the last edge gives
    // edges.size().
    auto found = std::lower_bound(edges.begin(), edges.end(), value - 0.05);
    return static_cast<std::size_t>(found - edges.begin());
}

// The grid of the sheet: row and column edges from the objects' edges.
class SheetGrid {
public:
    SheetGrid(const PreparedReport& report, bool skipPageBands, bool emptyLines) {
        // Where the current page begins on the sheet: with pages 297 mm high, an object 20 mm down
        // the second page lies at 317.
        double offset = 0;
        for (const PreparedPage& page : report.pages) {
            for (const PreparedObject& object : page.objects)
                if (object.kind == PreparedObject::Kind::Text && !(skipPageBands && object.pageBand))
                    placed_.push_back({&object, offset + object.top, offset + object.top + object.height});
            pageStarts_.push_back(offset);
            offset += page.height;
        }
        std::vector<double> xs, ys;
        for (const Placed& item : placed_) {
            xs.insert(xs.end(), {item.object->left, item.object->left + item.object->width});
            // Without emptyLines, boxes without text add no row edges, so they make no rows of
            // their own; their sides still count as column edges.
            if (emptyLines || !item.object->text.empty()) ys.insert(ys.end(), {item.top, item.bottom});
        }
        xs_ = edgesOf(xs);
        ys_ = edgesOf(ys);
        for (Placed& item : placed_) locate(item);
    }

    const std::vector<Placed>& Objects() const { return placed_; }
    std::size_t Rows() const { return ys_.empty() ? 0 : ys_.size() - 1; }
    std::size_t Columns() const { return xs_.empty() ? 0 : xs_.size() - 1; }
    double RowHeight(std::size_t row) const { return ys_[row + 1] - ys_[row]; }
    double ColumnWidth(std::size_t column) const { return xs_[column + 1] - xs_[column]; }
    // The first row of each page after the first.
    std::vector<lxw_row_t> PageBreakRows() const {
        std::vector<lxw_row_t> rows;
        for (std::size_t page = 1; page < pageStarts_.size(); ++page) {
            // A page start need not be an edge itself, so this takes the first edge from it on.
            // With a text ending at 280, the next starting at 307 and a page starting at 297, the
            // break falls above the row that starts at 307.
            const std::size_t row = edgeIndex(ys_, pageStarts_[page]);
            if (row > 0 && row < Rows()) rows.push_back(static_cast<lxw_row_t>(row));
        }
        return rows;
    }

private:
    void locate(Placed& item) const {
        // An empty box below the last row edge, possible when such boxes add no edges, is put in
        // the last row.
        const std::size_t firstRow = std::min(edgeIndex(ys_, item.top), std::max<std::size_t>(Rows(), 1) - 1);
        const std::size_t endRow = std::max(edgeIndex(ys_, item.bottom), firstRow + 1);
        const std::size_t firstColumn = edgeIndex(xs_, item.object->left);
        const std::size_t endColumn = std::max(edgeIndex(xs_, item.object->left + item.object->width), firstColumn + 1);
        item.firstRow = static_cast<lxw_row_t>(firstRow);
        item.lastRow = static_cast<lxw_row_t>(endRow - 1);
        item.firstColumn = static_cast<lxw_col_t>(firstColumn);
        item.lastColumn = static_cast<lxw_col_t>(endColumn - 1);
    }

    std::vector<Placed> placed_;
    std::vector<double> pageStarts_;
    std::vector<double> xs_, ys_;
};

// The spreadsheet number format of a Format pattern: "%2.2m" money with
// two decimals, "%.2n" thousands and two decimals, "%.2f" two decimals.
std::string numberFormat(const std::string& displayFormat) {
    // "%2.2m" gives 2 from the characters after the dot, as atoi stops at the `m`, so the number
    // is #,##0.00; "%.0n" gives #,##0 without a fraction. A pattern with no dot gets two decimals.
    int decimals = 2;
    if (auto dot = displayFormat.find('.'); dot != std::string::npos) decimals = std::atoi(displayFormat.c_str() + dot + 1);
    const std::string fraction = decimals > 0 ? "." + std::string(static_cast<std::size_t>(decimals), '0') : "";
    const std::string number = "#,##0" + fraction;
    if (displayFormat.find('n') != std::string::npos) return number;
    if (displayFormat.find('m') == std::string::npos) return "0" + fraction;
    const std::string& symbol = FormatSettings().CurrencyString;
    // The symbol is quoted so the spreadsheet shows it as it is instead of reading its letters as
    // format codes. With "$", 1 puts it after the number, 2 before it with a space, 3 after it
    // with a space, and other values directly before it.
    switch (FormatSettings().CurrencyFormat) {
        case 1: return number + "\"" + symbol + "\"";
        case 2: return "\"" + symbol + " \"" + number;
        case 3: return number + "\" " + symbol + "\"";
        default: return "\"" + symbol + "\"" + number;
    }
}

// How a text goes into its cell: numbers shown through a display format
// (the sums) as numbers in that format, dates as dates in the short date
// format, everything else (codes among them) as the text shown.
struct CellKind {
    bool number = false;
    std::string format;
};

CellKind cellKindOf(const PreparedObject& object, bool asText, std::map<std::string, std::string>& numberFormats) {
    // The order decides: AsText or a missing value makes the cell text, a date is then taken
    // whether or not it has a display format, and a number without one stays text, so that a code
    // keeps the form it has on the page.
    if (asText || !object.number) return {};
    if (object.value == PreparedObject::Value::Date) return {true, FormatSettings().ShortDateFormat};
    if (object.displayFormat.empty()) return {};
    auto found = numberFormats.find(object.displayFormat);
    if (found == numberFormats.end())
        found = numberFormats.emplace(object.displayFormat, numberFormat(object.displayFormat)).first;
    return {true, found->second};
}

// BGR colour of the platform to the spreadsheet's RGB.
lxw_color_t rgbOf(TColor color) {
    // 0x00FF8000 becomes 0x0080FF: the outer bytes change places and the green one stays.
    const auto value = static_cast<std::uint32_t>(color);
    return ((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF);
}

// One spreadsheet format per distinct look.
class FormatCache {
public:
    FormatCache(XlsxWorkbook& workbook, bool background) : workbook_(workbook), background_(background) {}

    lxw_format* For(const PreparedObject& object, const std::string& numbers) {
        // With the background off, objects that differ only in fill get the same key and share a
        // format.
        const TColor fill = background_ ? object.fill : clNone;
        // The key must hold everything make() reads. A property set there but missing here would
        // give an object the look of the first one that matched in the rest.
        auto key = std::make_tuple(object.font.name, object.font.size, object.font.bold, object.font.italic, object.font.underline,
                                   static_cast<int>(object.align), fill, frameBits(object.frame), numbers,
                                   object.text.find('\n') != std::string::npos);
        auto found = formats_.find(key);
        if (found != formats_.end()) return found->second;
        return formats_[key] = make(object, fill, numbers);
    }

private:
    lxw_format* make(const PreparedObject& object, TColor fill, const std::string& numbers) {
        lxw_format* format = workbook_.AddFormat();
        format_set_font_name(format, object.font.name.c_str());
        format_set_font_size(format, object.font.size);
        if (object.font.bold) format_set_bold(format);
        if (object.font.italic) format_set_italic(format);
        if (object.font.underline) format_set_underline(format, LXW_UNDERLINE_SINGLE);
        format_set_align(format, alignment(object.align));
        // Adds to the line above: the library keeps horizontal and vertical alignment apart, so
        // neither call undoes the other.
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        if (fill != clNone) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, rgbOf(fill));
        }
        if (object.frame.count(TFrameLine::ftLeft)) format_set_left(format, LXW_BORDER_THIN);
        if (object.frame.count(TFrameLine::ftRight)) format_set_right(format, LXW_BORDER_THIN);
        if (object.frame.count(TFrameLine::ftTop)) format_set_top(format, LXW_BORDER_THIN);
        if (object.frame.count(TFrameLine::ftBottom)) format_set_bottom(format, LXW_BORDER_THIN);
        if (!numbers.empty()) format_set_num_format(format, numbers.c_str());
        if (object.text.find('\n') != std::string::npos) format_set_text_wrap(format);
        return format;
    }

    static std::uint8_t alignment(THAlign align) {
        switch (align) {
            case THAlign::haRight: return LXW_ALIGN_RIGHT;
            case THAlign::haCenter: return LXW_ALIGN_CENTER;
            case THAlign::haBlock: return LXW_ALIGN_JUSTIFY;
            default: return LXW_ALIGN_LEFT;
        }
    }

    static unsigned frameBits(const TFrameLines& frame) {
        unsigned bits = 0;
        // One bit per side, whatever the order: sides numbered 0 and 2 give 1 + 4 = 5.
        for (TFrameLine line : frame) bits |= 1u << static_cast<unsigned>(line);
        return bits;
    }

    using Key = std::tuple<std::string, double, bool, bool, bool, int, TColor, unsigned, std::string, bool>;
    XlsxWorkbook& workbook_;
    bool background_;
    std::map<Key, lxw_format*> formats_;
};

// Tracks the cells taken, so merged ranges never overlap.
class Occupancy {
public:
    Occupancy(std::size_t rows, std::size_t columns) : columns_(columns), taken_(rows * columns, false) {}

    bool Free(const Placed& item) const {
        for (lxw_row_t row = item.firstRow; row <= item.lastRow; ++row)
            for (lxw_col_t column = item.firstColumn; column <= item.lastColumn; ++column)
                if (taken_[index(row, column)]) return false;
        return true;
    }
    bool Free(lxw_row_t row, lxw_col_t column) const { return !taken_[index(row, column)]; }
    void Take(lxw_row_t firstRow, lxw_row_t lastRow, lxw_col_t firstColumn, lxw_col_t lastColumn) {
        for (lxw_row_t row = firstRow; row <= lastRow; ++row)
            for (lxw_col_t column = firstColumn; column <= lastColumn; ++column) taken_[index(row, column)] = true;
    }

private:
    std::size_t index(lxw_row_t row, lxw_col_t column) const { return row * columns_ + column; }
    std::size_t columns_;
    std::vector<bool> taken_;
};

class SheetWriter {
public:
    SheetWriter(XlsxWorkbook& workbook, const TReportXLSExport& filter)
        : filter_(filter), sheet_(workbook.AddSheet("Sheet1")), formats_(workbook, filter.Background()) {}

    void Write(const SheetGrid& grid) {
        // 19 mm make a column 10 characters wide; in the row loop that follows, 10 mm make about
        // 28.3 points.
        for (std::size_t column = 0; column < grid.Columns(); ++column)
            check(worksheet_set_column(sheet_, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column),
                                       grid.ColumnWidth(column) / kMillimetresPerCharacter, nullptr));
        for (std::size_t row = 0; row < grid.Rows(); ++row)
            check(worksheet_set_row(sheet_, static_cast<lxw_row_t>(row), grid.RowHeight(row) * kPointsPerMillimetre, nullptr));
        Occupancy occupancy(grid.Rows(), grid.Columns());
        // Texts first, so that empty boxes behind them only fill what stays free.
        for (bool withText : {true, false})
            for (const Placed& item : grid.Objects())
                if (item.object->text.empty() != withText) writeCell(item, occupancy);
        if (filter_.PageBreaks()) setPageBreaks(grid.PageBreakRows());
        repeatHeadings(grid);
    }

private:
    void writeCell(const Placed& item, Occupancy& occupancy) {
        // An object whose first cell is taken is not written at all; the earlier one keeps the
        // cell.
        if (!occupancy.Free(item.firstRow, item.firstColumn)) return;
        const PreparedObject& object = *item.object;
        const CellKind kind = cellKindOf(object, filter_.AsText(), numberFormats_);
        lxw_format* format = formats_.For(object, kind.format);
        const bool spans = item.lastRow > item.firstRow || item.lastColumn > item.firstColumn;
        // Merged ranges must not overlap in a spreadsheet file. When part of the range is taken,
        // the object goes into its first cell alone and leaves the rest to others.
        if (spans && occupancy.Free(item)) {
            check(worksheet_merge_range(sheet_, item.firstRow, item.firstColumn, item.lastRow, item.lastColumn, "", format));
            occupancy.Take(item.firstRow, item.lastRow, item.firstColumn, item.lastColumn);
        } else {
            occupancy.Take(item.firstRow, item.firstRow, item.firstColumn, item.firstColumn);
        }
        // After a merge, which wrote an empty string with the format, the value goes over it in
        // the first cell. kind.number is true only when object.number holds a value, which the
        // dereference relies on. An empty box of one cell is written blank to show its fill and
        // frame.
        if (kind.number) check(worksheet_write_number(sheet_, item.firstRow, item.firstColumn, *object.number, format));
        else if (!object.text.empty())
            check(worksheet_write_string(sheet_, item.firstRow, item.firstColumn, object.text.c_str(), format));
        else if (!spans) check(worksheet_write_blank(sheet_, item.firstRow, item.firstColumn, format));
    }

    // The rows of the first table's column headings print on every page of the sheet.
    void repeatHeadings(const SheetGrid& grid) {
        std::optional<lxw_row_t> first, last;
        for (const Placed& item : grid.Objects()) {
            if (!item.object->heading) continue;
            // Headings in rows 3, 4 and 5 join into one block; a next heading at row 40 is past 5
            // + 1, so the search ends and rows 3 to 5 repeat.
            if (first && item.firstRow > *last + 1) break;
            first = std::min(first.value_or(item.firstRow), item.firstRow);
            last = std::max(last.value_or(item.lastRow), item.lastRow);
        }
        if (first) check(worksheet_repeat_rows(sheet_, *first, *last));
    }

    // Takes the list by copy to add the closing 0 the library looks for. This is also why
    // PageBreakRows must not return row 0: it would end the list early.
    void setPageBreaks(std::vector<lxw_row_t> rows) {
        if (rows.empty()) return;
        rows.push_back(0);  // the list's end
        check(worksheet_set_h_pagebreaks(sheet_, rows.data()));
    }

    static void check(lxw_error error) { XlsxWorkbook::Check(error); }

    const TReportXLSExport& filter_;
    lxw_worksheet* sheet_;
    FormatCache formats_;
    std::map<std::string, std::string> numberFormats_;  // by display format
};

}  // namespace

void TReportXLSExport::Write(const std::filesystem::path& file, const PreparedReport& report) {
    const SheetGrid grid(report, dataOnly_ || suppressPageBands_, emptyLines_);
    WriteReplacing(file, [&](const std::filesystem::path& temporary) {
        XlsxWorkbook workbook(temporary);
        SheetWriter(workbook, *this).Write(grid);
        // The library writes the file when the workbook is closed, so this must happen before
        // WriteReplacing goes on to replace the old file.
        workbook.Close();
    });
}

void RegisterXlsExportClasses(ClassRegistry& registry) {
    registry.Register<TReportXLSExport, TReportExportFilter>("TReportXLSExport")
        .Property("AsText", &TReportXLSExport::SetAsText)
        .Property("Background", &TReportXLSExport::SetBackground)
        .Property("PageBreaks", &TReportXLSExport::SetPageBreaks)
        .Property("EmptyLines", &TReportXLSExport::SetEmptyLines)
        .Property("DataOnly", &TReportXLSExport::SetDataOnly)
        .Property("SuppressPageHeadersFooters", &TReportXLSExport::SetSuppressPageHeadersFooters);
}
