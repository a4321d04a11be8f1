/*
 * Installs a backend that records when views are made and when they are told that their control or
 * menu item is going, and compares the record after each step. The factory is registered for the
 * length of one test, and the views write to a string inside it. The first tests cover when a view
 * comes into being: once a control hangs on a form, a form is shown or an item joins a menu, with
 * outer views before inner ones. The others end controls and items in different ways and check
 * that the views hear of it in time to read the names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "VclTest.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panels.h"

namespace {

// A backend that writes "made Name; " when it makes a view and
// "gone Name; " when a view hears that its control or item goes.
class TracingBackend : public ViewFactory {
public:
    std::string trace;

    // The view is handed over to the caller but keeps a reference to this trace, so the backend
    // must outlive every view it made.
    std::unique_ptr<ControlView> CreateView(TControl& control) override {
        trace += "made " + control.Name() + "; ";
        return std::make_unique<Control>(trace);
    }
    std::unique_ptr<MenuItemView> CreateView(TMenuItem& item) override {
        trace += "made " + item.Name() + "; ";
        return std::make_unique<Item>(trace);
    }

private:
    struct Control : ControlView {
        explicit Control(std::string& trace) : trace(trace) {}
        // Left empty so that the trace holds only beginnings and ends.
        void PropertyChanged(TControl&, ViewChange) override {}
        void ControlDestroyed(TControl& control) override {
            // Reading the name here is the actual check: it comes out right only if the call is
            // made before the control's own values are destroyed.
            trace += "gone " + control.Name() + "; ";
        }
        std::string& trace;
    };
    struct Item : MenuItemView {
        explicit Item(std::string& trace) : trace(trace) {}
        void ItemChanged(TMenuItem&, ViewChange) override {}
        void ItemDestroyed(TMenuItem& item) override { trace += "gone " + item.Name() + "; "; }
        std::string& trace;
    };
};

class ViewFactoryTest : public VclTest {
protected:
    void SetUp() override {
        VclTest::SetUp();
        SetViewFactory(&backend);
    }
    void TearDown() override {
        // Unregisters first: the factory is a member of the fixture and dies after TearDown, and
        // the base's TearDown still processes messages.
        SetViewFactory(nullptr);
        VclTest::TearDown();
    }

    template <class T>
    T* make(TComponent* owner, const std::string& name) {
        // The name is set before the component gets a parent or menu, since that is when a view
        // may be made and the trace needs the name. With a null owner, the caller or a parent has
        // to free the result.
        auto* component = new T(owner);
        component->SetName(name);
        return component;
    }

    TracingBackend backend;
};

TEST_F(ViewFactoryTest, AControlGetsItsViewWithItsParentAfterTheParentsAndBeforeItsChildren) {
    Owned<TForm> form{make<TForm>(nullptr, "Form")};
    auto* panel = make<TPanel>(form.get(), "Panel");
    make<TEdit>(form.get(), "Edit")->SetParent(panel);
    EXPECT_EQ(backend.trace, "");  // the panel has no parent yet, so it is on no form
    // Linking the panel to the form brings the whole waiting branch to life, outermost first,
    // including the form's own view.
    panel->SetParent(form.get());
    EXPECT_EQ(backend.trace, "made Form; made Panel; made Edit; ");
    // The panel already has its view, so the new child gets one at once and nothing above it is
    // made again.
    make<TEdit>(form.get(), "Later")->SetParent(panel);
    EXPECT_EQ(backend.trace, "made Form; made Panel; made Edit; made Later; ");
}

TEST_F(ViewFactoryTest, AFormGetsItsViewWhenShown) {
    Owned<TForm> form{make<TForm>(nullptr, "Form")};
    form->Show();
    EXPECT_EQ(backend.trace, "made Form; ");
}

TEST_F(ViewFactoryTest, AMenuItemGetsItsViewWhenAddedAndTheParentItemsFirst) {
    Owned<TForm> form{make<TForm>(nullptr, "Form")};
    auto* menu = make<TMainMenu>(form.get(), "Menu");
    // The root item belongs to the menu; it gets a name only so that it can be told apart in the
    // trace.
    menu->Items()->SetName("Root");
    auto* file = make<TMenuItem>(form.get(), "File");
    auto* exit = make<TMenuItem>(form.get(), "Exit");
    file->Add(exit);
    // An item under a parent that is in no menu has no view yet.
    EXPECT_EQ(backend.trace, "");
    menu->Items()->Add(file);
    EXPECT_EQ(backend.trace, "made Root; made File; made Exit; ");
    // Inserted in front of Exit, yet last in the trace: views follow the order of arrival, not the
    // position, and Exit's view is kept.
    file->Insert(0, make<TMenuItem>(form.get(), "Added"));
    EXPECT_EQ(backend.trace, "made Root; made File; made Exit; made Added; ");
}

// However a control or an item goes, its view hears it before the control's
// or item's own values go.
TEST_F(ViewFactoryTest, EveryWayOfGoingTellsTheViewFirst) {
    // One way of ending something, with the trace it must leave. Every function gets all four
    // objects and uses the one it needs.
    struct Case {
        const char* name;
        std::function<void(TForm* form, TPanel* panel, TEdit* edit, TMenuItem* item)> end;
        const char* trace;
    };
    const Case cases[] = {
        {"Free", [](TForm*, TPanel*, TEdit* edit, TMenuItem*) { edit->Free(); }, "gone Edit; "},
        {"delete", [](TForm*, TPanel*, TEdit* edit, TMenuItem*) { delete edit; }, "gone Edit; "},
        {"the parent's Free", [](TForm*, TPanel* panel, TEdit*, TMenuItem*) { panel->Free(); },
         "gone Panel; gone Edit; "},
        {"the parent's delete", [](TForm*, TPanel* panel, TEdit*, TMenuItem*) { delete panel; },
         "gone Panel; gone Edit; "},
        {"the item's Free", [](TForm*, TPanel*, TEdit*, TMenuItem* item) { item->Free(); }, "gone Item; "},
        {"the item's delete", [](TForm*, TPanel*, TEdit*, TMenuItem* item) { delete item; }, "gone Item; "},
        {"the parent item's Clear", [](TForm*, TPanel*, TEdit*, TMenuItem* item) { item->Parent()->Clear(); },
         "gone Item; "},
    };
    for (const Case& c : cases) {
        Owned<TForm> form{make<TForm>(nullptr, "Form")};
        auto* panel = make<TPanel>(nullptr, "Panel");  // owned by no one: its parent frees it
        panel->SetParent(form.get());
        auto* edit = make<TEdit>(form.get(), "Edit");
        // The form owns the edit but the panel is its parent, so the cases that end the panel show
        // that children go by parent, after it.
        edit->SetParent(panel);
        auto* menu = make<TMainMenu>(form.get(), "Menu");
        auto* item = make<TMenuItem>(form.get(), "Item");
        menu->Items()->Add(item);
        // Removes the "made" entries, along with what the previous round's form wrote when it was
        // freed.
        backend.trace.clear();
        c.end(form.get(), panel, edit, item);
        // Only the trace may be used from here on, as some of the pointers above are now dangling.
        EXPECT_EQ(backend.trace, c.trace) << c.name;
    }
}

TEST_F(ViewFactoryTest, AFormDeletedPlainlyTellsEveryViewFirst) {
    auto* form = make<TForm>(nullptr, "Form");
    make<TEdit>(form, "Edit")->SetParent(form);
    backend.trace.clear();
    // A plain delete skips Free, so the destructors alone must see to telling the views, the
    // form's before the edit's.
    delete form;
    EXPECT_EQ(backend.trace, "gone Form; gone Edit; ");
}

}  // namespace
