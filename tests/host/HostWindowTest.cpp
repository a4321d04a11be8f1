/*
 * Shows a module's screen inside a `HostWindow` with real Qt widgets and checks its size, its
 * closing and its modal dialogs. Each test loads the module against the menu form's handle, turns
 * the returned handle into a form with `formOfWindow`, and lets the window show it. Closing the
 * window then takes the screen down and unloads the module. Interaction is headless by default;
 * the dialog tests swap in a local `QtInteraction` and must restore the headless one before that
 * local is destroyed.
 */
#include <QApplication>
#include <QAbstractButton>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <memory>

#include "host/HostOptions.h"
#include "host/HostWindow.h"
#include "host/ModuleLibrary.h"
#include "platform/qt/QtInteraction.h"
#include "platform/qt/QtView.h"
#include "platform/qt/WidgetBinding.h"
#include "platform/qt/widgets/MenuWidgets.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Screen.h"
#include "tests/platform/qt/support/ModalAnswer.h"
#include "tests/platform/qt/support/QtTestApplication.h"
#include "tests/platform/qt/support/Screenshot.h"

namespace {

// Searches the forms `Screen()` lists at the moment of the call, so a null result after closing
// also proves that the form has left the list.
TForm* formOfWindow(std::uint32_t handle) {
    for (int i = 0; i < Screen()->FormCount(); ++i)
        if (Screen()->Forms(i)->Handle() == handle) return Screen()->Forms(i);
    return nullptr;
}

class HostWindowTest : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        int argc = 0;
        view_ = std::make_unique<QtView>(argc, nullptr);
        SetInteraction(&Headless());
        menu_ = new TForm(Application());
        menu_->SetCaption("VorliX HCM - Menú");
        WriteHandover("VORLIX-WINDOW");
    }
    // Undoes `SetUp` in reverse: the menu form goes before the view it was created under.
    // Unexpected interactions are checked before `Reset`, and one left over fails the test.
    void TearDown() override {
        menu_->Free();
        EXPECT_TRUE(Headless().TakeUnexpected().empty());
        Headless().Reset();
        view_.reset();
    }

    std::uint32_t loadAsAdmin() {
        HostOptions options;
        options.user = "ADMIN";
        options.credential = "Zolta-Admin-2026";
        options.profile = "1CSSSSSSSSS";
        return module_.Load(menu_->Handle(), options);
    }

    std::unique_ptr<QtView> view_;
    TForm* menu_ = nullptr;
    ModuleLibrary module_;
};

TEST_F(HostWindowTest, TheScreenTakesTheWindowsRoomThroughTheResizeExportAndGoesWithTheWindow) {
    const std::uint32_t handle = loadAsAdmin();
    TForm* screen = formOfWindow(handle);
    ASSERT_NE(screen, nullptr);
    // The designed size is read before a `HostWindow` exists, so it is the baseline for what
    // showing the screen may not alter.
    const int designedWidth = screen->Width();
    const int designedHeight = screen->Height();

    HostWindow window(*menu_, module_);
    window.ShowScreen(handle);
    EXPECT_EQ(window.windowTitle(), "VorliX HCM - Menú");
    // The window opens with room for the screen as its resource lays it out.
    EXPECT_EQ(screen->Width(), designedWidth);
    EXPECT_EQ(screen->Height(), designedHeight);

    window.resize(900, 600);
    QApplication::processEvents();
    // From a window of 900 by 600 the module keeps 18 rows for the menu bar and 2 columns: 600 -
    // 18 = 582 and 900 - 2 = 898. Both the limits and the actual size must follow.
    EXPECT_EQ(screen->Constraints().MaxHeight(), 582);
    EXPECT_EQ(screen->Constraints().MaxWidth(), 898);
    EXPECT_EQ(screen->Height(), 582);
    EXPECT_EQ(screen->Width(), 898);
    GrabToPng(window, "host-window");

    window.close();
    EXPECT_FALSE(module_.Loaded());
    EXPECT_EQ(formOfWindow(handle), nullptr);
}

// A style with roomier menu items than the module counts on makes the
// screen's bar taller than the room the resize export leaves for it.
TEST_F(HostWindowTest, AMenuBarTallerThanTheModulesRoomCutsNothingOfTheScreen) {
    // The style sheet belongs to the whole application, so the test clears it at the end to keep
    // later tests at normal bar height.
    qApp->setStyleSheet("QMenuBar::item { padding: 5px 8px; }");
    const std::uint32_t handle = loadAsAdmin();
    TForm* screen = formOfWindow(handle);
    ASSERT_NE(screen, nullptr);
    const int bar = QMenuBarOf(*screen->Menu())->sizeHint().height();
    // With a bar of 18 rows or fewer the module's own allowance would be enough, and the test
    // would prove nothing.
    ASSERT_GT(bar, 18);
    const int designedHeight = screen->Height();

    HostWindow window(*menu_, module_);
    window.ShowScreen(handle);
    const QWidget& area = *window.centralWidget();
    const QWidget& shown = *WidgetOf(*screen);
    EXPECT_EQ(screen->Height(), designedHeight);
    // `QRect::bottom()` is the last row inside the rectangle, hence the - 1: an area 600 high ends
    // at row 599.
    EXPECT_LE(shown.geometry().bottom(), area.height() - 1);
    window.resize(900, 600);
    QApplication::processEvents();
    // The real bar height counts here, not the fixed 18. A bar of 25 leaves 575 rows; a screen of
    // 582 would run 7 rows past the area.
    EXPECT_EQ(screen->Height(), 600 - bar);
    EXPECT_EQ(shown.geometry().bottom(), area.height() - 1) << "the screen fills the area, to its last row";
    GrabToPng(window, "host-window-tall-menu");

    window.close();
    qApp->setStyleSheet({});
}

TEST_F(HostWindowTest, ClosingTheWindowAsksTheScreensQuestionOnChangedColoursInARealMessageBox) {
    QtInteraction windows;
    SetInteraction(&windows);
    const std::uint32_t handle = loadAsAdmin();
    HostWindow window(*menu_, module_);
    window.ShowScreen(handle);
    auto* coloresDefault = dynamic_cast<TMenuItem*>(formOfWindow(handle)->FindComponent("ColoresDefault1"));
    ASSERT_NE(coloresDefault, nullptr);
    coloresDefault->Click();

    QString question;
    // The answer is set up before `close()`, because the modal box holds that call until a button
    // is pressed. Answering No declines the save, yet the window still closes and the module
    // unloads.
    WhenModalOpens([&](QWidget& box) {
        question = static_cast<QMessageBox&>(box).text();
        QTest::mouseClick(static_cast<QMessageBox&>(box).button(QMessageBox::No), Qt::LeftButton);
    });
    window.close();
    SetInteraction(&Headless());
    EXPECT_EQ(question, "Desea Guardar La Nueva Configuración de Colores de La Grilla");
    EXPECT_FALSE(module_.Loaded());
}

TEST_F(HostWindowTest, AModalDialogOfTheScreenStandsInAWindowOfItsOwnUntilItIsClosed) {
    QtInteraction windows;
    SetInteraction(&windows);
    const std::uint32_t handle = loadAsAdmin();
    HostWindow window(*menu_, module_);
    window.ShowScreen(handle);
    auto* queryButton = dynamic_cast<TControl*>(formOfWindow(handle)->FindComponent("DBQbe1"));
    ASSERT_NE(queryButton, nullptr);
    ASSERT_NE(WidgetOf(*queryButton), nullptr);

    QString title;
    QImage shot;
    // Runs while the click below is still being handled. Title and picture are taken before
    // `dialog.close()`, which ends the modal wait and lets the click return.
    WhenModalOpens([&](QWidget& dialog) {
        title = dialog.windowTitle();
        shot = GrabToPng(dialog, "query-by-example");
        dialog.close();
    });
    QTest::mouseClick(WidgetOf(*queryButton), Qt::LeftButton);
    EXPECT_EQ(title, "Query By Example");
    EXPECT_FALSE(IsBlank(shot));
    window.close();
    SetInteraction(&Headless());
    EXPECT_FALSE(module_.Loaded());
}

}  // namespace
