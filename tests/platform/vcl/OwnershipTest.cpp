/*
 * Checks who frees what, and when. Components have an owner and controls may also have a parent,
 * and the end of either one frees them. Traced panels write to a string when they are destroyed,
 * which makes the order visible. Other tests follow the closing of a form from its query to
 * hiding, deferred release or the end of the application, and compare a form's handle with the
 * window it stands for.
 */
#include <gtest/gtest.h>

#include "VclTest.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/Screen.h"

// A form that answers messages to its handle; outside any namespace, since
// its window class is its class name.
class TfrmAdmon : public TForm {
public:
    using TForm::TForm;
    std::vector<UINT> messages;

protected:
    // Records the message and answers 1 without calling the inherited procedure, so the test can
    // recognise the value that SendMessage brings back.
    LRESULT WindowProc(UINT message, WPARAM, LPARAM) override {
        messages.push_back(message);
        return 1;
    }
};

namespace {

// A panel that records when it goes and what its form still held then.
class TTracedPanel : public TPanel {
public:
    TTracedPanel(TComponent* owner, std::string& trace) : TPanel(owner), trace_(trace) {}
    // Runs before the TPanel part is destroyed, so the name can still be read.
    ~TTracedPanel() override { trace_ += "free " + Name() + ";"; }

private:
    std::string& trace_;
};

class OwnershipTest : public VclTest {
protected:
    // Takes owner and parent separately, so that a test can have a panel owned by one object and
    // shown inside another.
    TTracedPanel* panel(TComponent* owner, const std::string& name, TWinControl* parent) {
        auto* created = new TTracedPanel(owner, trace);
        created->SetName(name);
        created->SetParent(parent);
        return created;
    }
    std::string trace;
};

TEST_F(OwnershipTest, AFormFreesWhatItOwnsInReverseCreationOrderAfterItsDestroyEvent) {
    auto* form = new TForm(Application());
    form->SetName("frmOwner");
    panel(form, "first", form);
    panel(form, "second", form);
    // Captures the raw form pointer, which is still good here because the event runs before the
    // components are freed: it counts both panels.
    form->SetOnDestroy([this, form](TObject*) {
        trace += "destroy with " + std::to_string(form->ComponentCount()) + ";";
    });
    // Taken as a difference, so that the test does not depend on how many forms exist otherwise.
    const int forms = Screen()->FormCount();
    form->Free();
    EXPECT_EQ(trace, "destroy with 2;free second;free first;");
    EXPECT_EQ(Screen()->FormCount(), forms - 1);
    EXPECT_EQ(Application()->FindComponent("frmOwner"), nullptr);
}

TEST_F(OwnershipTest, AParentFreesChildrenOwnedElsewhere) {
    Owned<TComponent> other(new TComponent(nullptr));
    Owned<TForm> form(new TForm(Application()));
    auto* holder = panel(form.get(), "holder", form.get());
    panel(other.get(), "guest", holder);
    holder->Free();
    // The guest goes first although the holder's destructor writes its text at once. Children are
    // therefore freed before that destructor begins. The guest's owner must also forget it, or it
    // would free it a second time.
    EXPECT_EQ(trace, "free guest;free holder;");
    EXPECT_EQ(other->ComponentCount(), 0);
}

// Covers references in both directions of lifetime: the edit is freed while the label points to
// it, and the menu while an edit points to it. Freeing the first edit must also leave the menu fit
// for use by the second.
TEST_F(OwnershipTest, ReferencesAreClearedWhenTheirTargetIsFreed) {
    Owned<TForm> form(new TForm(Application()));
    auto* label = new TLabel(form.get());
    auto* edit = new TEdit(form.get());
    auto* menu = new TPopupMenu(form.get());
    label->SetFocusControl(edit);
    edit->SetPopupMenu(menu);
    edit->Free();
    EXPECT_EQ(label->FocusControl(), nullptr);
    auto* second = new TEdit(form.get());
    second->SetPopupMenu(menu);
    menu->Free();
    EXPECT_EQ(second->PopupMenu(), nullptr);
}

TEST_F(OwnershipTest, ReleaseFreesTheFormAtTheNextProcessMessages) {
    auto* form = new TForm(Application());
    form->SetName("frmReleased");
    // With caFree the form survives its own Close call and is freed only when messages are next
    // processed. Code still running inside the form can thus return first. The form pointer must
    // not be used after that.
    form->SetOnClose([](TObject*, TCloseAction& action) { action = TCloseAction::caFree; });
    form->Show();
    form->Close();
    EXPECT_NE(Application()->FindComponent("frmReleased"), nullptr);
    Application()->ProcessMessages();
    EXPECT_EQ(Application()->FindComponent("frmReleased"), nullptr);
}

TEST_F(OwnershipTest, CloseAsksTheCloseQueryThenHidesByDefault) {
    Owned<TForm> form(new TForm(Application()));
    bool allow = false;
    std::string events;
    form->SetOnCloseQuery([&](TObject*, bool& canClose) {
        events += "query;";
        canClose = allow;
    });
    form->SetOnClose([&](TObject*, TCloseAction&) { events += "close;"; });
    form->SetOnHide([&](TObject*) { events += "hide;"; });
    form->Show();
    form->Close();
    EXPECT_TRUE(form->Visible());
    allow = true;
    form->Close();
    EXPECT_FALSE(form->Visible());
    // The first Close stops at the query, so neither the close nor the hide event follows it. The
    // second passes the query and goes through all three.
    EXPECT_EQ(events, "query;query;close;hide;");
}

// A form placed inside another is still a form: the search upwards from the edit stops at module
// and does not go on to host. The focus is kept per form for the same reason, and alignment gives
// module the host's full width of 640.
TEST_F(OwnershipTest, ControlsBelongToTheNearestFormSoAnEmbeddedFormKeepsItsFocus) {
    Owned<TForm> host(new TForm(Application()));
    Owned<TForm> module(new TForm(Application()));
    auto* edit = new TEdit(module.get());
    edit->SetParent(module.get());
    module->SetParent(host.get());
    module->SetAlign(TAlign::alClient);
    host->SetBounds(0, 0, 640, 480);
    host->Show();
    module->Show();
    EXPECT_EQ(GetParentForm(edit), module.get());
    EXPECT_EQ(module->ActiveControl(), edit);
    EXPECT_EQ(module->Width(), 640);
}

TEST_F(OwnershipTest, ClosingTheMainFormTerminatesTheApplication) {
    Owned<TForm> form(new TForm(Application()));
    Application()->SetMainForm(form.get());
    form->Show();
    form->Close();
    EXPECT_TRUE(Application()->Terminated());
    form.reset();
    // The application holds the main form as a reference, not as its owner of last resort, so the
    // reference must be null once the form has gone.
    EXPECT_EQ(Application()->MainForm(), nullptr);
}

TEST_F(OwnershipTest, AFormsHandleIsAWindowOfItsClassThatReceivesMessages) {
    Owned<TfrmAdmon> admin(new TfrmAdmon(Application()));
    admin->SetCaption("Tareas");
    const HWND handle = admin->Handle();
    EXPECT_NE(handle, 0u);
    EXPECT_EQ(admin->Handle(), handle);
    // The class is found despite the different case of the letter F, as window class names are
    // compared without regard to case.
    EXPECT_EQ(FindWindow("TFrmAdmon"), handle);
    EXPECT_EQ(SendMessage(handle, WM_USER + 5, 0, 0), 1);
    // Exactly one message is expected here, so creating the handle and setting the caption before
    // it must not reach WindowProc. The changes below come after this check.
    EXPECT_EQ(admin->messages, (std::vector<UINT>{WM_USER + 5}));
    admin->SetCaption("Administrador");
    admin->Show();
    EXPECT_EQ(WindowInfo(handle)->caption, "Administrador");
    EXPECT_TRUE(WindowInfo(handle)->visible);
    admin.reset();
    // The handle is a plain value that outlives the form, so it must stop naming a window as soon
    // as the form is freed.
    EXPECT_FALSE(IsWindow(handle));
}

}  // namespace
