#pragma once

#include "platform/rtl/Classes.h"
#include "platform/vcl/Form.h"

class TDataSet;

// The suite's group-update form. For now it provides the field structure
// the group update works on; the dialog that defines the changes comes
// with the group update itself.
class TFrmGnUpdate : public TForm {
public:
    explicit TFrmGnUpdate(TComponent* owner);

    // Replaces the lines of `list` by the structure of the dataset's data
    // fields, in field order, one line per field:
    //     NAME=TYPE,SIZE      e.g. COD_EMPO=ftSmallint,0   NRO_CONT=ftString,12
    // NAME is the field name (in upper case with `upperCaseNames`), TYPE the
    // field type's identifier as form resources write it, SIZE the field's
    // size in characters (0 for types without a size). Calculated and
    // lookup fields are left out: an update cannot write them. A dataset
    // without fields (or none) gives an empty list.
    void PLsGn_GenerarEstructura(const TDataSet* dataSet, TStringList& list, bool upperCaseNames);
};

// The package's instance, created for one call by its user.
extern TFrmGnUpdate* FrmGnUpdate;
