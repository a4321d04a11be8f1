/*
 * Compares the widgets of the distribution screen with the controls they stand for: place and
 * size, navigator pictures, menu icons, and whether windows and dialogs draw anything. The first
 * test walks the control tree recursively and gathers every mismatch before it fails, so one run
 * shows them all. The others grab widgets into images, compare them or test them for blankness,
 * and save many of them as PNG files for a person to look at. Modal dialogs are photographed and
 * closed from a handler set before they open.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "distribution/DtmNmZolta.h"
#include "distribution/FrmNmZolta.h"
#include "distribution/FrmTipRepo.h"
#include "platform/dbctrls/DBNavigator.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/TVPField.h"
#include "platform/suite/TVXDBQbe.h"
#include "platform/suite/TVNavegador.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Interaction.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/qt/WidgetBinding.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Menus.h"
#include "tests/platform/qt/ScreenFixture.h"
#include "tests/platform/qt/support/ModalAnswer.h"
#include "tests/platform/qt/support/Screenshot.h"

namespace {

// Every control that shows stands where its resource put it, with its size;
// an auto-sized label may be wider, as wide as its text in the free face.
bool placed(const TControl& control, const QWidget& widget) {
    const QRect bounds(control.Left(), control.Top(), control.Width(), control.Height());
    const auto* label = dynamic_cast<const TLabel*>(&control);
    if (!label || !label->AutoSize()) return widget.geometry() == bounds;
    // The corner and the height must still match exactly. A label 60 wide in the resource passes
    // with a widget of 66 and fails with one of 58.
    return widget.pos() == bounds.topLeft() && widget.height() == bounds.height() && widget.width() >= bounds.width();
}

// Adds one line for each mismatch to the shared list. Positions are relative to the parent on both
// sides, so no offsets are carried down the recursion.
void expectPlacedAsTheResourceSays(const TWinControl& parent, std::vector<std::string>& misplaced) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const TControl& control = *parent.Controls(i);
        const QWidget* widget = WidgetOf(control);
        if (!widget) {
            misplaced.push_back(control.Name() + ": no widget");
            // The children of a control without a widget are not visited, so one missing parent
            // gives a single entry.
            continue;
        }
        // A hidden control may stand anywhere, but it still needs a widget, and its children are
        // still checked below.
        if (control.Visible() && !placed(control, *widget))
            misplaced.push_back(control.Name() + ": " + std::to_string(widget->x()) + "," + std::to_string(widget->y()) +
                                " " + std::to_string(widget->width()) + "x" + std::to_string(widget->height()));
        if (const auto* windowed = dynamic_cast<const TWinControl*>(&control))
            expectPlacedAsTheResourceSays(*windowed, misplaced);
    }
}

TEST_F(ScreenTest, EveryControlHasItsWidgetWhereTheResourcePutsIt) {
    std::vector<std::string> misplaced;
    expectPlacedAsTheResourceSays(*FrmNmZolta, misplaced);
    EXPECT_TRUE(misplaced.empty()) << ::testing::PrintToString(misplaced);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().windowTitle().toStdString(), FrmNmZolta->Caption());
    EXPECT_NE(Window().findChild<QMenuBar*>(), nullptr);
}

// Each button shows a picture of its own, no text, enabled or greyed as the
// dataset allows.
TEST_F(ScreenTest, TheNavigatorsButtonsShowTheirPictures) {
    QWidget& navigator = *WidgetOf(*FrmNmZolta->VNvgdrFrm);
    std::vector<QImage> pictures;
    for (QToolButton* button : navigator.findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Buttons the navigator hides are left out, so the nine expected further down are the
        // visible ones.
        if (!button->isVisible()) continue;
        EXPECT_TRUE(button->text().isEmpty());
        pictures.push_back(button->grab().toImage());
        EXPECT_FALSE(IsBlank(pictures.back())) << pictures.size();
    }
    ASSERT_EQ(pictures.size(), 9u);
    // Compares each pair once, 36 comparisons for nine pictures, so two buttons sharing a picture
    // are named by their indexes.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j) EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;
    GrabToPng(navigator, "navigator");
}

// The tools that the start-up adds to the menus carry the pictures they
// load; the others show none. A separator is a plain line.
TEST_F(ScreenTest, TheToolsMenusItemsShowTheirPictures) {
    QMenuBar& bar = *Window().findChild<QMenuBar*>();
    const TMenuItem& tools = *FrmNmZolta->Correo1;
    QAction* toolsAction = nullptr;
    // Found by caption among the visible entries that have a menu, so its position in the bar does
    // not matter.
    for (QAction* action : bar.actions())
        if (action->menu() && action->isVisible() && action->text() == tools.Caption().c_str()) toolsAction = action;
    ASSERT_NE(toolsAction, nullptr);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(toolsAction).center());
    QMenu& menu = *toolsAction->menu();
    ASSERT_TRUE(menu.isVisible());
    const QList<QAction*> shown = menu.actions();
    // The loop below pairs actions and items by index, which is sound only while both lists have
    // the same length.
    ASSERT_EQ(shown.size(), tools.Count());
    int pictured = 0;
    for (int i = 0; i < tools.Count(); ++i) {
        const bool loaded = !tools.Items(i)->Bitmap().Empty();
        EXPECT_EQ(!shown[i]->icon().isNull(), loaded) << tools.Items(i)->Caption();
        // Holds in both directions: a separator has no text, and an item without text must be a
        // separator.
        EXPECT_EQ(shown[i]->isSeparator(), shown[i]->text().isEmpty()) << i;
        // Adds 1 for each item whose bitmap is loaded. The total guards against a run where no
        // picture loads and both sides agree on having none.
        pictured += loaded;
    }
    EXPECT_EQ(pictured, 6);
    EXPECT_FALSE(IsBlank(GrabToPng(menu, "tools-menu")));
    QTest::keyClick(&menu, Qt::Key_Escape);
}

// Saves the screen in both of its views and then each dialog, and asks only that something was
// painted.
TEST_F(ScreenTest, TheScreenAndItsDialogsAreDrawn) {
    TFrmNmZolta& screen = *FrmNmZolta;
    EXPECT_FALSE(IsBlank(GrabToPng(Window(), "distribution-detail")));
    screen.DBQbe1->Vquery("");
    QTest::mouseClick(WidgetOf(*screen.SpeedButton1), Qt::LeftButton);
    // Table view hides the scroll box with the detail edits, which shows that the click really
    // switched the view.
    EXPECT_FALSE(screen.ScBFrm->Visible());
    EXPECT_FALSE(IsBlank(GrabToPng(Window(), "distribution-table")));
    // Back to the detail view, where the cases below click the company's lookup button.
    QTest::mouseClick(WidgetOf(*screen.SpeedButton1), Qt::LeftButton);

    struct Case {
        const char* name;
        std::function<void()> open;  // opens a modal window
    };
    const Case cases[] = {
        {"lookup-list",
         [&] {
             // The lookup is opened on a row being inserted, and that row is cancelled once the
             // list has closed, so the next case starts without it.
             screen.VNvgdrFrm->BtnClick(TNavigateBtn::nbInsert);
             QTest::mouseClick(WidgetOf(*screen.VPFieldCodEmpo), Qt::LeftButton);
             DtmNmZolta->QryNmZolta->Cancel();
         }},
        {"query-by-example", [&] { QTest::mouseClick(WidgetOf(*screen.DBQbe1), Qt::LeftButton); }},
        {"report-type", [] { FrmTipRepo->ShowModal(); }},
        {"message-dialog", [] { Application()->MessageBox("Debe seleccionar una empresa origen", "VorliX", MB_OK); }},
    };
    for (const Case& c : cases) {
        QImage shot;
        // Registered anew for each case and before the open call, which returns only when its
        // window has closed. The picture is taken first, while the window is still showing.
        WhenModalOpens([&shot, &c](QWidget& window) {
            shot = GrabToPng(window, c.name);
            window.close();
        });
        c.open();
        EXPECT_FALSE(IsBlank(shot)) << c.name;
    }
}

}  // namespace
