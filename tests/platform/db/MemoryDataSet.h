#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/db/ClientDataSet.h"
#include "platform/db/DataLink.h"
#include "platform/db/FieldKinds.h"

// A client dataset over rows given by the test, standing in for a backend:
// it records the changes it receives and refuses them while `refuse` is set.
class MemoryDataSet : public TClientDataSet {
public:
    explicit MemoryDataSet(TComponent* owner = nullptr) : TClientDataSet(owner) {}

    RowSet source;
    std::vector<RowChange> received;
    bool refuse = false;

protected:
    RowSet FetchRows() override { return source; }
    void ApplyChange(const RowChange& change) override {
        if (refuse) throw EDatabaseError("refused by the server");
        received.push_back(change);
    }
};

// Three employees with a code, a fixed-width name and a salary.
inline RowSet EmployeeRows() {
    return RowSet{{{"CODE", TFieldType::ftInteger, 0, true},
                   {"NAME", TFieldType::ftFixedChar, 10, false},
                   {"SALARY", TFieldType::ftFloat, 0, false}},
                  {{Variant(1), Variant("Ana"), Variant(100.0)},
                   {Variant(2), Variant("Bruno"), Variant(200.0)},
                   {Variant(3), Variant("Carla"), Variant::Null()}}};
}

// Records every dataset event as "Name;" in one text.
inline void TraceDataSetEvents(TDataSet& dataSet, std::string& trace) {
    auto record = [&trace](const char* name) { return [&trace, name](TDataSet*) { trace += name; trace += ';'; }; };
    dataSet.SetBeforeOpen(record("BeforeOpen"));
    dataSet.SetAfterOpen(record("AfterOpen"));
    dataSet.SetBeforeClose(record("BeforeClose"));
    dataSet.SetAfterClose(record("AfterClose"));
    dataSet.SetBeforeInsert(record("BeforeInsert"));
    dataSet.SetAfterInsert(record("AfterInsert"));
    dataSet.SetBeforeEdit(record("BeforeEdit"));
    dataSet.SetAfterEdit(record("AfterEdit"));
    dataSet.SetBeforePost(record("BeforePost"));
    dataSet.SetAfterPost(record("AfterPost"));
    dataSet.SetBeforeCancel(record("BeforeCancel"));
    dataSet.SetAfterCancel(record("AfterCancel"));
    dataSet.SetBeforeDelete(record("BeforeDelete"));
    dataSet.SetAfterDelete(record("AfterDelete"));
    dataSet.SetBeforeScroll(record("BeforeScroll"));
    dataSet.SetAfterScroll(record("AfterScroll"));
    dataSet.SetOnNewRecord(record("NewRecord"));
}

// A data link that records what it is told.
class TraceLink : public TDataLink {
public:
    std::string trace;

protected:
    void ActiveChanged() override { trace += "Active;"; }
    void DataSetChanged() override { trace += "DataSet;"; }
    void RecordChanged(TField* field) override { trace += "Record(" + (field ? field->FieldName() : "") + ");"; }
    void EditingChanged() override { trace += "Editing;"; }
    void UpdateData() override { trace += "Update;"; }
};
