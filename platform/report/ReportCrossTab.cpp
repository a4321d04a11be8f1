/*
 * Builds a cross-tab in two passes. readRows first collects the distinct row and column keys and
 * the cell values, then each SlotList turns its keys into an ordered axis of data, subtotal and
 * grand total slots, and sumTotals adds every value under the prefixes those slots look up. The
 * heading and data rows are then built with column indexes in place of positions, and placeColumns
 * converts them to millimetres at the end. CrossTabBuilder holds the state of one run, so the
 * steps in Run must keep their order.
 */
#include "platform/report/ReportCrossTab.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/report/ReportDataSet.h"
#include "platform/report/ReportMetrics.h"
#include "platform/report/ReportText.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/PropertyKinds.h"

namespace {

using Key = std::vector<std::string>;

// A row or a column of the table: the values of one combination, the
// subtotal of a group (its prefix of values) or the grand total (no prefix).
struct Slot {
    // The kind decides text and colours; what a slot totals is decided by its prefix alone. With
    // two levels, {A, x} is data, {A} is the subtotal of A and {} is the grand total.
    enum class Kind { Data, Subtotal, Grand };
    Kind kind = Kind::Data;
    Key prefix;
};

// The length must not exceed the size of the key. Length 0 gives the empty key, which stands for
// the grand total.
Key prefixOf(const Key& key, std::size_t length) { return Key(key.begin(), key.begin() + static_cast<long>(length)); }

// True when both slots lie in the same group down to that many levels. A subtotal {A} shares
// length 1 with the data slot {A, x}, so the heading of A also covers its subtotal. The grand
// total has no values and shares no length above 0.
bool sharesPrefix(const Slot& slot, const Slot& other, std::size_t length) {
    return slot.prefix.size() >= length && other.prefix.size() >= length &&
           std::equal(slot.prefix.begin(), slot.prefix.begin() + static_cast<long>(length), other.prefix.begin());
}

// Levels are stored as text, one number per line. The set drops repeated lines, so a level listed
// twice is not totalled twice.
std::set<std::size_t> levelsOf(const TStringList& list) {
    std::set<std::size_t> levels;
    for (const std::string& line : list) levels.insert(static_cast<std::size_t>(StrToInt(Trim(line))));
    return levels;
}

// The slots of one axis in order: each group's members, then its subtotal
// when its level has one, and the grand total at the end.
class SlotList {
public:
    // The set hands over its keys unique and in ascending order, which emit relies on to find
    // groups as runs of neighbours. The order is that of texts, so "10" comes before "9".
    SlotList(const std::set<Key>& keys, std::size_t levels, std::set<std::size_t> subtotals)
        : keys_(keys.begin(), keys.end()), levels_(levels), subtotals_(std::move(subtotals)) {
        emit(0, keys_.size(), 0);
        // Added even when there are no keys, so an axis has at least this slot and a dataset
        // without rows still gives a grand total.
        slots_.push_back({Slot::Kind::Grand, {}});
    }

    const std::vector<Slot>& Slots() const { return slots_; }
    // The prefix lengths whose totals the table shows.
    std::vector<std::size_t> TotalLengths() const {
        // The full length serves the data slots and 0 the grand total. With three levels and a
        // subtotal at level 0 the result is 3, 0, 1.
        std::vector<std::size_t> lengths{levels_, 0};
        // The innermost level is left out because its length is already in the list; a repeated
        // length would make sumTotals add each value twice.
        for (std::size_t level : subtotals_)
            if (level + 1 < levels_) lengths.push_back(level + 1);
        return lengths;
    }

private:
    // Walks the keys from begin to end, which agree on all values before this level, and recurses
    // into each run sharing the value at this level. For the keys {A, x}, {A, y}, {B, x} with a
    // subtotal at level 0 the slots are Ax, Ay, total of A, Bx, total of B.
    void emit(std::size_t begin, std::size_t end, std::size_t level) {
        // Past the last level the range holds a single key, since the keys are unique and agree on
        // every value.
        if (level == levels_) {
            slots_.push_back({Slot::Kind::Data, keys_[begin]});
            return;
        }
        for (std::size_t group = begin; group < end;) {
            std::size_t next = group;
            while (next < end && keys_[next][level] == keys_[group][level]) ++next;
            // The members go in before the subtotal, so a total follows its group, and totals of
            // inner groups precede those of outer ones.
            emit(group, next, level + 1);
            if (level + 1 < levels_ && subtotals_.count(level))
                slots_.push_back({Slot::Kind::Subtotal, prefixOf(keys_[group], level + 1)});
            group = next;
        }
    }

    std::vector<Key> keys_;
    std::size_t levels_;
    std::set<std::size_t> subtotals_;
    std::vector<Slot> slots_;
};

const TFrameLines kAllSides{TFrameLine::ftLeft, TFrameLine::ftRight, TFrameLine::ftTop, TFrameLine::ftBottom};

// The frame of one piece of a cell spanning rows.
TFrameLines pieceFrame(bool first, bool last) {
    // The sides are drawn on every piece, while top and bottom appear only at the ends, so the
    // stacked pieces look like one tall cell. A cell of one row is both first and last and gets
    // all four.
    TFrameLines frame{TFrameLine::ftLeft, TFrameLine::ftRight};
    if (first) frame.insert(TFrameLine::ftTop);
    if (last) frame.insert(TFrameLine::ftBottom);
    return frame;
}

}  // namespace

// Works for one Run: keys, values and totals accumulate in the members and are not cleared.
class CrossTabBuilder {
public:
    explicit CrossTabBuilder(const TReportCrossTab& crossTab) : tab_(crossTab) {}

    CrossTabLayout Run() {
        // Must come first, as both slot lists are made from the keys it collects.
        readRows();
        const SlotList rows(rowKeys_, tab_.rowFields_.Count(), levelsOf(tab_.rowSubtotalLevels_));
        const SlotList columns(columnKeys_, tab_.columnFields_.Count(), levelsOf(tab_.columnSubtotalLevels_));
        // Sums only the prefix lengths that have slots, so totals_ holds nothing the table would
        // not look up.
        sumTotals(rows.TotalLengths(), columns.TotalLengths());
        // Needed before any row is built: the corner row already spans the number of column slots.
        rowSlots_ = rows.Slots();
        columnSlots_ = columns.Slots();

        CrossTabLayout layout;
        layout.rowHeight = ReportMetrics::LineHeight(PreparedFontOf(tab_.font_));
        layout.rows.push_back(cornerRow());
        for (std::size_t level = 0; level < static_cast<std::size_t>(tab_.columnFields_.Count()); ++level)
            layout.rows.push_back(columnHeadingRow(level));
        // Counted after the corner row and one row per column field, so two column fields give 3.
        layout.headingRows = layout.rows.size();
        for (std::size_t row = 0; row < rowSlots_.size(); ++row) layout.rows.push_back(dataRow(row));
        // Has to be last, because a column's width depends on the texts of all rows.
        placeColumns(layout);
        return layout;
    }

private:
    void readRows() {
        TReportDBDataSet* source = tab_.dataSet_;
        if (!source) throw EReportError("The cross-tab " + tab_.Name() + " has no dataset");
        // Opened before the fields are looked up and the rows are walked; it raises when the
        // report dataset has no dataset behind it.
        source->Open();
        TDataSet& dataSet = *source->DataSet();
        std::vector<TField*> rowFields, columnFields;
        // Fields are resolved once, before the loop, so a wrong name raises even when the dataset
        // has no rows.
        for (const std::string& name : tab_.rowFields_) rowFields.push_back(&source->Field(name));
        for (const std::string& name : tab_.columnFields_) columnFields.push_back(&source->Field(name));
        TField& cell = source->Field(tab_.cellField_);
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            Key row = keyOf(rowFields), column = keyOf(columnFields);
            // The keys are recorded before the null check, so a combination whose cells are all
            // null still gets its row and column, with an empty cell where they cross.
            rowKeys_.insert(row);
            columnKeys_.insert(column);
            // The keys are moved only after the sets have taken their copies.
            if (!cell.IsNull()) cells_.push_back({std::move(row), std::move(column), cell.AsFloat()});
        }
    }

    static Key keyOf(const std::vector<TField*>& fields) {
        Key key;
        // Trimmed, so values that differ only in padding fall into the same group.
        for (const TField* field : fields) key.push_back(Trim(field->AsString()));
        return key;
    }

    // Adds each value to every pair of row and column prefixes. With row lengths 2, 0, 1 and
    // column lengths 1, 0, one value goes into six totals: its own cell, the subtotal and grand
    // total of its row axis, and the same three for the grand total column.
    void sumTotals(const std::vector<std::size_t>& rowLengths, const std::vector<std::size_t>& columnLengths) {
        for (const Cell& cell : cells_)
            for (std::size_t rowLength : rowLengths)
                for (std::size_t columnLength : columnLengths)
                    totals_[{prefixOf(cell.row, rowLength), prefixOf(cell.column, columnLength)}] += cell.value;
    }

    std::size_t headingColumns() const { return static_cast<std::size_t>(tab_.rowFields_.Count()); }
    std::size_t columnLevels() const { return static_cast<std::size_t>(tab_.columnFields_.Count()); }
    std::size_t tableColumns() const { return headingColumns() + columnSlots_.size(); }

    // Makes an unstyled cell, framed on all sides unless told otherwise. Its position is a table
    // column, where the row headings come first and column slot s follows at headingColumns() + s.
    CrossTabCell cell(std::size_t column, std::size_t span, std::string text, TFrameLines frame = kAllSides) {
        CrossTabCell made;
        made.text = std::move(text);
        made.frame = std::move(frame);
        // The column and its span stand in left and width until placeColumns.
        made.left = static_cast<double>(column);
        made.width = static_cast<double>(span);
        return made;
    }

    CrossTabCell styled(CrossTabCell made, bool bold, TColor fill) {
        made.bold = bold;
        made.fill = fill;
        return made;
    }

    std::vector<CrossTabCell> cornerRow() {
        // The left corner keeps the plain style; the right one covers all column slots, totals
        // included.
        return {cell(0, headingColumns(), tab_.cornerText_),
                styled(cell(headingColumns(), columnSlots_.size(), tab_.columnCornerText_), true, tab_.headingColor_)};
    }

    // Builds the heading row of one column level. Each group yields one cell as wide as its run of
    // slots, and a total yields one piece per row from the level where its own prefix ends down to
    // the last.
    std::vector<CrossTabCell> columnHeadingRow(std::size_t level) {
        std::vector<CrossTabCell> row;
        const bool first = level == 0, last = level + 1 == columnLevels();
        // The row titles stand in the first heading row and their cells run down through the
        // others, as empty pieces.
        for (std::size_t i = 0; i < headingColumns(); ++i)
            row.push_back(styled(cell(i, 1, first ? rowTitle(i) : "", pieceFrame(first, last)), true, tab_.headingColor_));
        for (std::size_t s = 0; s < columnSlots_.size(); ++s) {
            const Slot& slot = columnSlots_[s];
            const std::size_t column = headingColumns() + s;
            // The slot has a value at this level, so it belongs under a group heading. This
            // includes the subtotals of outer groups.
            if (slot.prefix.size() > level) {
                // An earlier slot of the same group has already made the heading that covers this
                // one.
                if (s > 0 && sharesPrefix(slot, columnSlots_[s - 1], level + 1)) continue;
                // Widens over the following slots of the group. If A has the members x and y and a
                // subtotal, its heading at level 0 spans 3.
                std::size_t span = 1;
                while (s + span < columnSlots_.size() && sharesPrefix(slot, columnSlots_[s + span], level + 1)) ++span;
                row.push_back(styled(cell(column, span, slot.prefix[level]), false,
                                     level == 0 ? tab_.headingColor_ : clNone));
                continue;
            }
            // The total's text goes in the first row below its group's headings. The grand total,
            // with an empty prefix, starts at level 0; the subtotal of a level 0 group starts at
            // level 1, under the group's heading.
            const bool ownFirst = slot.prefix.size() == level;
            row.push_back(totalStyle(slot.kind, cell(column, 1, ownFirst ? totalText(slot.kind, false) : "",
                                                      pieceFrame(ownFirst, last))));
        }
        return row;
    }

    // Titles may be fewer than the row fields; the rest are left empty.
    std::string rowTitle(std::size_t level) const {
        const int index = static_cast<int>(level);
        return index < tab_.rowTitles_.Count() ? tab_.rowTitles_.Strings(index) : std::string();
    }

    // Builds one table row: the headings from the slot's prefix, then a value for every column
    // slot. The neighbouring slots decide where a heading that spans rows begins and ends.
    std::vector<CrossTabCell> dataRow(std::size_t index) {
        std::vector<CrossTabCell> row;
        const Slot& slot = rowSlots_[index];
        for (std::size_t i = 0; i < headingColumns(); ++i) {
            // The prefix has run out, so this is a total row, and its text fills the remaining
            // heading columns. With three row fields the subtotal {A} puts its text at column 1
            // with span 2, and the grand total spans all 3.
            if (slot.prefix.size() <= i) {
                row.push_back(totalStyle(slot.kind, cell(i, headingColumns() - i, totalText(slot.kind, true))));
                break;
            }
            // Compares all values up to this level and not just this one, so x under A and x under
            // B stay separate headings.
            const bool first = index == 0 || !sharesPrefix(slot, rowSlots_[index - 1], i + 1);
            // A subtotal row still shares its group's prefix, so the group's frame closes below
            // the subtotal and not above it.
            const bool last = index + 1 == rowSlots_.size() || !sharesPrefix(slot, rowSlots_[index + 1], i + 1);
            row.push_back(styled(cell(i, 1, first ? slot.prefix[i] : "", pieceFrame(first, last)), false,
                                 i == 0 ? tab_.headingColor_ : clNone));
        }
        for (std::size_t s = 0; s < columnSlots_.size(); ++s) row.push_back(valueCell(slot, s));
        return row;
    }

    CrossTabCell valueCell(const Slot& rowSlot, std::size_t s) {
        const Slot& columnSlot = columnSlots_[s];
        CrossTabCell made = cell(headingColumns() + s, 1, "");
        made.align = THAlign::haRight;
        // A combination without values has no total, so its cell stays empty and its number unset.
        // Values that add up to zero do have one and are shown through the cell format.
        if (auto found = totals_.find({rowSlot.prefix, columnSlot.prefix}); found != totals_.end()) {
            made.number = found->second;
            made.text = ReportValueText(Variant(found->second), tab_.cellFormat_);
        }
        // Where totals cross, the higher kind wins: a subtotal row meeting the grand total column
        // is styled as a grand total.
        const Slot::Kind kind = rowSlot.kind == Slot::Kind::Grand || columnSlot.kind == Slot::Kind::Grand
                                    ? Slot::Kind::Grand
                                    : (rowSlot.kind == Slot::Kind::Subtotal || columnSlot.kind == Slot::Kind::Subtotal
                                           ? Slot::Kind::Subtotal
                                           : Slot::Kind::Data);
        return totalStyle(kind, made);
    }

    std::string totalText(Slot::Kind kind, bool ofRow) const {
        // Both axes share one subtotal text, while the grand totals have a text each.
        if (kind == Slot::Kind::Subtotal) return tab_.subtotalText_;
        return ofRow ? tab_.rowGrandTotalText_ : tab_.columnGrandTotalText_;
    }

    CrossTabCell totalStyle(Slot::Kind kind, CrossTabCell made) const {
        // Data cells keep the style they came with.
        if (kind == Slot::Kind::Data) return made;
        made.bold = true;
        made.fill = kind == Slot::Kind::Grand ? tab_.grandTotalColor_ : tab_.subtotalColor_;
        return made;
    }

    // Turns column indexes into places: each column as wide as its widest single-column text.
    void placeColumns(CrossTabLayout& layout) const {
        PreparedFont font = PreparedFontOf(tab_.font_);
        // The width of "0000" is the minimum, so a column of empty or very short texts does not
        // collapse.
        std::vector<double> widths(tableColumns(), ReportMetrics::TextWidth("0000", font));
        for (const auto& row : layout.rows)
            for (const CrossTabCell& made : row)
                if (made.width == 1) {
                    // Here left still holds a column index and width a span, which is why this
                    // pass must finish before the one that overwrites them. Cells over several
                    // columns are not measured, so a long group heading does not widen the columns
                    // below it.
                    double& width = widths[static_cast<std::size_t>(made.left)];
                    // Bold text is measured in bold, as its width may differ from the plain
                    // font's.
                    font.bold = made.bold;
                    width = std::max(width, ReportMetrics::TextWidth(made.text, font));
                }
        // One entry more than there are columns, so the right edge of the last one can be looked
        // up. Widths 10, 12 and 8 give 0, 10, 22, 30, and a cell at column 1 with span 2 gets left
        // 10 and width 20.
        std::vector<double> lefts(tableColumns() + 1, 0);
        for (std::size_t i = 0; i < widths.size(); ++i) lefts[i + 1] = lefts[i] + widths[i];
        for (auto& row : layout.rows)
            for (CrossTabCell& made : row) {
                const auto column = static_cast<std::size_t>(made.left);
                const auto span = static_cast<std::size_t>(made.width);
                made.left = lefts[column];
                made.width = lefts[column + span] - lefts[column];
            }
    }

    struct Cell {
        Key row, column;
        double value;
    };

    // Held by reference, so the cross-tab must outlive the builder and stay unchanged while it
    // runs.
    const TReportCrossTab& tab_;
    std::set<Key> rowKeys_, columnKeys_;
    // The non-null values, one per dataset row, kept until the slot lists give the prefixes to sum
    // them by.
    std::vector<Cell> cells_;
    // Sums by row prefix and column prefix; an empty prefix stands for the whole axis.
    std::map<std::pair<Key, Key>, double> totals_;
    std::vector<Slot> rowSlots_, columnSlots_;
};

TReportCrossTab::TReportCrossTab(TComponent* owner) : TReportView(owner) {
    font_.SetName("Arial");
    font_.SetSize(6);
    font_.SetColor(clBlack);
}

void TReportCrossTab::SetDataSet(TReportDBDataSet* dataSet) { SetComponentReference(*this, dataSet_, dataSet); }

// Lets go of the dataset when it is freed, so that Build raises its own error and does not follow
// a dangling pointer.
void TReportCrossTab::Notification(TComponent* component, TOperation operation) {
    TReportView::Notification(component, operation);
    ClearIfFreed(dataSet_, component, operation);
}

// A new builder for each call, so totals from an earlier build do not carry over.
CrossTabLayout TReportCrossTab::Build() const { return CrossTabBuilder(*this).Run(); }

void RegisterCrossTabClasses(ClassRegistry& registry) {
    ClassInfo& info = registry.Register<TReportCrossTab, TReportView>("TReportCrossTab");
    // The cast on Font picks the overload that returns a modifiable font, since the name alone
    // would be ambiguous.
    info.Reference("DataSet", &TReportCrossTab::SetDataSet)
        .Property("CellField", &TReportCrossTab::SetCellField)
        .Property("CellFormat", &TReportCrossTab::SetCellFormat)
        .Property("CornerText", &TReportCrossTab::SetCornerText)
        .Property("ColumnCornerText", &TReportCrossTab::SetColumnCornerText)
        .Property("SubtotalText", &TReportCrossTab::SetSubtotalText)
        .Property("RowGrandTotalText", &TReportCrossTab::SetRowGrandTotalText)
        .Property("ColumnGrandTotalText", &TReportCrossTab::SetColumnGrandTotalText)
        .SubObject("Font", static_cast<TFont& (TReportCrossTab::*)()>(&TReportCrossTab::Font));
    StringsProperty(info, "RowFields", &TReportCrossTab::RowFields);
    StringsProperty(info, "ColumnFields", &TReportCrossTab::ColumnFields);
    StringsProperty(info, "RowTitles", &TReportCrossTab::RowTitles);
    // The levels are registered as lists of strings and become numbers only during a build, in
    // levelsOf.
    StringsProperty(info, "RowSubtotalLevels", &TReportCrossTab::RowSubtotalLevels);
    StringsProperty(info, "ColumnSubtotalLevels", &TReportCrossTab::ColumnSubtotalLevels);
    ColorProperty(info, "SubtotalColor", &TReportCrossTab::SetSubtotalColor);
    ColorProperty(info, "GrandTotalColor", &TReportCrossTab::SetGrandTotalColor);
    ColorProperty(info, "HeadingColor", &TReportCrossTab::SetHeadingColor);
}
