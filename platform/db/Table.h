#pragma once

#include "platform/db/DataSet.h"
#include "platform/db/DbMessages.h"

// A desktop-database table. This platform has no desktop database engine:
// a table can be placed in a resource and kept, and opening it raises
// EDatabaseError.
class TTable : public TDataSet {
public:
    explicit TTable(TComponent* owner) : TDataSet(owner) {}

protected:
    RowSet FetchRows() override { DatabaseError(DbMessages::NoDesktopEngine, {Name()}); }
};
