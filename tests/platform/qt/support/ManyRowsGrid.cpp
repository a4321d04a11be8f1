/*
 * Builds a shown form whose grid reads made-up rows from memory, so that a test can move through
 * many rows and count how often the calculated field is worked out. The grid reaches the rows
 * through the data source, and opening the dataset asks for them through FetchRows.
 */
#include "tests/platform/qt/support/ManyRowsGrid.h"

#include <string>

#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/FieldKinds.h"
#include "platform/dbctrls/DBGrid.h"
#include "platform/vcl/Form.h"

namespace {

const std::vector<FieldDescription> kColumns{{"CODIGO", TFieldType::ftInteger, 0, true},
                                             {"NOMBRE", TFieldType::ftString, 40, false},
                                             {"VALOR", TFieldType::ftFloat, 0, false}};

}  // namespace

class RowsInMemory : public TClientDataSet {
public:
    RowsInMemory(TComponent* owner, int rows) : TClientDataSet(owner), rows_(rows) {
        for (const FieldDescription& column : kColumns) CreateFieldFor(column, this)->SetDataSet(this);
    }

protected:
    RowSet FetchRows() override {
        RowSet set{kColumns, {}};
        set.rows.reserve(static_cast<std::size_t>(rows_));
        // Values stand in the order of kColumns: row 7 is 7, "Empleado 7", 1007.0.
        for (int i = 0; i < rows_; ++i)
            set.rows.push_back({Variant(i), Variant("Empleado " + std::to_string(i)), Variant(1000.0 + i)});
        return set;
    }

private:
    int rows_;
};

ManyRowsGrid::ManyRowsGrid(int rows)
    : form_(new TForm(nullptr)),
      rows_(new RowsInMemory(form_, rows)),
      source_(new TDataSource(form_)),
      grid_(new TDBGrid(form_)) {
    // This field is not in kColumns, so FetchRows gives no value for it; the handler below fills
    // it.
    auto* label = new TStringField(rows_);
    label->SetFieldName("ETIQUETA");
    label->SetSize(60);
    label->SetFieldKind(TFieldKind::fkCalculated);
    label->SetDataSet(rows_);
    rows_->SetOnCalcFields([this, label](TDataSet*) {
        ++calculations_;
        label->SetAsString("#" + rows_->FieldByName("CODIGO")->AsString());
    });
    source_->SetDataSet(rows_);
    form_->SetBounds(0, 0, 640, 420);
    grid_->SetBounds(0, 0, 640, 420);
    grid_->SetParent(form_);
    grid_->SetDataSource(source_);
    rows_->Open();
    form_->Show();
}

ManyRowsGrid::~ManyRowsGrid() {
    // The form owns the dataset, the source and the grid, so they go with it.
    form_->Free();
}

void ManyRowsGrid::GoTo(int row) {
    // Record numbers start at 1, so row 0 is record 1.
    rows_->SetRecNo(row + 1);
}
