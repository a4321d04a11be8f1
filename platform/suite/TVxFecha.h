#pragma once

#include <string>

#include "platform/db/DataSource.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Buttons.h"

class TField;

// The date button. Bound to a field (`DataSource` and `DatField`), its click
// offers the field's date (today when it is empty) and writes the chosen one
// into the field; while the dataset is neither edited nor inserted no date
// is asked. Unbound, it does the same with its own date text, written in
// the short date format. A disabled button ignores clicks.
//
// A press runs OnMouseDown first (MouseDown), then the click: the date
// choice through the interaction, then OnClick, also when the choice was
// cancelled.
class TVxFecha : public TSpeedButton {
public:
    explicit TVxFecha(TComponent* owner);

    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* source) { SetComponentReference(*this, dataSource_, source); }
    const std::string& DatField() const { return datField_; }
    void SetDatField(const std::string& fieldName) { datField_ = fieldName; }
    // The date text of an unbound button.
    const std::string& Fecha() const { return fecha_; }
    void SetFecha(const std::string& fecha) { fecha_ = fecha; }

    void Click() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    // The bound field, or null when the button holds its own date text.
    TField* boundField() const;
    double offeredDate(const TField* field) const;
    void takeDate(TField* field, double date);

    TDataSource* dataSource_ = nullptr;
    std::string datField_;
    std::string fecha_;
};
