/*
 * Checks the services that a program's forms share: the application object with its exception
 * handling, hints and help requests, and the screen object with its cursors and its list of forms.
 * Both are reached through global functions and outlive a single form, so some tests clear a
 * history or take a count first and compare against that. Handlers are lambdas that write into
 * local variables, and the message boxes are read back from the headless record.
 */
#include <gtest/gtest.h>

#include "VclTest.h"
#include "platform/vcl/Cursors.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Screen.h"

namespace {

TEST_F(VclTest, HandleExceptionGivesTheExceptionToTheHandlerWhenOneIsSet) {
    std::string seen;
    TObject* sender = nullptr;
    Application()->SetOnException([&](TObject* from, Exception& error) {
        sender = from;
        seen = error.Message;
    });
    TForm form(nullptr);
    // The exception is thrown inside the dispatch, which catches it and passes it on with the form
    // as its sender, so nothing escapes into the test.
    DispatchToApplication(&form, [] { throw EConvertError("'x' is not a valid integer value"); });
    EXPECT_EQ(seen, "'x' is not a valid integer value");
    EXPECT_EQ(sender, &form);
}

TEST_F(VclTest, HandleExceptionShowsTheMessageWithoutAHandlerAndPassesEAbortSilently) {
    Application()->SetTitle("Nómina");
    // One answer is queued for two exceptions, because EAbort by convention ends an operation
    // without a message.
    Headless().AnswerButton(IDOK);
    DispatchToApplication(nullptr, [] { throw Exception("Error al iniciar sesión: clave"); });
    DispatchToApplication(nullptr, [] { throw EAbort("silent"); });
    const auto shown = Headless().TakeShown();
    // The size is asserted so that shown[0] is not read from an empty list.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Error al iniciar sesión: clave");
    EXPECT_EQ(shown[0].caption, "Nómina");
    EXPECT_EQ(shown[0].icon, DialogIcon::Error);
}

TEST_F(VclTest, AnExceptionOfTheShowEventGoesToTheApplicationAndTheFormStillShows) {
    std::string seen;
    Application()->SetOnException([&](TObject*, Exception& error) { seen = error.Message; });
    Owned<TForm> form(new TForm(Application()));
    // The handler throws in the middle of Show. The error goes to the application handler, and
    // Show still completes and leaves the form visible.
    form->SetOnShow([](TObject*) { throw EDatabaseError("no connection"); });
    form->Show();
    EXPECT_EQ(seen, "no connection");
    EXPECT_TRUE(form->Visible());
}

TEST_F(VclTest, TheHintHandlerRunsWhenTheHintChanges) {
    std::vector<std::string> hints;
    Application()->SetOnHint([&](TObject*) { hints.push_back(Application()->Hint()); });
    Application()->SetHint("Copiar Registro");
    // Setting the same hint again is no change: three calls give two entries, and clearing the
    // hint is one of them.
    Application()->SetHint("Copiar Registro");
    Application()->SetHint("");
    Application()->SetOnHint(nullptr);
    EXPECT_EQ(hints, (std::vector<std::string>{"Copiar Registro", ""}));
}

TEST_F(VclTest, CursorChangesAreKeptInOrder) {
    // The history belongs to the shared screen object, so entries from before this point have to
    // go first.
    Screen()->ClearCursorHistory();
    Screen()->SetCursor(crHourGlass);
    Screen()->SetCursor(crDefault);
    EXPECT_EQ(Screen()->Cursor(), crDefault);
    EXPECT_EQ(Screen()->CursorHistory(), (std::vector<TCursor>{crHourGlass, crDefault}));
}

TEST_F(VclTest, CustomCursorSlotsHoldCursorResourcesOnly) {
    const HCURSOR hand = LoadCursor("HAND");
    EXPECT_NE(hand, 0u);
    // Resource names ignore case, and both spellings give the same handle, not a second copy.
    EXPECT_EQ(LoadCursor("hand"), hand);
    EXPECT_EQ(CursorResourceName(hand), "HAND.cur");
    EXPECT_EQ(LoadCursor("TINY"), 0u) << "a bitmap is no cursor";
    Screen()->SetCursors(5, LoadCursor("AYUDA"));
    // AYUDA gives no cursor, so slot 5 reads as 0, while slot 6 returns the handle that was put
    // in.
    EXPECT_EQ(Screen()->Cursors(5), 0u);
    Screen()->SetCursors(6, hand);
    EXPECT_EQ(Screen()->Cursors(6), hand);
}

TEST_F(VclTest, HelpRequestsAreRecordedWithTheHelpFile) {
    Application()->SetHelpFile("c:\\Vorlix\\Ayuda\\nomina.chm");
    Application()->HelpContext(12);
    // Calling back() on an empty list is undefined, so the test stops here if nothing was
    // recorded.
    ASSERT_FALSE(Application()->HelpRequests().empty());
    const HelpRequest& last = Application()->HelpRequests().back();
    EXPECT_EQ(last.kind, HelpRequest::Kind::Context);
    EXPECT_EQ(last.command, 12);
    EXPECT_EQ(last.helpFile, "c:\\Vorlix\\Ayuda\\nomina.chm");
}

TEST_F(VclTest, TheScreenListsFormsAndActivatesTheLastShown) {
    // Other forms may already be listed, so the test compares with this count and not with a fixed
    // number.
    const int before = Screen()->FormCount();
    Owned<TForm> first(new TForm(Application()));
    Owned<TForm> second(new TForm(Application()));
    first->SetName("frmFirst");
    EXPECT_EQ(Screen()->FormCount(), before + 2);
    EXPECT_EQ(Screen()->FindRoot("FRMFIRST"), first.get());
    int changes = 0;
    Screen()->SetOnActiveControlChange([&changes](TObject*) { ++changes; });
    first->Show();
    second->Show();
    EXPECT_EQ(Screen()->ActiveForm(), second.get());
    second->Hide();
    // Hiding the active form hands the activation back to the form shown before it.
    EXPECT_EQ(Screen()->ActiveForm(), first.get());
    // The handler is removed while the counter still exists: changes is declared after the forms
    // and is destroyed before them.
    Screen()->SetOnActiveControlChange(nullptr);
    // The three changes are showing the first form, showing the second and hiding the second.
    EXPECT_EQ(changes, 3);
}

}  // namespace
