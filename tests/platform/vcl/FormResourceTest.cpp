/*
 * Builds forms and data modules from named form resources and checks what the reading leaves
 * behind: components, properties, layout, focus, bound events and cross-references. The main
 * fixture creates a two-level form before each of its tests, so the resources are already applied
 * and the create and show handlers have run when a test body starts. Handlers are published by
 * name in a method table, and the events read from the resources reach them through it. Each
 * handler appends to a string owned by the test, which turns the order of calls into one
 * comparable text. Other tests use the plain fixture and create their own modules and forms,
 * because there the order of creation and freeing is what matters.
 */
#include <gtest/gtest.h>

#include "VclTest.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DataModule.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/FormResources.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/PublishedComponents.h"
#include "platform/vcl/ResourceError.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/StatusBar.h"

namespace {

// The base of a module form: its handlers trace what runs.
class TfrmBase : public TForm {
public:
    // Only a reference is kept, so the string must outlive the form: handlers write to it until
    // the form is gone.
    TfrmBase(TComponent* owner, std::string& trace) : TForm(owner), trace_(trace) {}

    // The names are the ones a resource can give for an event. An override calls its base first
    // and then adds its own entries.
    void PublishMethods(MethodTable& table) override {
        TForm::PublishMethods(table);
        table.Add("FormCreate", this, &TfrmBase::FormCreate);
        table.Add("FormShow", this, &TfrmBase::FormShow);
        table.Add("btnSaveClick", this, &TfrmBase::btnSaveClick);
        table.Add("ObjectMouseEnter", this, &TfrmBase::ObjectMouseEnter);
        table.Add("mniPrintClick", this, &TfrmBase::mniPrintClick);
    }

    void FormCreate(TObject*) { trace_ += "base create;"; }
    void FormShow(TObject*) { trace_ += "base show;"; }
    void btnSaveClick(TObject*) { trace_ += "save;"; }
    // The cast is unchecked, so this handler may only be bound to events whose sender is a
    // component.
    void ObjectMouseEnter(TObject* sender) { trace_ += "enter " + static_cast<TComponent*>(sender)->Name() + ";"; }
    void mniPrintClick(TObject*) { trace_ += "print;"; }

protected:
    std::string& trace_;
};

// A module form that amends the base's resource and shadows its show handler.
class TfrmDerived : public TfrmBase {
public:
    // Reading happens in the body of the most derived constructor. By then trace_ is set and
    // virtual calls reach TfrmDerived, so its PublishMethods and handlers are the ones found; from
    // the base constructor they would not be. The base's resource comes first, as the second one
    // amends it.
    TfrmDerived(TComponent* owner, std::string& trace) : TfrmBase(owner, trace) {
        ReadResources({"TfrmBase", "TestDerived.dfm"});
        trace_ += "constructed;";
    }

    void PublishMethods(MethodTable& table) override {
        TfrmBase::PublishMethods(table);
        // The base has already added a FormShow. This later entry under the same name is the one
        // the show event must reach.
        table.Add("FormShow", this, &TfrmDerived::FormShow);
        table.Add("FormClose", this, &TfrmDerived::FormClose);
    }

    // A published handler replaces the base's rather than adding to it, so the base's part runs
    // only through this explicit call. That gives "derived show;base show;" in the trace.
    void FormShow(TObject* sender) {
        trace_ += "derived show;";
        TfrmBase::FormShow(sender);
    }
    void FormClose(TObject*, TCloseAction&) { trace_ += "close;"; }
};

class FormResourceTest : public VclTest {
protected:
    void SetUp() override {
        VclTest::SetUp();
        // Creating the form already fires its handlers, so the base SetUp has to clear the
        // scripted answers first.
        form.reset(new TfrmDerived(Application(), trace));
    }

    template <class T>
    T* find(const std::string& name) {
        // T can't be deduced from the arguments, so each caller names the type it expects.
        return FindComponentAs<T>(*form, name);
    }

    // Declared before the form on purpose: members are destroyed in reverse order, so the string
    // is still there while the form is freed.
    std::string trace;
    Owned<TfrmDerived> form;
};

TEST_F(FormResourceTest, VisibleFormRunsCreateThenTheDerivedShowInsideItsConstruction) {
    // "constructed;" comes last because it is appended after ReadResources returns; both events
    // therefore ran during the reading.
    EXPECT_EQ(trace, "base create;derived show;base show;constructed;");
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(Screen()->ActiveForm(), form.get());
}

TEST_F(FormResourceTest, ComponentsAreOwnedByTheFormInResourceOrderWithTheAmendmentsLast) {
    std::string names;
    // The form owns components at every depth, so controls inside panels and menu items appear in
    // this one list. The first twelve names come before the three that the second resource adds.
    for (int i = 0; i < form->ComponentCount(); ++i) names += form->Components(i)->Name() + " ";
    EXPECT_EQ(names,
              "pnlTop btnSave pnlBody lblName edtName edtCode stbStatus rdgKind mnuMain mniFile mniPrint memNotes "
              "edtExtra imgLogo dlgSave ");
    EXPECT_EQ(find<TControl>("btnSave")->Parent(), find<TPanel>("pnlTop"));
    // Owner order and parent are separate matters: edtExtra is near the end of the form's list,
    // yet it sits in a panel created long before it.
    EXPECT_EQ(find<TControl>("edtExtra")->Parent(), find<TPanel>("pnlBody"));
    EXPECT_EQ(find<TControl>("stbStatus")->Parent(), form.get());
}

TEST_F(FormResourceTest, TheDerivedResourceAmendsTheBasesProperties) {
    EXPECT_EQ(form->Name(), "frmDerived");
    EXPECT_EQ(form->Caption(), "Derivada");
    EXPECT_EQ(form->ClientWidth(), 500);
    EXPECT_EQ(form->ClientHeight(), 300);
    EXPECT_EQ(find<TPanel>("pnlTop")->Height(), 50);
    EXPECT_EQ(find<TSpeedButton>("btnSave")->Hint(), "Guardar cambios");
    EXPECT_EQ(find<TSaveDialog>("dlgSave")->DefaultExt(), "txt");
    auto* logo = find<TImage>("imgLogo");
    EXPECT_TRUE(logo->Stretch());
    EXPECT_EQ(logo->Picture().Width(), 2) << "an image named by its resource";
}

TEST_F(FormResourceTest, PropertiesOfEveryKindAreRead) {
    EXPECT_EQ(form->BorderStyle(), TFormBorderStyle::bsNone);
    EXPECT_EQ(form->BorderIcons(), (TBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize}));
    EXPECT_TRUE(form->KeyPreview());
    EXPECT_EQ(form->Menu(), find<TMainMenu>("mnuMain"));
    EXPECT_EQ(form->Font().Name(), "Arial");
    EXPECT_EQ(form->Font().Height(), -11);
    // Size is derived from Height: at the usual 96 pixels per inch, 11 * 72 / 96 = 8.25, which
    // rounds to 8 points.
    EXPECT_EQ(form->Font().Size(), 8);
    EXPECT_EQ(form->Font().Color(), clBlack);

    auto* save = find<TSpeedButton>("btnSave");
    EXPECT_TRUE(save->Flat());
    EXPECT_EQ(save->NumGlyphs(), 2);
    // The glyph's width is that of the whole strip. With two glyphs side by side, each is one
    // pixel wide.
    EXPECT_EQ(save->Glyph().Width(), 2);
    EXPECT_EQ(save->Glyph().Height(), 3);
    EXPECT_TRUE(save->ShowHint());

    EXPECT_EQ(find<TPanel>("pnlBody")->Color(), TColor(0x00FBFBFB));
    EXPECT_EQ(find<TEdit>("edtName")->Text(), "Jos\u00e9");
    EXPECT_EQ(find<TEdit>("edtName")->MaxLength(), 8);
    EXPECT_EQ(find<TEdit>("edtCode")->CharCase(), TEditCharCase::ecUpperCase);
    EXPECT_EQ(find<TLabel>("lblName")->Font().Style(), (TFontStyles{TFontStyle::fsBold, TFontStyle::fsItalic}));

    auto* radio = find<TRadioGroup>("rdgKind");
    // An assertion that stops the test, since the lines below index into the items.
    ASSERT_EQ(radio->Items().Count(), 2);
    EXPECT_EQ(radio->Items()[0], "Adici\u00f3n");
    EXPECT_EQ(radio->Items()[1], "Modific\u00f3");
    // An index of -1 means that no button is chosen.
    EXPECT_EQ(radio->ItemIndex(), -1);
    EXPECT_EQ(radio->Columns(), 3);

    auto& panels = find<TStatusBar>("stbStatus")->Panels();
    ASSERT_EQ(panels.Count(), 2);
    EXPECT_EQ(panels.Items(0)->Text(), "uno");
    EXPECT_EQ(panels.Items(1)->Width(), 80);
    EXPECT_EQ(panels.Items(1)->Bevel(), TStatusPanelBevel::pbRaised);

    auto& lines = find<TMemo>("memNotes")->Lines();
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[0], "line one continued");
    EXPECT_EQ(lines[1], "it's two");
}

TEST_F(FormResourceTest, ReferencesToComponentsReadLaterAreResolved) {
    // lblName is read before edtName, so the reference can't be resolved on the spot; it has to
    // wait until the later component exists.
    EXPECT_EQ(find<TLabel>("lblName")->FocusControl(), find<TEdit>("edtName"));
}

// The client area is 500 by 300. The top panel takes 50 and the status bar its own height h from
// the bottom, so the body starts at 50 and is 300 - 50 - h = 250 - h high.
TEST_F(FormResourceTest, AlignedControlsFillTheFormAfterReading) {
    auto* top = find<TPanel>("pnlTop");
    auto* body = find<TPanel>("pnlBody");
    auto* status = find<TStatusBar>("stbStatus");
    EXPECT_EQ(top->Width(), 500);
    EXPECT_EQ(status->Align(), TAlign::alBottom);
    EXPECT_EQ(status->Top(), 300 - status->Height());
    EXPECT_EQ(body->Top(), 50);
    EXPECT_EQ(body->Height(), 250 - status->Height());
    EXPECT_EQ(body->Width(), 500);
}

TEST_F(FormResourceTest, TabOrderFollowsTheResourceAndTheFirstTabStopHasTheFocus) {
    std::string order;
    for (TWinControl* control : find<TPanel>("pnlBody")->TabList()) order += control->Name() + " ";
    // edtCode comes first although edtName was created before it, so the order is not simply that
    // of creation. lblName is absent because a label is not a windowed control.
    EXPECT_EQ(order, "edtCode edtName edtExtra ");
    EXPECT_EQ(form->TabList().front(), find<TPanel>("pnlBody"));
    EXPECT_EQ(form->ActiveControl(), find<TEdit>("edtCode"));
}

TEST_F(FormResourceTest, EventsAreBoundToTheFormsHandlers) {
    // Drops the entries written during construction, so only the calls below are compared.
    trace.clear();
    find<TSpeedButton>("btnSave")->Click();
    find<TSpeedButton>("btnSave")->MouseEnter();
    find<TMenuItem>("mniPrint")->Click();
    form->Close();
    EXPECT_EQ(trace, "save;enter btnSave;print;close;");
}

TEST_F(FormResourceTest, FontsFollowTheParentUntilSetThemselves) {
    EXPECT_EQ(find<TEdit>("edtName")->Font().Name(), "Arial");
    // Changing the form's font object in place is enough: the edit, which has no font of its own,
    // must show the new name at once.
    form->Font().SetName("Tahoma");
    EXPECT_EQ(find<TEdit>("edtName")->Font().Name(), "Tahoma");
    EXPECT_EQ(find<TLabel>("lblName")->Font().Name(), "Arial");  // its style made the font its own
}

// The module is read while the form holding the image list doesn't exist. The unresolved reference
// reads as null instead of failing, is filled in when the form is read, and goes back to null when
// the form is freed, so the menu keeps no dangling pointer.
TEST_F(VclTest, AReferenceToAFormNotYetCreatedIsResolvedWhenTheFormIsRead) {
    class TdmReferences : public TDataModule {
    public:
        explicit TdmReferences(TComponent* owner) : TDataModule(owner) { ReadResources({"TestReferences.dfm"}); }
    };
    class TfrmIcons : public TForm {
    public:
        explicit TfrmIcons(TComponent* owner) : TForm(owner) { ReadResources({"TestIcons.dfm"}); }
    };
    Owned<TdmReferences> module(new TdmReferences(Application()));
    auto* menu = FindComponentAs<TPopupMenu>(*module, "mnuShared");
    EXPECT_EQ(menu->Images(), nullptr);
    Owned<TfrmIcons> icons(new TfrmIcons(Application()));
    EXPECT_EQ(menu->Images(), FindComponentAs<TImageList>(*icons, "imlIcons"));
    icons.reset();
    EXPECT_EQ(menu->Images(), nullptr);
}

// A form whose published member is bound after reading a resource that has
// an image list imlIcons.
template <class Member>
class TfrmBound : public TForm {
public:
    explicit TfrmBound(TComponent* owner) : TForm(owner) { ReadResources({"TestIcons.dfm"}); }
    // Binding waits until the base Loaded has run. The macro gets a single word, which serves both
    // as the member to set and as the component name to look for.
    void Loaded() override {
        TForm::Loaded();
        FIND_PUBLISHED(imlIcons);
    }
    // The initializer runs before the constructor body and so before ReadResources. Were the
    // reading moved into a base constructor, this null would overwrite the bound pointer.
    Member* imlIcons = nullptr;
};

// Asks for a component that the resource doesn't have, to provoke the failure.
class TfrmUnbound : public TForm {
public:
    explicit TfrmUnbound(TComponent* owner) : TForm(owner) { ReadResources({"TestIcons.dfm"}); }
    void Loaded() override {
        TForm::Loaded();
        FIND_PUBLISHED(imlMissing);
    }
    TImageList* imlMissing = nullptr;
};

TEST_F(VclTest, APublishedMemberIsBoundOrTheReadingFailsNamingIt) {
    Owned<TfrmBound<TImageList>> bound(new TfrmBound<TImageList>(Application()));
    EXPECT_EQ(bound->imlIcons, bound->FindComponent("imlIcons"));
    bound.reset();
    // Returns the error's message, or "read" if nothing was thrown. Both returns must deduce the
    // same type, hence the explicit std::string.
    const auto failure = [](const std::function<void()>& create) {
        try {
            create();
        } catch (const EComponentError& error) {
            return error.Message;
        }
        return std::string("read");
    };
    // The component exists but is an image list, not a popup menu; a wrong type is reported just
    // like a missing name. As the constructor throws, new releases the memory itself and there is
    // nothing to free here.
    EXPECT_EQ(failure([] { new TfrmBound<TPopupMenu>(Application()); }), "Component imlIcons not found in frmIcons");
    EXPECT_EQ(failure([] { new TfrmUnbound(Application()); }), "Component imlMissing not found in frmIcons");
}

class TdmTest : public TDataModule {
public:
    // trace_ is set before the body because ReadResources fires ModuleCreate, which writes to it.
    TdmTest(TComponent* owner, std::string& trace) : TDataModule(owner), trace_(trace) {
        ReadResources({"TdmTest"});
    }

    void PublishMethods(MethodTable& table) override {
        TDataModule::PublishMethods(table);
        table.Add("ModuleCreate", this, &TdmTest::ModuleCreate);
        table.Add("ModuleDestroy", this, &TdmTest::ModuleDestroy);
    }
    // The count shows how complete the module is when the event fires: fewer than 2 would mean
    // that it ran before the reading ended.
    void ModuleCreate(TObject*) { trace_ += "create with " + std::to_string(ComponentCount()) + ";"; }
    void ModuleDestroy(TObject*) { trace_ += "destroy with " + std::to_string(ComponentCount()) + ";"; }

private:
    std::string& trace_;
};

TEST_F(VclTest, ADataModuleRunsItsCreateEventAfterReadingAndItsDestroyEventWhileWhole) {
    std::string trace;
    // Held as a plain pointer because the test frees the module itself and then looks at what the
    // freeing left behind.
    auto* module = new TdmTest(Application(), trace);
    EXPECT_EQ(module->Name(), "dmTest");
    EXPECT_EQ(Screen()->FindRoot("dmTest"), module);
    // A top-level item's parent is the menu's own root item, not the menu.
    EXPECT_EQ(FindComponentAs<TMenuItem>(*module, "mniOne")->Parent(),
              FindComponentAs<TPopupMenu>(*module, "mnuOptions")->Items());
    // The destroy handler must run before the components and the TdmTest part are torn down, so
    // the trace still counts 2.
    module->Free();
    EXPECT_EQ(trace, "create with 2;destroy with 2;");
    EXPECT_EQ(Screen()->FindRoot("dmTest"), nullptr);
}

TEST_F(VclTest, FormResourcesAreFoundByFileNameOrByTheirRootClass) {
    std::string name;
    FindFormResource("TfrmBase", &name);
    EXPECT_EQ(name, "TestBase.dfm");
    // Case and the missing extension make no difference; the name handed back is the file's own
    // spelling.
    FindFormResource("testderived", &name);
    EXPECT_EQ(name, "TestDerived.dfm");
    EXPECT_THROW(FindFormResource("TfrmMissing"), EResourceError);
}

}  // namespace
