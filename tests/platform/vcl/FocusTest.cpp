/*
 * Checks how the keyboard focus moves within a form: by SetFocus, by the Tab key and by
 * SelectNext, and what happens when leaving a control fails. The edits write their enter and exit
 * events into one trace string, so a test can compare the whole sequence at once. The active
 * control of the form is the state behind it all, and each walk starts from where the last move
 * left it.
 */
#include <gtest/gtest.h>

#include "VclTest.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Keys.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/UserInput.h"

namespace {

// An edit that writes its text into a field when the focus leaves it, as a
// data-aware edit does; the field refuses "bad".
class WritingEdit : public TEdit {
public:
    using TEdit::TEdit;
    std::string field;

protected:
    // The text is checked and written before the inherited call, which runs OnExit. If the check
    // throws, the field keeps its old value and OnExit does not run.
    void DoExit() override {
        if (Text() == "bad") throw Exception("refused");
        field = Text();
        TEdit::DoExit();
    }
};

// A form with two panels of edits, built by code:
//   first (tab order 0): a, b (not a tab stop), c
//   second (tab order 1): d, e (disabled)
class FocusTest : public VclTest {
protected:
    void SetUp() override {
        VclTest::SetUp();
        form.reset(new TForm(Application()));
        first = panel("first");
        second = panel("second");
        a = edit("a", first);
        b = edit("b", first);
        c = edit("c", first);
        d = edit("d", second);
        e = edit("e", second);
        // Both exceptions to the tab walk are set before the form is shown, since showing it
        // already picks the first control to focus.
        b->SetTabStop(false);
        e->SetEnabled(false);
        form->Show();
        // Showing the form focuses a and runs its enter event, so the trace is emptied to let each
        // test start from nothing.
        trace.clear();
    }

    TPanel* panel(const std::string& name) {
        auto* created = new TPanel(form.get());
        created->SetName(name);
        created->SetParent(form.get());
        return created;
    }

    TEdit* edit(const std::string& name, TPanel* parent) {
        auto* created = new TEdit(form.get());
        created->SetName(name);
        created->SetParent(parent);
        // The name is captured by value because the handlers run long after this call has
        // returned.
        created->SetOnEnter([this, name](TObject*) { trace += "enter " + name + ";"; });
        created->SetOnExit([this, name](TObject*) { trace += "exit " + name + ";"; });
        return created;
    }

    Owned<TForm> form;
    TPanel* first = nullptr;
    TPanel* second = nullptr;
    TEdit *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *e = nullptr;
    std::string trace;
};

TEST_F(FocusTest, ShowingTheFormFocusesTheFirstTabStop) {
    EXPECT_EQ(form->ActiveControl(), a);
    EXPECT_TRUE(a->Focused());
    EXPECT_EQ(Screen()->ActiveControl(), a);
}

TEST_F(FocusTest, MovingTheFocusRunsExitThenEnter) {
    c->SetFocus();
    d->SetFocus();
    // Each move finishes the exit of the old control before the enter of the new one.
    EXPECT_EQ(trace, "exit a;enter c;exit c;enter d;");
    EXPECT_EQ(form->ActiveControl(), d);
}

TEST_F(FocusTest, AnExitHandlerThatRaisesKeepsTheFocusWhereItPutItAndPropagates) {
    // This handler replaces the one that writes the trace, so a's exit no longer appears in it.
    a->SetOnExit([this](TObject*) {
        a->SetFocus();
        throw Exception("Formato de Fecha no Válido");
    });
    EXPECT_THROW(c->SetFocus(), Exception);
    EXPECT_EQ(form->ActiveControl(), a);

    a->SetOnExit([this](TObject*) {
        d->SetFocus();
        throw Exception("moved elsewhere");
    });
    EXPECT_THROW(c->SetFocus(), Exception);
    // The move to c is abandoned, but the one the handler made itself stands. Only d was entered,
    // and c never was.
    EXPECT_EQ(form->ActiveControl(), d);
    EXPECT_EQ(trace, "enter d;");
}

TEST_F(FocusTest, AnExitOverrideWritesAsTheFocusLeavesAndARefusalKeepsTheFocus) {
    auto* writing = new WritingEdit(form.get());
    writing->SetParent(first);
    writing->SetOnExit([this](TObject*) { trace += "exit writing;"; });
    writing->SetFocus();
    UserType(*writing, "ok");
    d->SetFocus();
    EXPECT_EQ(writing->field, "ok");

    writing->SetFocus();
    writing->SetText("bad");
    // The trace is emptied after the edit has the focus, so it covers only the refused move: no
    // exit event ran and d was not entered.
    trace.clear();
    EXPECT_THROW(d->SetFocus(), Exception);
    EXPECT_EQ(form->ActiveControl(), writing);
    EXPECT_EQ(writing->field, "ok");
    EXPECT_EQ(trace, "");
}

TEST_F(FocusTest, ControlsThatCannotTakeTheFocusRaise) {
    EXPECT_FALSE(e->CanFocus());
    EXPECT_THROW(e->SetFocus(), EInvalidOperation);
    // Hiding the panel is enough to bar the edit inside it, although the edit itself stays visible
    // and enabled.
    second->SetVisible(false);
    EXPECT_FALSE(d->CanFocus());
    EXPECT_THROW(d->SetFocus(), EInvalidOperation);
    EXPECT_EQ(form->ActiveControl(), a);
    // An edit without a parent belongs to no form that could give it the focus.
    TEdit orphan(nullptr);
    EXPECT_FALSE(orphan.CanFocus());
}

TEST_F(FocusTest, SelectNextWalksTabStopsOverNestedControlsAndWraps) {
    auto walk = [this](bool forward, int steps) {
        std::string names;
        for (int i = 0; i < steps; ++i) {
            form->SelectNext(form->ActiveControl(), forward, true);
            names += form->ActiveControl()->Name() + " ";
        }
        return names;
    };
    // From a the walk skips b, which is no tab stop, crosses into the second panel for d, skips
    // the disabled e and wraps to a.
    EXPECT_EQ(walk(true, 4), "c d a c ");
    // This walk begins at c, where the first one ended, and goes back through a to d.
    EXPECT_EQ(walk(false, 4), "a d c a ");
}

TEST_F(FocusTest, SelectNextWithoutTabStopsIncludesContainersAndNonStops) {
    form->SelectNext(a, true, false);
    EXPECT_EQ(form->ActiveControl(), b);
    form->SelectNext(c, true, false);
    // Without the tab stop condition the panel itself is a candidate, so it comes before the edits
    // it contains.
    EXPECT_EQ(form->ActiveControl(), second);
}

TEST_F(FocusTest, TabOrderChangesTheWalk) {
    second->SetTabOrder(0);
    // With no starting control the search begins at the front, which is now the second panel, and
    // d is its first tab stop.
    form->SelectNext(nullptr, true, true);
    EXPECT_EQ(form->ActiveControl(), d);
}

TEST_F(FocusTest, KeyPreviewShowsKeysToTheFormFirst) {
    std::string keys;
    form->SetOnKeyPress([&keys](TObject* sender, char32_t& key) {
        keys += "form:" + std::string(1, static_cast<char>(key)) + (dynamic_cast<TForm*>(sender) ? ";" : "?;");
        // The key is passed by reference, and setting it to 0 swallows it before the edit sees it.
        if (key == U'x') key = 0;
    });
    a->SetOnKeyPress([&keys](TObject*, char32_t& key) { keys += "edit:" + std::string(1, static_cast<char>(key)) + ";"; });

    UserType(*a, "x");
    EXPECT_EQ(keys, "edit:x;") << "the form sees keys only with KeyPreview";
    EXPECT_EQ(a->Text(), "x");
    keys.clear();

    form->SetKeyPreview(true);
    UserType(*a, "xy");
    EXPECT_EQ(keys, "form:x;form:y;edit:y;");
    // The x is left from the first typing; of the second "xy" only the y arrived.
    EXPECT_EQ(a->Text(), "xy");
}

TEST_F(FocusTest, TabAndShiftTabKeysMoveBetweenTabStops) {
    UserPressKey(*a, VK_TAB);
    EXPECT_EQ(form->ActiveControl(), c);
    UserPressKey(*c, VK_TAB, ssShift);
    EXPECT_EQ(form->ActiveControl(), a);
}

TEST_F(FocusTest, FreeingTheFocusedControlLeavesNoActiveControl) {
    c->SetFocus();
    // Freeing the panel frees the edits inside it, the focused c among them, so the form must drop
    // both its active control and its entry for c.
    first->Free();
    EXPECT_EQ(form->ActiveControl(), nullptr);
    EXPECT_EQ(form->FindComponent("c"), nullptr);
}

}  // namespace
