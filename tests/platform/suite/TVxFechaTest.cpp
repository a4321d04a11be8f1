/*
 * Checks a date button in its two uses: bound to a dataset field, where it writes the chosen date,
 * and unbound, where it keeps the date as text. The date dialog is answered from a queue, so an
 * answer has to be placed before the click that asks for it. The test form records the events,
 * which shows their order and which clicks were ignored.
 */
#include "platform/suite/TVxFecha.h"

#include <gtest/gtest.h>

#include "SuiteForm.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/FieldKinds.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/HeadlessInteraction.h"

namespace {

constexpr std::string_view kResource = R"(object Form: TSuiteTestForm
  object Cds: TClientDataSet
  end
  object dtsFrm: TDataSource
    DataSet = Cds
  end
  object VxFecProc: TVxFecha
    Flat = True
    NumGlyphs = 2
    DataSource = dtsFrm
    DatField = 'FEC_PROC'
    OnClick = Click
  end
  object VxFecInic: TVxFecha
    OnClick = Click
    OnMouseDown = MouseDown
  end
end
)";

class TVxFechaTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        form = new TSuiteTestForm(&root, kResource);
        auto* cds = FindComponentAs<TClientDataSet>(*form, "Cds");
        // The field has to exist before CreateDataSet, which builds the structure of the dataset
        // from its fields.
        field = AddTestField<TDateTimeField>(*cds, "FEC_PROC");
        cds->CreateDataSet();
    }

    TComponent root{nullptr};
    TSuiteTestForm* form = nullptr;
    TDateTimeField* field = nullptr;
    // Day and month differ, so a swapped order would show in the text 05/03/2024.
    const double chosen = EncodeDate(2024, 3, 5);
};

TEST_F(TVxFechaTest, WritesTheChosenDateIntoTheFieldOnlyWhileEditing) {
    auto* button = FindComponentAs<TVxFecha>(*form, "VxFecProc");
    button->Click();
    EXPECT_EQ(Headless().TakeShown().size(), 0u) << "a browsing dataset asks for no date";

    // Append puts the dataset into insert state, so the next click may ask for a date and write
    // it.
    field->DataSet()->Append();
    Headless().AnswerDate(chosen);
    button->Click();
    EXPECT_EQ(field->AsDateTime(), chosen);
    button->SetEnabled(false);
    button->Click();
    // Two of the three clicks are recorded: the one while browsing, which asked for no date but
    // still ran OnClick, and the one that wrote the date.
    EXPECT_EQ(form->trace, "Click(VxFecProc) Click(VxFecProc) ") << "a disabled button ignores the click";
}

TEST_F(TVxFechaTest, AnUnboundButtonKeepsTheDateAsTextAndRunsMouseDownBeforeTheChoiceAndClickAfter) {
    auto* button = FindComponentAs<TVxFecha>(*form, "VxFecInic");
    // Text that is no date is accepted here and does not stop the choice that follows.
    button->SetFecha("no es fecha");
    button->MouseDown(TMouseButton::mbLeft, 0, 1, 1);
    Headless().AnswerDate(chosen);
    button->Click();
    EXPECT_EQ(button->Fecha(), "05/03/2024");

    Headless().AnswerCancel();
    button->Click();
    EXPECT_EQ(button->Fecha(), "05/03/2024") << "a cancelled choice keeps the text";
    EXPECT_EQ(form->trace, "MouseDown(VxFecInic) Click(VxFecInic) Click(VxFecInic) ");
}

}  // namespace
