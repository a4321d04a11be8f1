#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/db/DataSet.h"
#include "platform/vcl/Form.h"

// A form read from a resource text that the test gives. Its handlers
// record each call as "Handler(Sender) " in `trace`.
class TSuiteTestForm : public TForm {
public:
    TSuiteTestForm(TComponent* owner, std::string_view resource);

    void PublishMethods(MethodTable& table) override;
    void Click(TObject* sender);
    void MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void AssignSQL(TObject* sender);

    std::string trace;

private:
    void record(const std::string& handler, TObject* sender);
};

// A declared field of `dataSet`, owned by it.
template <class Field>
Field* AddTestField(TDataSet& dataSet, const std::string& name, int size = 0) {
    auto* field = new Field(&dataSet);
    field->SetFieldName(name);
    field->SetSize(size);
    field->SetDataSet(&dataSet);
    return field;
}

// No scripted answers and nothing shown yet.
void ResetDialogs();
// Fails on a dialog nobody expected or an answer nobody took.
void CheckDialogs();

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDialogs(); }
    void TearDown() override { CheckDialogs(); }
};
