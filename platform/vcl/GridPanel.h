#pragma once

#include "platform/vcl/Collection.h"
#include "platform/vcl/Panels.h"

enum class TSizeStyle { ssAbsolute, ssPercent, ssAuto };

// A column or row of a grid panel: pixels (ssAbsolute) or a share of what
// the absolute ones leave (ssPercent; ssAuto counts as a share too).
class TCellItem : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    double Value() const { return value_; }
    void SetValue(double value) { value_ = value; }
    TSizeStyle SizeStyle() const { return sizeStyle_; }
    void SetSizeStyle(TSizeStyle style) { sizeStyle_ = style; }

private:
    double value_ = 0;
    TSizeStyle sizeStyle_ = TSizeStyle::ssPercent;
};

class TColumnItem : public TCellItem {
public:
    using TCellItem::TCellItem;
};

class TRowItem : public TCellItem {
public:
    using TCellItem::TCellItem;
};

class TGridPanel;

// The cell of one control of a grid panel.
class TControlItem : public TCollectionItem {
public:
    TControlItem(TCollection& collection);
    TControl* Control() const { return control_; }
    void SetControl(TControl* control);
    int Column() const { return column_; }
    void SetColumn(int column) { column_ = column; }
    int Row() const { return row_; }
    void SetRow(int row) { row_ = row; }
    int ColumnSpan() const { return columnSpan_; }
    void SetColumnSpan(int span) { columnSpan_ = span < 1 ? 1 : span; }
    int RowSpan() const { return rowSpan_; }
    void SetRowSpan(int span) { rowSpan_ = span < 1 ? 1 : span; }

private:
    friend class TGridPanel;
    TControl* control_ = nullptr;
    int column_ = 0;
    int row_ = 0;
    int columnSpan_ = 1;
    int rowSpan_ = 1;
};

class TControlCollection : public TItemCollection<TControlItem> {
public:
    explicit TControlCollection(TGridPanel& panel) : panel_(panel) {}
    TGridPanel& Panel() const { return panel_; }

private:
    TGridPanel& panel_;
};

// A panel whose controls fill the cells of a grid of columns and rows.
class TGridPanel : public TPanel {
public:
    explicit TGridPanel(TComponent* owner);

    TItemCollection<TColumnItem>& ColumnCollection() { return columns_; }
    TItemCollection<TRowItem>& RowCollection() { return rows_; }
    TControlCollection& ControlCollection() { return controls_; }
    // The cell's area in the panel.
    void CellRect(int column, int row, int columnSpan, int rowSpan, int& left, int& top, int& width,
                  int& height) const;
    void AlignControls() override;

protected:
    friend class TControlItem;
    void Notification(TComponent* component, TOperation operation) override;

private:
    TItemCollection<TColumnItem> columns_;
    TItemCollection<TRowItem> rows_;
    TControlCollection controls_;
};
