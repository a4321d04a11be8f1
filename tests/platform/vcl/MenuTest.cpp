/*
 * Checks the shortcut encoding and the tree of menu items. A shortcut is one number made of a key
 * code and modifier bits, which can be turned into text and back. Items hang below the root item
 * that Items() of a menu returns, while a separate owner component decides when they are freed.
 * The tests change the tree and check that parents, indexes and references follow.
 */
#include <gtest/gtest.h>

#include "VclTest.h"
#include "platform/vcl/Keys.h"
#include "platform/vcl/Menus.h"

namespace {

TEST(ShortCutTest, CombinesTheKeyWithItsModifiers) {
    // The control flag is 0x4000, or 16384, and 'P' is 80, which together give 16464.
    EXPECT_EQ(ShortCut('P', ssCtrl), 16464);
    EXPECT_EQ(ShortCut(VK_F1, ssCtrl), scCtrl | VK_F1);
    EXPECT_EQ(ShortCut('Q', ssAlt), scAlt | 'Q');
    EXPECT_EQ(ShortCut(VK_F12, 0), VK_F12);
    // The key must fit in the low byte, since the bits above it hold the modifiers. A larger code
    // yields no shortcut instead of setting stray modifier bits.
    EXPECT_EQ(ShortCut(0x1FF, 0), scNone);
}

// Each text in the table must survive both directions, so it is written in the exact form that
// ShortCutToText produces, such as Shift before Ctrl. Reading is more lenient and ignores case.
// Texts with an unknown key or modifier, or with no key at all, give scNone.
TEST(ShortCutTest, ReadsAndWritesShortCutTexts) {
    struct Case {
        const char* text;
        TShortCut shortCut;
    };
    for (const Case& item : {Case{"Ctrl+F1", TShortCut(scCtrl | VK_F1)}, Case{"F12", VK_F12},
                             Case{"Alt+Q", TShortCut(scAlt | 'Q')}, Case{"Shift+Ctrl+Del", TShortCut(scShift | scCtrl | VK_DELETE)},
                             Case{"Ctrl+A", TShortCut(scCtrl | 'A')}}) {
        EXPECT_EQ(TextToShortCut(item.text), item.shortCut) << item.text;
        EXPECT_EQ(ShortCutToText(item.shortCut), item.text);
    }
    EXPECT_EQ(TextToShortCut("ctrl+a"), TShortCut(scCtrl | 'A'));
    for (const char* text : {"", "Ctrl+", "F13", "Hyper+A", "AB"}) EXPECT_EQ(TextToShortCut(text), scNone) << text;
}

class MenuTest : public VclTest {
protected:
    // Creates an item that belongs to the owner but has no parent yet; each test places it in the
    // tree itself.
    TMenuItem* item(const std::string& caption) {
        auto* created = new TMenuItem(owner.get());
        created->SetCaption(caption);
        return created;
    }

    // Must stay above menu, whose initializer already uses this owner. Members are initialized in
    // the order of their declaration.
    Owned<TComponent> owner{new TComponent(nullptr)};
    TMainMenu* menu = new TMainMenu(owner.get());
};

TEST_F(MenuTest, ItemsAreAddedInsertedDeletedAndFound) {
    TMenuItem* tools = item("Herramientas");
    menu->Items()->Add(tools);
    TMenuItem* mail = item("&Correo");
    TMenuItem* admin = item("Administrador de Tareas");
    TMenuItem* line = item("-");
    tools->Add(mail);
    tools->Add(admin);
    // Goes between the two items already there, giving mail, line, admin, so admin moves from
    // index 1 to 2.
    tools->Insert(1, line);
    ASSERT_EQ(tools->Count(), 3);
    EXPECT_EQ(tools->Items(1), line);
    EXPECT_TRUE(line->IsLine());
    EXPECT_EQ(admin->MenuIndex(), 2);
    EXPECT_EQ(admin->Parent(), tools);
    // The search ignores both the case and the ampersand that marks the access key in "&Correo".
    EXPECT_EQ(tools->Find("correo"), mail);
    // A top-level item reports the menu itself, not the hidden root item between them. Deeper
    // items report the item above them.
    EXPECT_EQ(tools->GetParentComponent(), menu);
    EXPECT_EQ(mail->GetParentComponent(), tools);

    // Only takes the line out of the tree. The object lives on with its owner, which is why its
    // parent can still be read below.
    tools->Delete(1);
    EXPECT_EQ(tools->Count(), 2);
    EXPECT_EQ(line->Parent(), nullptr);
    EXPECT_THROW(tools->Insert(5, line), EMenuError);
    EXPECT_THROW(tools->Items(2), EMenuError);
    // tools is the parent of mail, so adding it there would close a cycle in the tree.
    EXPECT_THROW(mail->Add(tools), EMenuError);

    tools->Clear();
    EXPECT_EQ(tools->Count(), 0);
    EXPECT_EQ(owner->FindComponent("mail"), nullptr);
}

TEST_F(MenuTest, ClickRunsTheHandlerOnlyWhenEnabled) {
    TMenuItem* print = item("Imprimir");
    int clicks = 0;
    print->SetOnClick([&clicks](TObject*) { ++clicks; });
    print->Click();
    print->SetEnabled(false);
    print->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(MenuTest, ShortCutsAreFoundThroughTheMenu) {
    TMenuItem* help = item("?");
    TMenuItem* calculator = item("Calculadora");
    calculator->SetShortCut(TextToShortCut("F12"));
    menu->Items()->Add(help);
    help->Add(calculator);
    // The match lies one level down, below help, so the search has to descend into submenus.
    EXPECT_EQ(menu->FindShortCut(VK_F12), calculator);
    EXPECT_EQ(menu->FindShortCut(VK_F1), nullptr);
}

TEST_F(MenuTest, AFreedItemLeavesItsParentAndTakesItsSubItems) {
    TMenuItem* edit = item("Edición");
    TMenuItem* copy = item("Copiar");
    menu->Items()->Add(edit);
    edit->Add(copy);
    const int before = owner->ComponentCount();
    edit->Free();
    EXPECT_EQ(menu->Items()->Count(), 0);
    // Both items belong to the owner, not to each other, yet freeing edit frees copy too. The
    // owner's list must lose both, or it would later free them again.
    EXPECT_EQ(owner->ComponentCount(), before - 2);
}

TEST_F(MenuTest, APopupMenuRunsItsPopupEventForItsComponent) {
    auto* popup = new TPopupMenu(owner.get());
    TComponent* caller = nullptr;
    popup->SetOnPopup([&](TObject* sender) { caller = static_cast<TPopupMenu*>(sender)->PopupComponent(); });
    auto* grid = new TComponent(owner.get());
    // The component is stored before the event runs, so the handler can already ask for it through
    // its sender. Freeing that component later clears the stored reference.
    popup->Popup(10, 20, grid);
    EXPECT_EQ(caller, grid);
    grid->Free();
    EXPECT_EQ(popup->PopupComponent(), nullptr);
}

}  // namespace
