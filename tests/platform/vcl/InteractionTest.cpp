/*
 * Drives modal forms, message boxes and common dialogs without a user. A test queues its answers
 * with Headless() before it opens the dialog, because the call that opens one returns only when it
 * has been answered. Each answer is a button, a file, a colour, a date, a cancel or an action run
 * on the shown form. Afterwards TakeShown gives the dialogs that met a scripted answer and
 * TakeUnexpected those that did not, and the tests check both records.
 */
#include <gtest/gtest.h>

#include "VclTest.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Keys.h"
#include "platform/vcl/UserInput.h"

namespace {

// A dialog with an edit, an OK button and a cancel button.
class TfrmAsk : public TForm {
public:
    // Builds the form in code instead of reading a resource. The modal results let a click end
    // ShowModal without a handler, and the default and cancel flags tie the two buttons to Enter
    // and Esc.
    explicit TfrmAsk(TComponent* owner) : TForm(owner) {
        SetName("frmAsk");
        SetCaption("Pregunta");
        edit = add<TEdit>("edtAnswer");
        ok = add<TButton>("btnOk");
        ok->SetModalResult(mrOk);
        ok->SetDefault(true);
        cancel = add<TButton>("btnCancel");
        cancel->SetModalResult(mrCancel);
        cancel->SetCancel(true);
    }

    // Makes the form both owner and parent of the control: the owner frees it and the parent shows
    // it. The raw pointers kept below therefore stay valid as long as the form lives.
    template <class T>
    T* add(const std::string& name) {
        auto* control = new T(this);
        control->SetName(name);
        control->SetParent(this);
        return control;
    }

    TEdit* edit;
    TButton* ok;
    TButton* cancel;
};

TEST_F(VclTest, AModalFormAnsweredByAScriptReturnsTheModalResultOfTheButtonClicked) {
    Owned<TfrmAsk> form(new TfrmAsk(Application()));
    std::string trace;
    form->ok->SetOnClick([&](TObject*) { trace += "ok clicked with " + form->edit->Text() + ";"; });
    form->SetOnClose([&](TObject*, TCloseAction&) { trace += "close;"; });
    // Queued ahead of ShowModal, which blocks until the form has a modal result. The action runs
    // inside that call, on the form being shown.
    Headless().AnswerModal([](TForm& shown) {
        auto& ask = static_cast<TfrmAsk&>(shown);
        UserType(*ask.edit, "42");
        UserClick(*ask.ok);
    });

    EXPECT_EQ(form->ShowModal(), mrOk);
    // The button's own handler runs before the close event, and it still sees the text typed by
    // the script.
    EXPECT_EQ(trace, "ok clicked with 42;close;");
    EXPECT_FALSE(form->Visible());
    const auto shown = Headless().TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, DialogKind::Modal);
    EXPECT_EQ(shown[0].caption, "Pregunta");
    EXPECT_EQ(shown[0].answer, mrOk);
}

// The keys go to the edit, not to a button, so the form itself has to turn Esc into a click on
// btnCancel and Enter into one on btnOk. The same form is shown modally twice, so a modal result
// left by the first run must not end the second.
TEST_F(VclTest, EnterAndEscClickTheDefaultAndCancelButtons) {
    Owned<TfrmAsk> form(new TfrmAsk(Application()));
    Headless().AnswerModal([](TForm& shown) { UserPressKey(*static_cast<TfrmAsk&>(shown).edit, VK_ESCAPE); });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    Headless().AnswerModal([](TForm& shown) { UserPressKey(*static_cast<TfrmAsk&>(shown).edit, VK_RETURN); });
    EXPECT_EQ(form->ShowModal(), mrOk);
}

TEST_F(VclTest, ACloseEventThatRefusesKeepsTheModalFormOpen) {
    Owned<TfrmAsk> form(new TfrmAsk(Application()));
    int closes = 0;
    form->SetOnClose([&](TObject*, TCloseAction& action) {
        // Only the first close is refused. The form then stays modal and takes the second queued
        // answer, whose mrYes raises the close event again, which makes two closes in all.
        if (++closes == 1) action = TCloseAction::caNone;
    });
    Headless().AnswerModal([](TForm& shown) { shown.Close(); });
    Headless().AnswerModal([](TForm& shown) { shown.SetModalResult(mrYes); });
    EXPECT_EQ(form->ShowModal(), mrYes);
    EXPECT_EQ(closes, 2);
    form->Show();
    // A form that is already visible cannot be shown modally.
    EXPECT_THROW(form->ShowModal(), EInvalidOperation);
}

TEST_F(VclTest, AMessageBoxShowsItsCaptionIconAndButtonsAndReturnsTheScriptedAnswer) {
    Headless().AnswerButton(IDNO);
    EXPECT_EQ(Application()->MessageBox("¿Guardar?", "Colores", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2), IDNO);
    const auto shown = Headless().TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, DialogKind::MessageBox);
    EXPECT_EQ(shown[0].caption, "Colores");
    EXPECT_EQ(shown[0].text, "¿Guardar?");
    EXPECT_EQ(shown[0].icon, DialogIcon::Question);
    EXPECT_EQ(shown[0].buttons, (std::vector<TModalResult>{IDYES, IDNO}));
    // MB_DEFBUTTON2 picks the second button offered, which is No in a Yes and No box.
    EXPECT_EQ(shown[0].defaultButton, IDNO);
}

TEST_F(VclTest, MessageDialogsAndMessagesAreAnsweredInOrder) {
    Headless().AnswerButton(mrYes);
    Headless().AnswerButton(mrOk);
    EXPECT_EQ(MessageDlg("¿Borrar?", TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0), mrYes);
    ShowMessage("Hecho");
    const auto shown = Headless().TakeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].icon, DialogIcon::Question);
    EXPECT_EQ(shown[1].kind, DialogKind::Message);
    EXPECT_EQ(shown[1].text, "Hecho");
}

// Without a script the answer is the least committing button offered: No for Yes and No, OK where
// it stands alone, and Cancel when there is one. Tests of code that asks before acting thus do not
// confirm by accident.
TEST_F(VclTest, AnUnexpectedDialogIsRecordedWithItsTextAndAnsweredWithItsCancelLikeChoice) {
    EXPECT_EQ(Application()->MessageBox("¿Seguro?", "Título", MB_YESNO), IDNO);
    EXPECT_EQ(Application()->MessageBox("Aviso", "Título", MB_OK), IDOK);
    EXPECT_EQ(MessageDlg("¿Salir?", TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbCancel}, 0),
              mrCancel);

    // A file answer does not fit a message box, so the box below falls back to Cancel and the
    // answer stays queued until the save dialog takes it.
    Headless().AnswerFile("a.txt");
    EXPECT_EQ(Application()->MessageBox("Otra", "Título", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(Headless().PendingAnswers(), 1) << "an answer of another kind waits for its dialog";
    Headless().AnswerButton(IDYES);
    TSaveDialog save(nullptr);
    EXPECT_TRUE(save.Execute());
    // The queued Yes is a button answer but not one of OK and Cancel, so it is not accepted and
    // the box counts as unexpected.
    EXPECT_EQ(Application()->MessageBox("Sólo OK", "Título", MB_OKCANCEL), IDCANCEL) << "Yes is not offered";

    const auto unexpected = Headless().TakeUnexpected();
    // Three boxes without a script, then "Otra" and "Sólo OK", make five.
    ASSERT_EQ(unexpected.size(), 5u);
    EXPECT_EQ(unexpected[0].text, "¿Seguro?");
    EXPECT_NE(unexpected[0].Describe().find("¿Seguro?"), std::string::npos);
    EXPECT_EQ(unexpected[4].text, "Sólo OK");
    EXPECT_EQ(Headless().TakeShown().size(), 1u) << "the save dialog was expected";
}

TEST_F(VclTest, AnExceptionOfTheScriptedActionLeavesTheModalFormClosedAndIsRecorded) {
    Owned<TfrmAsk> form(new TfrmAsk(Application()));
    // The exception passes through ShowModal to its caller, yet the form must end up hidden and no
    // longer modal, as it would after a normal answer.
    Headless().AnswerModal([](TForm&) { throw EDatabaseError("refused"); });
    EXPECT_THROW(form->ShowModal(), EDatabaseError);
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(form->Modal());
    const auto shown = Headless().TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].note, "the scripted answer raised");
}

// An unanswered modal form ends with mrCancel instead of blocking the test run, and its caption is
// recorded so that the failing test can tell which form it was.
TEST_F(VclTest, AModalFormNobodyAnswersIsClosedWithCancel) {
    Owned<TfrmAsk> form(new TfrmAsk(Application()));
    EXPECT_EQ(form->ShowModal(), mrCancel);
    const auto unexpected = Headless().TakeUnexpected();
    ASSERT_EQ(unexpected.size(), 1u);
    EXPECT_EQ(unexpected[0].caption, "Pregunta");
}

TEST_F(VclTest, FileColourAndDateDialogsTakeTheirScriptedChoices) {
    TSaveDialog save(nullptr);
    save.SetDefaultExt("txt");
    save.SetTitle("VorliX - Exportar ");
    Headless().AnswerFile("/tmp/datos");
    ASSERT_TRUE(save.Execute());
    // The chosen name has no extension, so the default one is appended. The cancelled run that
    // follows leaves this name as it was.
    EXPECT_EQ(save.FileName(), "/tmp/datos.txt");
    Headless().AnswerCancel();
    EXPECT_FALSE(save.Execute());
    EXPECT_EQ(save.FileName(), "/tmp/datos.txt");

    TColorDialog colour(nullptr);
    Headless().AnswerColor(clNavy);
    ASSERT_TRUE(colour.Execute());
    EXPECT_EQ(colour.Color(), clNavy);

    double date = 46000;
    Headless().AnswerDate(46017);
    // The date is passed by reference: it holds 46000 on entry and is replaced by the scripted
    // 46017 when the choice is accepted.
    ASSERT_TRUE(CurrentInteraction().ChooseDate(date));
    EXPECT_EQ(date, 46017);

    const auto shown = Headless().TakeShown();
    // Two runs of the save dialog, one colour and one date. The cancelled run counts as shown
    // because its cancel was scripted.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].kind, DialogKind::SaveFile);
    EXPECT_EQ(shown[0].caption, "VorliX - Exportar ");
    EXPECT_EQ(shown[1].answer, mrCancel);
    EXPECT_EQ(shown[2].kind, DialogKind::Color);
}

}  // namespace
