#pragma once

#include <string>

#include "platform/vcl/Collection.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/ControlView.h"

class TDBGrid;
class TField;
class TColumn;

// How a cell's editor offers a button: cbsEllipsis shows one whose click
// runs the grid's OnEditButtonClick; cbsAuto and cbsNone show none here
// (the automatic one belongs to pick lists, which these columns lack).
enum class TColumnButtonStyle { cbsAuto, cbsEllipsis, cbsNone };

// The title of a column: its caption, the field's display label unless set.
class TColumnTitle : public TPersistent {
public:
    explicit TColumnTitle(TColumn& column) : column_(column) {}
    std::string Caption() const;
    void SetCaption(const std::string& caption);

private:
    TColumn& column_;
    std::string caption_;
    bool captionSet_ = false;
};

// One column of a data grid, bound to a field of the grid's dataset by name.
class TColumn : public TCollectionItem {
public:
    explicit TColumn(TCollection& collection);

    TDBGrid& Grid() const;
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& fieldName);
    // The field of that name while the grid's dataset is open; null otherwise.
    TField* Field() const;
    TColumnTitle& Title() { return title_; }
    const TColumnTitle& Title() const { return title_; }
    // The column's own read-only setting; cells can also be read-only
    // through the grid, the field or the dataset.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // The grid's colour unless set for the column.
    TColor Color() const;
    void SetColor(TColor color);
    bool ColorAssigned() const { return colorSet_; }
    TColumnButtonStyle ButtonStyle() const { return buttonStyle_; }
    void SetButtonStyle(TColumnButtonStyle style) {
        if (ChangeValue(buttonStyle_, style)) changed();
    }
    // Pixels. Until set, as wide as the field's DisplayWidth in digits of
    // the grid's font and at least as its title, or 64 without a field.
    int Width() const { return widthSet_ ? width_ : DefaultWidth(); }
    void SetWidth(int width);
    int DefaultWidth() const;
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Object fields' sub-columns are shown expanded; kept for the resources.
    bool Expanded() const { return expanded_; }
    void SetExpanded(bool expanded) { expanded_ = expanded; }

private:
    void changed();

    std::string fieldName_;
    TColumnTitle title_;
    bool readOnly_ = false;
    TColor color_ = clWindow;
    bool colorSet_ = false;
    TColumnButtonStyle buttonStyle_ = TColumnButtonStyle::cbsAuto;
    int width_ = 0;
    bool widthSet_ = false;
    bool visible_ = true;
    bool expanded_ = true;
};

// The columns of one grid. Columns added by anyone but the grid itself
// (a resource, code) make the set customised: the grid then keeps it as
// given instead of showing one column per field.
class TDBGridColumns : public TItemCollection<TColumn> {
public:
    explicit TDBGridColumns(TDBGrid& grid) : grid_(grid) {}
    TDBGrid& Grid() const { return grid_; }
    bool Customized() const { return customized_; }
    // Replaces the columns by one per visible field of the grid's dataset.
    void RebuildDefault();
    // The index of the first column showing that field (without regard to
    // case); -1 when none does.
    int IndexOfField(const std::string& fieldName) const;

protected:
    std::unique_ptr<TCollectionItem> CreateItem() override;

private:
    TDBGrid& grid_;
    bool customized_ = false;
    bool rebuilding_ = false;
};
