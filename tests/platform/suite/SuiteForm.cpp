/*
 * Loads a form from resource text given by the test and notes each handler call in `trace`, so a
 * test can see which event ran and for which component. The two dialog functions frame a test: one
 * empties the headless state before it, the other reports what was left over.
 */
#include "SuiteForm.h"

#include "platform/rtl/ClassRegistry.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/Resources.h"

TSuiteTestForm::TSuiteTestForm(TComponent* owner, std::string_view resource) : TForm(owner) {
    // The text has to be registered before ReadResources asks for it by the same name.
    RegisterResource("SuiteTest.dfm", resource.data(), resource.size());
    ReadResources({"SuiteTest.dfm"});
}

void TSuiteTestForm::PublishMethods(MethodTable& table) {
    // The keys added below are the names a resource may use, as in `OnClick = Click`.
    TForm::PublishMethods(table);
    table.Add("Click", this, &TSuiteTestForm::Click);
    table.Add("MouseDown", this, &TSuiteTestForm::MouseDown);
    table.Add("AssignSQL", this, &TSuiteTestForm::AssignSQL);
}

void TSuiteTestForm::Click(TObject* sender) {
    record("Click", sender);
}

void TSuiteTestForm::MouseDown(TObject* sender, TMouseButton, TShiftState, int, int) {
    record("MouseDown", sender);
}

void TSuiteTestForm::AssignSQL(TObject* sender) {
    record("AssignSQL", sender);
}

void TSuiteTestForm::record(const std::string& handler, TObject* sender) {
    // A null sender, or one that is not a component, is written as "?", giving "Click(?) ".
    auto* component = dynamic_cast<TComponent*>(sender);
    trace += handler + "(" + (component ? component->Name() : std::string("?")) + ") ";
}

void ResetDialogs() {
    Headless().Reset();
}

void CheckDialogs() {
    for (const ShownDialog& dialog : Headless().TakeUnexpected()) ADD_FAILURE() << dialog.Describe();
    EXPECT_EQ(Headless().PendingAnswers(), 0) << "answers were queued that no dialog took";
    Headless().Reset();
}
