#pragma once

#include <functional>
#include <string>

#include "platform/db/DataSource.h"
#include "platform/dbctrls/FieldDataLink.h"

class TComponent;

// What every control showing one field has: its data source, the field's
// name and the field itself, through a field data link. The control gives
// the link its way to show the field and to write its pending edit.
template <class Control>
class TDataFieldControl : public Control {
public:
    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source) {
        link_.SetDataSource(source);
        link_.Reset();
    }
    const std::string& DataField() const { return link_.FieldName(); }
    void SetDataField(const std::string& fieldName) { link_.SetFieldName(fieldName); }
    // The field shown; null without an open dataset or with an unknown name.
    TField* Field() const { return link_.Field(); }

protected:
    TDataFieldControl(TComponent* owner, std::function<void()> showField, std::function<void()> writeField)
        : Control(owner), link_(std::move(showField), std::move(writeField)) {}

    TFieldDataLink link_;
};
