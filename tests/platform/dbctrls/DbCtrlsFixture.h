#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/DataSource.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/Resources.h"
#include "tests/platform/db/MemoryDataSet.h"

// A form read from one resource whose root block is of this class.
class TResourceForm : public TForm {
public:
    TResourceForm(TComponent* owner, const std::string& resource) : TForm(owner) { ReadResources({resource}); }
};

// A shown form with the three employees of MemoryDataSet behind a data
// source; errors that reach the application are collected, not shown.
class DbCtrlsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Headless().Reset();
        Application()->SetOnException([this](TObject*, Exception& error) { errors.push_back(error.Message); });
        dataSet->source = EmployeeRows();
        source->SetDataSet(dataSet);
        form->SetBounds(0, 0, 400, 300);
        form->Show();
    }

    void TearDown() override {
        Application()->SetOnException(nullptr);
        EXPECT_TRUE(Headless().TakeUnexpected().empty());
    }

    // A control of class T placed on the form.
    template <class T>
    T* Place() {
        T* control = new T(form);
        control->SetParent(form);
        return control;
    }

    TField* Field(const std::string& name) const { return dataSet->FieldByName(name); }

    // Registers the resource text under that name and reads it into a new form.
    TForm* LoadForm(const std::string& name, std::string_view text) {
        RegisterResource(name, text.data(), text.size());
        return new TResourceForm(&owner, name);
    }

    TComponent owner{nullptr};
    TForm* form = new TForm(&owner);
    MemoryDataSet* dataSet = new MemoryDataSet(form);
    TDataSource* source = new TDataSource(form);
    std::vector<std::string> errors;
};
