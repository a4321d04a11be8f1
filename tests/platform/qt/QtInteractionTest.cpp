/*
 * Exercises the Qt side of the user interaction: message boxes, modal forms, the file, colour,
 * date and printer dialogs, the screen cursor and the hint line. A modal call does not return
 * until it is answered, so a test first hands WhenModalOpens a function that plays the user, then
 * makes the call, and checks both what that function saw and what came back. The view created in
 * SetUp puts its own interaction in place of the headless one until it is destroyed.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QColorDialog>
#include <QCursor>
#include <QEnterEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/qt/DialogFilter.h"
#include "platform/qt/WidgetBinding.h"
#include "platform/qt/QtColors.h"
#include "platform/qt/QtInteraction.h"
#include "platform/qt/QtView.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/Screen.h"
#include "platform/win/Paths.h"
#include "tests/platform/qt/support/ModalAnswer.h"
#include "tests/platform/qt/support/QtTestApplication.h"
#include "tests/platform/qt/support/Screenshot.h"

namespace {

class QtInteractionTest : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        int argc = 0;
        view_ = std::make_unique<QtView>(argc, nullptr);
    }
    // May run twice in one test, since some tests call it to end the view early; resetting an
    // empty pointer does nothing.
    void TearDown() override { view_.reset(); }

    Interaction& interaction() { return CurrentInteraction(); }

private:
    std::unique_ptr<QtView> view_;
};

// What a message box showed, read off its widget.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// Reads the box before pressing the key, because the key closes it. The cast is unchecked, so seen
// may be given only when the window is a message box; without it any window will do.
void pressKey(QWidget& window, Qt::Key key, SeenBox* seen = nullptr) {
    if (seen) {
        auto& box = static_cast<QMessageBox&>(window);
        *seen = {box.windowTitle(), box.text(), box.icon(), static_cast<int>(box.buttons().size())};
    }
    QTest::keyClick(&window, key);
}

TEST_F(QtInteractionTest, TheViewPutsItsInteractionInPlaceOfTheHeadlessOneWhileItRuns) {
    EXPECT_NE(dynamic_cast<QtInteraction*>(&CurrentInteraction()), nullptr);
    TearDown();
    EXPECT_EQ(&CurrentInteraction(), &Headless());
}

TEST_F(QtInteractionTest, AMessageBoxShowsItsCaptionTextIconAndButtonsAndAnswersTheKeyPressed) {
    struct Case {
        unsigned flags;
        Qt::Key key;
        int answer;
        QMessageBox::Icon icon;
        int buttons;
    };
    // Return answers with the default button: the first, unless MB_DEFBUTTON2 or MB_DEFBUTTON3
    // picks another, as in No and Ignore here. Escape answers Cancel where there is one, No for a
    // yes/no box, and OK when that is the only button.
    const Case cases[] = {
        {MB_YESNO | MB_ICONQUESTION, Qt::Key_Return, IDYES, QMessageBox::Question, 2},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, Qt::Key_Return, IDNO, QMessageBox::Question, 2},
        {MB_OKCANCEL | MB_ICONWARNING, Qt::Key_Escape, IDCANCEL, QMessageBox::Warning, 2},
        {MB_YESNO, Qt::Key_Escape, IDNO, QMessageBox::NoIcon, 2},
        {MB_ABORTRETRYIGNORE | MB_ICONERROR | MB_DEFBUTTON3, Qt::Key_Return, IDIGNORE, QMessageBox::Critical, 3},
        {MB_OK | MB_ICONINFORMATION, Qt::Key_Escape, IDOK, QMessageBox::Information, 1},
    };
    for (const Case& c : cases) {
        SeenBox seen;
        WhenModalOpens([&](QWidget& window) { pressKey(window, c.key, &seen); });
        EXPECT_EQ(interaction().MessageBox("¿Desea guardar?", "Distribución", c.flags), c.answer) << c.flags;
        EXPECT_EQ(seen.caption, "Distribución");
        EXPECT_EQ(seen.text, "¿Desea guardar?");
        EXPECT_EQ(seen.icon, c.icon) << c.flags;
        EXPECT_EQ(seen.buttons, c.buttons) << c.flags;
    }
}

TEST_F(QtInteractionTest, AMessageDialogIsCaptionedByItsTypeAndAnswersTheButtonClicked) {
    QImage shot;
    QString caption;
    WhenModalOpens([&](QWidget& window) {
        auto& box = static_cast<QMessageBox&>(window);
        caption = box.windowTitle();
        // The picture is taken before the click, while the box is still open.
        shot = GrabToPng(box, "message-dialog");
        // Clicks the second button of the list, so the answer cannot come from the default one,
        // which is No.
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
    EXPECT_EQ(interaction().MessageDialog("Realmente Desea Borrar Toda La Selección ?", TMsgDlgType::mtConfirmation,
                                          {TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK}, 0),
              mrOk);
    EXPECT_EQ(caption, "Confirm");
    EXPECT_FALSE(IsBlank(shot));

    // The first button is the default one.
    WhenModalOpens([](QWidget& window) { pressKey(window, Qt::Key_Return); });
    EXPECT_EQ(interaction().MessageDialog("¿Seguro?", TMsgDlgType::mtConfirmation,
                                          {TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK}, 0),
              mrNo);
}

TEST_F(QtInteractionTest, APlainMessageWaitsForItsOkButton) {
    QString caption;
    WhenModalOpens([&](QWidget& window) {
        caption = window.windowTitle();
        pressKey(window, Qt::Key_Return);
    });
    interaction().ShowMessage("Proceso terminado", "VorliX HCM");
    EXPECT_EQ(caption, "VorliX HCM");
}

TEST_F(QtInteractionTest, AModalFormRunsItsOwnLoopUntilItsModalResultIsSet) {
    auto* form = new TForm(Application());
    form->SetCaption("Lista de Conceptos");
    form->SetClientWidth(321);
    form->SetClientHeight(123);
    QString title;
    QSize size;
    WhenModalOpens([&](QWidget& window) {
        title = window.windowTitle();
        size = window.size();
        // Closing the window without choosing a result counts as mrCancel.
        window.close();
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(title, "Lista de Conceptos");
    // The size of a Qt window leaves out its frame, so it equals the form's client size.
    EXPECT_EQ(size, QSize(321, 123));

    // The same form is shown a second time; setting a result from inside the loop ends it and
    // hides the form.
    WhenModalOpens([form](QWidget&) { form->SetModalResult(mrOk); });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_FALSE(form->Visible());
    form->Free();
}

TEST_F(QtInteractionTest, ResourceFilterTextsBecomeNameFilters) {
    // The resource text alternates names and patterns, separated by bars. Patterns split by
    // semicolons become a list split by blanks in brackets, and a name that already carries its
    // pattern does not get it twice.
    EXPECT_EQ(NameFilters("Texto|*.txt"), QStringList{"Texto (*.txt)"});
    EXPECT_EQ(NameFilters("Consultas (*.vqb)|*.vqb"), QStringList{"Consultas (*.vqb)"});
    EXPECT_EQ(NameFilters("Hojas|*.xls;*.xlsx|Todos|*.*"), (QStringList{"Hojas (*.xls *.xlsx)", "Todos (*.*)"}));
    EXPECT_EQ(NameFilters(""), QStringList{});
}

TEST_F(QtInteractionTest, ASaveDialogTakesTheTypedNameWithTheDefaultExtension) {
    const std::string folder = std::getenv("VORLIX_ROOT");
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.title = "Exportar";
    request.filter = "Texto|*.txt";
    request.defaultExt = "txt";
    request.initialDir = folder;
    QStringList filters;
    WhenModalOpens([&](QWidget& window) {
        auto& dialog = static_cast<QFileDialog&>(window);
        filters = dialog.nameFilters();
        // This is the object name Qt gives the name field in its own file dialog, so the test
        // needs that dialog and not the platform's.
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        name->clear();
        // Typed without an extension, so the expected informe.txt shows that defaultExt was added.
        QTest::keyClicks(name, "informe");
        QTest::keyClick(name, Qt::Key_Return);
    });
    ASSERT_TRUE(interaction().ChooseFile(request));
    EXPECT_EQ(filters, QStringList{"Texto (*.txt)"});
    EXPECT_EQ(std::filesystem::path(request.fileName), std::filesystem::path(folder) / "informe.txt");

    WhenModalOpens([](QWidget& window) { pressKey(window, Qt::Key_Escape); });
    EXPECT_FALSE(interaction().ChooseFile(request));
}

// A folder the module names with a Windows path opens where that path
// lives, or in its nearest parent there while it is not made yet; the
// name to type stays empty.
TEST_F(QtInteractionTest, AFileDialogOpensInTheFolderOfTheModulesWindowsPath) {
    ASSERT_TRUE(ForceDirectories("c:\\Vorlix\\Consultas"));
    const std::filesystem::path consultas = MapWindowsPath("c:\\Vorlix\\Consultas");
    // Only the first of these folders has been made. The second must open in its nearest existing
    // parent, so both cases expect Consultas.
    for (const char* initialDir : {"c:\\Vorlix\\Consultas", "c:\\Vorlix\\Consultas\\TFrmNueva"}) {
        FileDialogRequest request;
        request.kind = FileDialogKind::Save;
        request.initialDir = initialDir;
        std::filesystem::path shown;
        QString typed;
        WhenModalOpens([&](QWidget& window) {
            auto& dialog = static_cast<QFileDialog&>(window);
            shown = dialog.directory().absolutePath().toStdString();
            typed = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
            pressKey(window, Qt::Key_Escape);
        });
        EXPECT_FALSE(interaction().ChooseFile(request));
        EXPECT_EQ(shown, consultas) << initialDir;
        EXPECT_EQ(typed.toStdString(), "") << initialDir;
    }
}

TEST_F(QtInteractionTest, TheColourDialogOffersTheColourAndGivesBackTheOneTyped) {
    QColor offered;
    WhenModalOpens([&](QWidget& window) {
        offered = static_cast<QColorDialog&>(window).currentColor();
        // The dialog has several edits; the one whose text starts with # holds the colour in
        // hexadecimal. Its text is selected first so that typing replaces it.
        for (auto* edit : window.findChildren<QLineEdit*>())
            if (edit->text().startsWith('#')) {
                edit->selectAll();
                QTest::keyClicks(edit, "#00ff00");
                QTest::keyClick(edit, Qt::Key_Return);
            }
        QTest::keyClick(&window, Qt::Key_Return);
    });
    TColor color = clRed;
    ASSERT_TRUE(interaction().ChooseColor(color));
    EXPECT_EQ(offered, QColor(255, 0, 0));
    EXPECT_EQ(color, clLime);

    // A system colour is taken from the application's palette, while clNone stands for no colour
    // and gives an invalid QColor.
    EXPECT_EQ(ToQColor(clBtnFace), QApplication::palette().color(QPalette::Button));
    EXPECT_FALSE(ToQColor(clNone).isValid());
}

TEST_F(QtInteractionTest, TheCalendarOffersTheDateAndGivesBackTheDayChosenWithTheKeys) {
    QDate offered;
    WhenModalOpens([&](QWidget& window) {
        auto* calendar = window.findChild<QCalendarWidget*>();
        offered = calendar->selectedDate();
        // The arrow keys are sent to the list of days inside the calendar, which is the part that
        // moves the selection.
        auto* days = calendar->findChild<QAbstractItemView*>();
        QTest::keyClick(days, Qt::Key_Right);
        QTest::keyClick(days, Qt::Key_Return);
    });
    // The fraction .75 is 18:00. One day to the right gives 45840.0, so the time of day is dropped
    // from the result.
    double date = 45839.75;  // 2025-07-01, in the evening
    ASSERT_TRUE(interaction().ChooseDate(date));
    EXPECT_EQ(offered, QDate(2025, 7, 1));
    EXPECT_EQ(date, 45840.0);

    WhenModalOpens([](QWidget& window) { pressKey(window, Qt::Key_Escape); });
    EXPECT_FALSE(interaction().ChooseDate(date));
    // Cancelling must leave the caller's date as it was.
    EXPECT_EQ(date, 45840.0);
}

TEST_F(QtInteractionTest, ThePrinterSetUpCanBeCancelled) {
    WhenModalOpens([](QWidget& window) { pressKey(window, Qt::Key_Escape); });
    EXPECT_FALSE(interaction().PrinterSetup());
}

TEST_F(QtInteractionTest, TheScreenCursorIsTheOverrideCursorUntilTheDefaultComesBack) {
    Screen()->SetCursor(crHourGlass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt keeps override cursors on a stack. The second cursor has to replace the first, or the
    // single return to crDefault would uncover the hourglass again.
    Screen()->SetCursor(crHandPoint);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    Screen()->SetCursor(crDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    Screen()->SetCursor(crSQLWait);
    // Ends the view while a cursor is still set, which must take the override away with it.
    TearDown();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The screen object is shared, so its cursor is put back for the tests that follow.
    Screen()->SetCursor(crDefault);
}

TEST_F(QtInteractionTest, TheHintLineFollowsTheMouseOverTheControls) {
    TPanel panel(nullptr);
    // A hint may hold a short and a long text split by a bar; the hint line shows the long one. A
    // hint without a bar is shown whole.
    panel.SetHint("Datos|Datos de la distribución");
    TPanel plain(nullptr);
    plain.SetParent(&panel);
    TPanel own(nullptr);
    own.SetParent(&panel);
    own.SetHint("Código de la empresa");
    QWidget window;
    auto* plainWidget = new QWidget(&window);
    auto* ownWidget = new QWidget(&window);
    // Has neither a parent nor a control, so the window does not free it and the test deletes it
    // at the end.
    auto* unbound = new QWidget;
    BindWidget(panel, window);
    BindWidget(plain, *plainWidget);
    BindWidget(own, *ownWidget);
    std::string trace;
    Application()->SetOnHint([&](TObject*) { trace += "[" + Application()->Hint() + "]"; });

    // The events are made by hand and delivered at once, so the result does not depend on where
    // the real pointer is.
    auto enter = [](QWidget* widget) {
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(widget, &event);
    };
    auto leave = [](QWidget* widget) {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(widget, &event);
    };
    enter(ownWidget);
    leave(ownWidget);
    enter(plainWidget);
    leave(&window);
    enter(unbound);
    // Five events give three entries. A panel without a hint shows its parent's, passing from one
    // control to the next never blanks the line, leaving the window clears it, and a widget
    // without a control adds nothing.
    EXPECT_EQ(trace, "[Código de la empresa][Datos de la distribución][]");

    // The handler refers to the local trace, so it must be removed before the test returns.
    Application()->SetOnHint(nullptr);
    delete unbound;
}

}  // namespace
