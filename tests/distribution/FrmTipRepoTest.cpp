/*
 * Shows the report-type dialog without a display and checks its layout, its choice between preview
 * and spreadsheet, and the period that the spreadsheet needs. Show creates a dialog, queues the
 * user's actions as the answer to the modal form and then runs it, so those actions happen inside
 * ShowModal. The dialog stays alive afterwards, which lets a test read the stored type and dates
 * once it has closed. Dates are read and written in the global short date format, so the fixture
 * sets that format and puts the former one back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "distribution/FrmTipRepo.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/suite/TVxFecha.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/UserInput.h"

namespace {

// One text serves for an empty edit and for one whose text is no date.
const std::string kNoDate = "Formato de Fecha no válido...";
const std::string kStartAfterEnd =
    "Inconsistencias en las fechas: la fecha inicial no puede ser mayor a la fecha final...";

TEST(FrmTipRepoTest, AFreshDialogHasNoTypeChosenAndThePeriodHidden) {
    auto* dialog = new TFrmTipRepo(Application());
    EXPECT_EQ(dialog->RdgTipRepo->Items().Count(), 2);
    // The radio group starts at -1, yet TipRepo() is 0: it returns what an accept has stored, not
    // what is currently marked, so 0 alone does not mean that the preview was chosen.
    EXPECT_EQ(dialog->RdgTipRepo->ItemIndex(), -1);
    EXPECT_FALSE(dialog->GrbFecPeri->Visible());
    EXPECT_EQ(dialog->EdtFecInic->Parent(), dialog->GrbFecPeri);
    EXPECT_EQ(dialog->TipRepo(), 0);
    EXPECT_EQ(dialog->FecInic(), 0);
    EXPECT_EQ(dialog->FecFina(), 0);
    dialog->Free();
}

// A fresh dialog for each showing, as the report handlers make it, under
// the short date format the test sets; every box it shows is recorded.
class FrmTipRepoShownTest : public ::testing::Test {
protected:
    void SetUp() override {
        Headless().Reset();
        // The format is global to the program, so it is saved here and restored in TearDown;
        // otherwise later tests would read their dates differently.
        formerFormat_ = FormatSettings().ShortDateFormat;
        FormatSettings().ShortDateFormat = "dd/mm/yyyy";
    }

    void TearDown() override {
        if (dialog_) dialog_->Free();
        FormatSettings().ShortDateFormat = formerFormat_;
        for (const ShownDialog& dialog : Headless().TakeUnexpected()) ADD_FAILURE() << dialog.Describe();
    }

    // Shows a fresh dialog; `act` works in it as a person would, and the
    // dialog is closed with its close box when `act` ends it in no other way.
    TModalResult Show(const std::function<void(TFrmTipRepo&)>& act) {
        // The former dialog is freed only now, or in TearDown, so a test can read its results
        // after Show returns. A pointer kept from an earlier Show is dead from here on.
        if (dialog_) dialog_->Free();
        dialog_ = new TFrmTipRepo(Application());
        // Must be queued before ShowModal, which does not return until the form has been ended.
        Headless().AnswerModal([act](TForm& form) {
            act(static_cast<TFrmTipRepo&>(form));
            // A refused accept leaves the result at mrNone and the form open. Closing it here
            // keeps ShowModal from waiting on, and the result becomes mrCancel.
            if (form.ModalResult() == mrNone) form.Close();
        });
        return dialog_->ShowModal();
    }

    // The message boxes shown since the last call.
    static std::vector<ShownDialog> Boxes() {
        // Taking the dialogs empties the whole record, so the modal forms and date pickers in it
        // are dropped along with this call.
        std::vector<ShownDialog> boxes;
        for (const ShownDialog& dialog : Headless().TakeShown())
            if (dialog.kind == DialogKind::MessageBox) boxes.push_back(dialog);
        return boxes;
    }

    static std::vector<std::string> Texts(const std::vector<ShownDialog>& boxes) {
        std::vector<std::string> texts;
        for (const ShownDialog& box : boxes) texts.push_back(box.text);
        return texts;
    }

    static std::string FocusOf(const TFrmTipRepo& dialog) {
        return dialog.ActiveControl() ? dialog.ActiveControl()->Name() : std::string();
    }

    // Null until the first Show, which is why both Show and TearDown test it before freeing.
    TFrmTipRepo* dialog_ = nullptr;
    std::string formerFormat_;
};

TEST_F(FrmTipRepoShownTest, TheResourcePlacesEveryControl) {
    // Does nothing in the dialog; the showing alone must leave every control at its place.
    Show([](TFrmTipRepo&) {});
    const TFrmTipRepo& d = *dialog_;
    EXPECT_EQ(d.Caption(), "Tipo de Reporte");
    EXPECT_EQ(std::make_pair(d.ClientWidth(), d.ClientHeight()), std::make_pair(382, 145));
    EXPECT_EQ(d.BorderStyle(), TFormBorderStyle::bsSingle);
    EXPECT_EQ(d.BorderIcons(), TBorderIcons{TBorderIcon::biSystemMenu});
    EXPECT_EQ(d.Position(), TPosition::poScreenCenter);
    struct Place {
        const TControl* control;
        const TControl* parent;
        int left, top, width, height;
        const char* caption;
    };
    // Left and top are relative to the parent in the second column, so the controls inside the
    // period box are measured from that box and not from the form.
    const Place places[] = {
        {d.RdgTipRepo, &d, 6, 8, 370, 97, " Tipo de Reporte "},
        {d.BitBtnAceptar, &d, 154, 112, 75, 25, "&Aceptar"},
        {d.GrbFecPeri, &d, 152, 24, 217, 73, " Periodo del Reporte "},
        {d.Label1, d.GrbFecPeri, 8, 24, 60, 13, "Fecha Inicial"},
        {d.Label2, d.GrbFecPeri, 112, 24, 55, 13, "Fecha Final"},
        {d.VxFecInic, d.GrbFecPeri, 81, 40, 22, 22, ""},
        {d.EdtFecInic, d.GrbFecPeri, 8, 40, 73, 21, ""},
        {d.VxFecFina, d.GrbFecPeri, 185, 40, 22, 22, ""},
        {d.EdtFecFina, d.GrbFecPeri, 112, 40, 73, 21, ""},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->Name());
        EXPECT_EQ(p.control->Parent(), p.parent);
        EXPECT_EQ(std::make_tuple(p.control->Left(), p.control->Top(), p.control->Width(), p.control->Height()),
                  std::make_tuple(p.left, p.top, p.width, p.height));
        EXPECT_EQ(p.control->Caption(), p.caption);
    }
    EXPECT_EQ(d.RdgTipRepo->Items().Text(), "Presentación Preliminar\r\nExportar a Excel\r\n");
    // The button carries no result of its own: its click handler decides whether the dialog may
    // end, which is what allows a refusal to keep it open.
    EXPECT_EQ(d.BitBtnAceptar->ModalResult(), mrNone);
    EXPECT_EQ(d.TabOrderList(), (std::vector<TWinControl*>{d.RdgTipRepo, d.GrbFecPeri, d.EdtFecInic, d.EdtFecFina,
                                                            d.BitBtnAceptar}));
}

TEST_F(FrmTipRepoShownTest, AnAcceptWithoutAChoiceWarnsAndEndsCancelled) {
    EXPECT_EQ(Show([](TFrmTipRepo& d) { UserClick(*d.BitBtnAceptar); }), mrCancel);
    // The missing choice is stored as -1, unlike the 0 of a dialog in which nothing was accepted.
    EXPECT_EQ(dialog_->TipRepo(), -1);
    const std::vector<ShownDialog> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Debe seleccionar un tipo de reporte válido...");
    EXPECT_EQ(boxes[0].caption, "Histórico Informe Distribución por Empleado en Multicompañía");
    EXPECT_EQ(boxes[0].icon, DialogIcon::Warning);
    EXPECT_EQ(boxes[0].buttons, std::vector<TModalResult>{mrOk});
}

TEST_F(FrmTipRepoShownTest, ThePreviewSkipsThePeriodWhichKeepsItsTexts) {
    bool shown = false, hidden = true;
    // Marking the spreadsheet shows the period and marking the preview hides it again. The text
    // that is no date stays in the hidden edit, and the accept still ends with mrOk because the
    // preview does not check the period.
    EXPECT_EQ(Show([&](TFrmTipRepo& d) {
                  d.RdgTipRepo->SetItemIndex(1);
                  shown = d.GrbFecPeri->Visible();
                  d.EdtFecInic->SetText("no es fecha");
                  d.RdgTipRepo->SetItemIndex(0);
                  hidden = !d.GrbFecPeri->Visible();
                  UserClick(*d.BitBtnAceptar);
              }),
              mrOk);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(dialog_->EdtFecInic->Text(), "no es fecha");
    EXPECT_EQ(dialog_->TipRepo(), 0);
    EXPECT_EQ(dialog_->FecInic(), 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(FrmTipRepoShownTest, TheSpreadsheetTakesAPeriodInTheShortDateFormat) {
    const double march5 = EncodeDate(2026, 3, 5), march6 = EncodeDate(2026, 3, 6), march25 = EncodeDate(2026, 3, 25);
    struct Case {
        const char* format;
        const char* start;
        const char* end;
        TModalResult result;
        std::string message;  // empty: none
        const char* focus;    // after a refusal
        double fecInic, fecFina;
    };
    // Dates are stored as far as they were read, even when the accept is refused: "05/03/2026"
    // with "x" keeps the start and leaves the end at 0, and a start after the end keeps both.
    // Equal dates are accepted. "05/13/2026" fails under dd/mm because there is no month 13, and
    // "5/3/26" shows that short days, months and years are understood.
    const Case cases[] = {
        {"dd/mm/yyyy", "", "", mrCancel, kNoDate, "EdtFecInic", 0, 0},
        {"dd/mm/yyyy", "05/03/2026", "x", mrCancel, kNoDate, "EdtFecFina", march5, 0},
        {"dd/mm/yyyy", "05/13/2026", "06/03/2026", mrCancel, kNoDate, "EdtFecInic", 0, 0},
        {"dd/mm/yyyy", "06/03/2026", "05/03/2026", mrCancel, kStartAfterEnd, "EdtFecInic", march6, march5},
        {"dd/mm/yyyy", "05/03/2026", "05/03/2026", mrOk, "", "", march5, march5},
        {"dd/mm/yyyy", "5/3/26", "25/3/2026", mrOk, "", "", march5, march25},
        {"mm/dd/yyyy", "03/05/2026", "03/25/2026", mrOk, "", "", march5, march25},
        {"mm/dd/yyyy", "25/03/2026", "03/25/2026", mrCancel, kNoDate, "EdtFecInic", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.start + " - " + c.end);
        FormatSettings().ShortDateFormat = c.format;
        std::string focus;
        const TModalResult result = Show([&](TFrmTipRepo& d) {
            d.RdgTipRepo->SetItemIndex(1);
            d.EdtFecInic->SetText(c.start);
            d.EdtFecFina->SetText(c.end);
            UserClick(*d.BitBtnAceptar);
            // The focus only matters while the dialog is still open after a refusal; an accepted
            // case leaves the text empty, as its table row expects.
            if (d.ModalResult() == mrNone) focus = FocusOf(d);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Texts(Boxes()), c.message.empty() ? std::vector<std::string>{} : std::vector{c.message});
        EXPECT_EQ(focus, c.focus);
        EXPECT_EQ(dialog_->FecInic(), c.fecInic);
        EXPECT_EQ(dialog_->FecFina(), c.fecFina);
        // The type is stored only once the period has passed, so a refused spreadsheet leaves 0
        // although its button is marked.
        EXPECT_EQ(dialog_->TipRepo(), c.result == mrOk ? 1 : 0);
    }
}

TEST_F(FrmTipRepoShownTest, LeavingADateEditThatHoldsNoDateTakesTheFocusBack) {
    std::vector<std::string> focus;
    Show([&](TFrmTipRepo& d) {
        d.RdgTipRepo->SetItemIndex(1);
        UserFocus(*d.EdtFecInic);
        // February has no 31st, so leaving the edit shows the message and returns the focus. With
        // the 28th the same move succeeds.
        UserType(*d.EdtFecInic, "31/02/2026");
        UserFocus(*d.EdtFecFina);
        focus.push_back(FocusOf(d));
        d.EdtFecInic->SetText("28/02/2026");
        UserFocus(*d.EdtFecFina);
        focus.push_back(FocusOf(d));
        // The end date is still empty, so leaving it for the start date is refused as well. That
        // gives the second message box and the third focus entry, again EdtFecFina.
        UserFocus(*d.EdtFecInic);
        focus.push_back(FocusOf(d));
    });
    EXPECT_EQ(focus, (std::vector<std::string>{"EdtFecInic", "EdtFecFina", "EdtFecFina"}));
    EXPECT_EQ(Texts(Boxes()), (std::vector<std::string>{kNoDate, kNoDate}));
    // Leaving an edit only checks its text; without an accept no date is stored, not even the
    // valid one.
    EXPECT_EQ(dialog_->FecInic(), 0);
}

TEST_F(FrmTipRepoShownTest, ThePickersOfferTheEditsDateOrTodayAndWriteTheChosenOne) {
    FormatSettings().ShortDateFormat = "mm/dd/yyyy";
    // Taken after the format is set, so that it has the same form as the texts the pickers write.
    const std::string today = DateToStr(Date());
    std::vector<std::string> offered, written;
    // A press: the mouse-down event, the choice (answered before), the click event.
    auto press = [&](TVxFecha& picker, TEdit& edit) {
        // The mouse-down loads the edit's date into the picker, so the offered date has to be read
        // before the click opens the choice and writes the result.
        picker.MouseDown(TMouseButton::mbLeft, 0, 1, 1);
        offered.push_back(picker.Fecha());
        picker.Click();
        written.push_back(edit.Text());
    };
    Show([&](TFrmTipRepo& d) {
        d.RdgTipRepo->SetItemIndex(1);
        Headless().AnswerDate(EncodeDate(2024, 3, 5));
        press(*d.VxFecInic, *d.EdtFecInic);
        // Offered as "02/01/2024", so the picker brings a short date into the full format.
        // Cancelling writes that offered date back into the edit.
        d.EdtFecFina->SetText("2/1/2024");
        Headless().AnswerCancel();
        press(*d.VxFecFina, *d.EdtFecFina);
        // Neither text is a date under mm/dd, there being no month 13. The click comes without a
        // mouse-down, so nothing is added to offered, and the cancelled choice must leave today's
        // date in the edit.
        d.EdtFecFina->SetText("13/01/2024");
        d.VxFecFina->SetFecha("no es fecha");
        Headless().AnswerCancel();
        d.VxFecFina->Click();
        written.push_back(d.EdtFecFina->Text());
    });
    EXPECT_EQ(offered, (std::vector<std::string>{today, "02/01/2024"}));
    EXPECT_EQ(written, (std::vector<std::string>{"03/05/2024", "02/01/2024", today}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(FrmTipRepoShownTest, TheCloseBoxEndsCancelledWithNothingChanged) {
    // Marking a type is not enough: without an accept the stored type and dates keep their initial
    // 0.
    EXPECT_EQ(Show([](TFrmTipRepo& d) { d.RdgTipRepo->SetItemIndex(1); }), mrCancel);
    EXPECT_EQ(dialog_->TipRepo(), 0);
    EXPECT_EQ(dialog_->FecInic(), 0);
}

}  // namespace
