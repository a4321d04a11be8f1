/*
 * Keeps the columns of a grid and works out what a column shows when a setting was not given.
 * Caption, colour and width each carry a flag that tells an assigned value from a default, and the
 * defaults are computed on request from the field, the grid and its fonts. Fields are found by
 * name through the grid's dataset. Most setters report back to the grid, which then redraws its
 * columns.
 */
#include "platform/dbctrls/DBGridColumns.h"

#include <algorithm>
#include <cmath>

#include "platform/db/DataSet.h"
#include "platform/dbctrls/DBGrid.h"
#include "platform/rtl/SysUtils.h"

std::string TColumnTitle::Caption() const {
    // The flag, not the text, decides, so a caption set to "" stays empty instead of falling back
    // to the field's label.
    if (captionSet_) return caption_;
    const TField* field = column_.Field();
    return field ? field->DisplayLabel() : column_.FieldName();
}

void TColumnTitle::SetCaption(const std::string& caption) {
    caption_ = caption;
    captionSet_ = true;
    column_.Grid().LayoutChanged();
}

TColumn::TColumn(TCollection& collection) : TCollectionItem(collection), title_(*this) {}

TDBGrid& TColumn::Grid() const {
    // The cast is unchecked: a TColumn may belong to a TDBGridColumns and to no other collection.
    return static_cast<TDBGridColumns&>(Collection()).Grid();
}

void TColumn::changed() {
    Grid().LayoutChanged();
}

void TColumn::SetFieldName(const std::string& fieldName) {
    fieldName_ = fieldName;
    changed();
}

TField* TColumn::Field() const {
    const TDataSet* dataSet = Grid().DataSet();
    if (!dataSet || !dataSet->Active() || fieldName_.empty()) return nullptr;
    // Looked up on each call and not stored, so no pointer to a field outlives the dataset's being
    // closed.
    return dataSet->FindField(fieldName_);
}

void TColumn::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    changed();
}

TColor TColumn::Color() const {
    return colorSet_ ? color_ : Grid().Color();
}

void TColumn::SetColor(TColor color) {
    color_ = color;
    colorSet_ = true;
    changed();
}

void TColumn::SetWidth(int width) {
    width_ = width;
    widthSet_ = true;
    changed();
}

namespace {

constexpr int kWidthWithoutField = 64;
constexpr int kCellMargins = 4;
// The free sans faces that draw the resources' fonts (Liberation Sans for
// MS Sans Serif and Arial) have digits 1139/2048 of the em wide.
constexpr double kDigitEm = 1139.0 / 2048.0;

int digitWidth(const TFont& font) {
    // Points to pixels at 96 dpi, then to digits: size 8 is 10.67 pixels, times 0.556 gives 5.93,
    // rounded to 6.
    return static_cast<int>(std::lround(font.Size() * 96.0 / 72.0 * kDigitEm));
}

}  // namespace

int TColumn::DefaultWidth() const {
    const TField* field = Field();
    if (!field) return kWidthWithoutField;
    const int fieldWidth = field->DisplayWidth() * digitWidth(Grid().Font()) + kCellMargins;
    const int titleWidth =
        CodePointLength(title_.Caption()) * digitWidth(Grid().TitleFont()) + kCellMargins;
    // With digits of 6 pixels in both fonts, a DisplayWidth of 10 needs 64 and a title of 12
    // characters 76, so the column is 76 wide.
    return std::max(fieldWidth, titleWidth);
}

void TColumn::SetVisible(bool visible) {
    visible_ = visible;
    changed();
}

std::unique_ptr<TCollectionItem> TDBGridColumns::CreateItem() {
    if (!rebuilding_) customized_ = true;
    return std::make_unique<TColumn>(*this);
}

void TDBGridColumns::RebuildDefault() {
    // Has to be set before the first Add: CreateItem would otherwise mark these columns as
    // customised, and the grid would keep them for the next dataset.
    rebuilding_ = true;
    Clear();
    if (const TDataSet* dataSet = grid_.DataSet()) {
        for (int index = 0; index < dataSet->FieldCount(); ++index) {
            const TField* field = dataSet->Fields(index);
            if (field->Visible()) Add()->SetFieldName(field->FieldName());
        }
    }
    rebuilding_ = false;
}

int TDBGridColumns::IndexOfField(const std::string& fieldName) const {
    for (int index = 0; index < Count(); ++index)
        if (SameText(Items(index)->FieldName(), fieldName)) return index;
    return -1;
}
