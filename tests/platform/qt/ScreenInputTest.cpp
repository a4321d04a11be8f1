/*
 * Plays a clerk's mouse and keyboard on the distribution screen and checks what reaches the
 * controls, the dataset and the database. Events go to the Qt widgets, which are found through
 * their bound controls, and results are mostly read back from the control side. Whatever opens a
 * modal window blocks until it closes, so its answer is registered with WhenModalOpens before the
 * click. Tests of the grid first click SpeedButton1 to switch to table view, and those that leave
 * an insert open cancel it at the end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <string>

#include "distribution/DtmNmZolta.h"
#include "distribution/FrmNmZolta.h"
#include "lookup/Captura.h"
#include "platform/dbctrls/DBEdit.h"
#include "platform/dbctrls/DBNavigator.h"
#include "platform/gnforms/TDtmGnLibre.h"
#include "platform/qt/WidgetBinding.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/suite/TVNavegador.h"
#include "platform/suite/TVPField.h"
#include "platform/suite/TVXDBQbe.h"
#include "platform/suite/TVorlixDBgrid.h"
#include "platform/suite/TVxFecha.h"
#include "platform/vcl/Keys.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/ToolBar.h"
#include "platform/win/Paths.h"
#include "tests/platform/qt/ScreenFixture.h"
#include "tests/platform/qt/support/ModalAnswer.h"

namespace {

class ScreenInputTest : public ScreenTest {
protected:
    static QToolButton& NavigatorButton(TNavigateBtn button) {
        QWidget& navigator = *WidgetOf(*FrmNmZolta->VNvgdrFrm);
        // The enum value serves as the index, so the navigator must create its direct child
        // buttons in the order of TNavigateBtn, with hidden buttons keeping their place.
        return *navigator.findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)[static_cast<int>(button)];
    }

    // Clicks the lookup button; in the list that opens, a double click on
    // that row chooses it.
    static void ChooseInList(TVPField& button, int row) {
        WhenModalOpens([row](QWidget&) {
            // Looked up only once the list is open, because the grid belongs to the form that
            // shows the list. The row is zero-based, so 1 picks the second one.
            auto& table = static_cast<QTableView&>(*WidgetOf(*Captura->DBGrid1));
            const QRect cell = table.visualRect(table.model()->index(row, 0));
            QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cell.center());
        });
        QTest::mouseClick(WidgetOf(button), Qt::LeftButton);
    }

    // The click comes first, so the edit gains focus and the screen's entry checks run as they
    // would for a person before any key arrives.
    static void TypeInto(TControl& edit, const char* text) {
        QWidget* widget = WidgetOf(edit);
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::keyClicks(widget, text);
    }

    // Asks the application server directly instead of the screen's dataset, so the answer reflects
    // stored rows and not changes still held by the client. Gives the first column of the first
    // row, or Null when no row comes back.
    static Variant ServerScalar(const std::string& sql) {
        const RowSet rows = FrmNmZolta->DCOMCnction->AppServer().Fetch("DtsPTemporal", sql, {});
        return rows.rows.empty() ? Variant::Null() : rows.rows[0][0];
    }
};

TEST_F(ScreenInputTest, ARowInsertedWithTheMouseAndKeyboardThroughTheListsIsInTheDatabase) {
    TFrmNmZolta& screen = *FrmNmZolta;
    // Counted beforehand so that the test does not depend on how many rows the demo database
    // holds.
    const std::int64_t before = ServerScalar("SELECT COUNT(*) FROM NM_ZOLTA").AsInteger();
    QTest::mouseClick(&NavigatorButton(TNavigateBtn::nbInsert), Qt::LeftButton);
    ASSERT_EQ(DtmNmZolta->QryNmZolta->State(), TDataSetState::dsInsert);
    // The origin company is chosen first, since the employee's edit refuses entry until there is
    // one.
    ChooseInList(*screen.VPFieldCodEmpo, 1);
    ChooseInList(*screen.VPFieldCodEmpl, 0);
    ChooseInList(*screen.VPFieldCodEmpd, 1);
    ChooseInList(*screen.VPFieldCodCcos, 0);
    ChooseInList(*screen.VPFieldCodConc, 0);
    // Return accepts the day the calendar opens on. That day is not fixed, so the query below asks
    // only that FEC_PROC is not null.
    WhenModalOpens([](QWidget& calendar) { QTest::keyClick(&calendar, Qt::Key_Return); });
    QTest::mouseClick(WidgetOf(*screen.VxFecProc), Qt::LeftButton);
    TypeInto(*screen.DBEdtCodCuen, "510506");
    TypeInto(*screen.DBEdtPorDist, "60");
    TypeInto(*screen.DBEdtValTran, "1500000");
    // Read after typing has moved on to the next edit, so this shows that leaving the field kept
    // its value.
    EXPECT_EQ(screen.DBEdtPorDist->Text(), "60");
    QTest::mouseClick(&NavigatorButton(TNavigateBtn::nbPost), Qt::LeftButton);

    EXPECT_EQ(DtmNmZolta->QryNmZolta->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(ServerScalar("SELECT COUNT(*) FROM NM_ZOLTA").AsInteger(), before + 1);
    // The text typed into the edits is compared here as stored values: the account as a string,
    // the percentage and the amount as numbers.
    EXPECT_EQ(ServerScalar("SELECT COUNT(*) FROM NM_ZOLTA WHERE COD_CUEN = '510506' AND POR_DIST = 60 AND "
                           "VAL_TRAN = 1500000 AND FEC_PROC IS NOT NULL")
                  .AsInteger(),
              1);
}

// On the empty start-up result, clicking into an edit that needs its
// company first shows the refusal and puts the focus on the company's edit.
TEST_F(ScreenInputTest, ARefusedEntryShowsItsMessageAndTheFocusGoesWhereTheScreenSends) {
    TFrmNmZolta& screen = *FrmNmZolta;
    QString shown;
    // Capturing the local by reference works because the box is answered and closed before the
    // mouse click below returns.
    WhenModalOpens([&shown](QWidget& box) {
        shown = static_cast<QMessageBox&>(box).text();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    QTest::mouseClick(WidgetOf(*screen.DBEdtCodEmpl), Qt::LeftButton);
    EXPECT_EQ(shown.toStdString(), "Debe seleccionar una empresa origen");
    // The control side and Qt each keep their own idea of the focus, so both are checked; one
    // could move without the other.
    EXPECT_EQ(screen.ActiveControl(), screen.DBEdtCodEmpo);
    EXPECT_EQ(Window().focusWidget(), WidgetOf(*screen.DBEdtCodEmpo));
}

// In table view, the cell of the new row's origin company shows its
// ellipsis button; clicking it opens the companies' list.
TEST_F(ScreenInputTest, TheGridsEllipsisButtonOpensTheListOfItsColumn) {
    TFrmNmZolta& screen = *FrmNmZolta;
    QTest::mouseClick(WidgetOf(*screen.SpeedButton1), Qt::LeftButton);
    QTest::mouseClick(&NavigatorButton(TNavigateBtn::nbInsert), Qt::LeftButton);
    auto& table = static_cast<QTableView&>(*WidgetOf(*screen.DBGFrm));
    const int column = TDtmGnLibre::NumeroColumna(*screen.DBGFrm, "COD_EMPO");
    // Clicking the cell of the current row makes it the selected one, which brings up the button
    // as a child of the table's viewport.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                      table.visualRect(table.model()->index(screen.DBGFrm->CurrentRow(), column)).center());
    auto* ellipsis = table.viewport()->findChild<QToolButton*>();
    ASSERT_NE(ellipsis, nullptr);
    ASSERT_TRUE(ellipsis->isVisible());
    std::string caption;
    WhenModalOpens([&caption](QWidget& list) {
        caption = list.windowTitle().toStdString();
        // Closed without a choice: only the title matters, and it shows which column's list was
        // opened.
        list.close();
    });
    QTest::mouseClick(ellipsis, Qt::LeftButton);
    EXPECT_EQ(caption, " Lista de Empresas ");
    // Ends the insert, so that no half-filled row is pending when the forms are freed.
    DtmNmZolta->QryNmZolta->Cancel();
}

// The screen recolours its columns on every change of state; a width a
// person gave stays, since the column holds it.
TEST_F(ScreenInputTest, AColumnSizedByItsTitlesEdgeKeepsItsWidth) {
    TFrmNmZolta& screen = *FrmNmZolta;
    QTest::mouseClick(WidgetOf(*screen.SpeedButton1), Qt::LeftButton);
    auto& table = static_cast<QTableView&>(*WidgetOf(*screen.DBGFrm));
    QHeaderView& titles = *table.horizontalHeader();
    const int column = TDtmGnLibre::NumeroColumna(*screen.DBGFrm, "COD_EMPL");
    // The last pixel inside the column, where the header takes a press as the start of a resize. A
    // column at 160 that is 80 wide gives 160 + 80 - 1 = 239.
    const int edge = titles.sectionViewportPosition(column) + titles.sectionSize(column) - 1;
    const int middle = titles.height() / 2;
    // Sent as separate press, move and release, because the header resizes while the button is
    // held. Dragging by 40 takes the column from 80 to the 120 expected below.
    QTest::mousePress(titles.viewport(), Qt::LeftButton, {}, {edge, middle});
    QTest::mouseMove(titles.viewport(), {edge + 40, middle});
    QTest::mouseRelease(titles.viewport(), Qt::LeftButton, {}, {edge + 40, middle});
    EXPECT_EQ(screen.DBGFrm->Columns().Items(column)->Width(), 120);

    // Starting an insert changes the dataset's state and so sets off the recolouring that must
    // leave the width alone.
    QTest::mouseClick(&NavigatorButton(TNavigateBtn::nbInsert), Qt::LeftButton);
    EXPECT_EQ(titles.sectionSize(column), 120);
    DtmNmZolta->QryNmZolta->Cancel();
}

// In table view the clerk pages through the rows with the keys; the
// navigator's buttons, no tab stop, leave the focus in the grid, so the
// keys go on reaching it.
TEST_F(ScreenInputTest, TheGridsKeysPageThroughTheRowsAndTheNavigatorLeavesItTheFocus) {
    TFrmNmZolta& screen = *FrmNmZolta;
    // Runs the query with no condition, since the start-up result is empty and there would be
    // nothing to page through.
    screen.DBQbe1->Vquery("");
    QTest::mouseClick(WidgetOf(*screen.SpeedButton1), Qt::LeftButton);
    auto& table = static_cast<QTableView&>(*WidgetOf(*screen.DBGFrm));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(table.model()->index(0, 0)).center());
    TDataSet& rows = *DtmNmZolta->QryNmZolta;
    QTest::keyClick(&table, Qt::Key_PageDown);
    // Page Down moves by one screenful from record 1: with 10 visible rows it lands on record 11.
    // The data must hold more rows than fit on the screen.
    EXPECT_EQ(rows.RecNo(), 1 + screen.DBGFrm->VisibleRowCount());
    QTest::keyClick(&table, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(rows.RecNo(), rows.RecordCount());
    // Without Control, End stays in the row and goes to the last column, whose zero-based index is
    // the count less one.
    QTest::keyClick(&table, Qt::Key_End);
    EXPECT_EQ(screen.DBGFrm->SelectedIndex(), screen.DBGFrm->Columns().Count() - 1);

    QTest::mouseClick(&NavigatorButton(TNavigateBtn::nbEdit), Qt::LeftButton);
    EXPECT_EQ(rows.State(), TDataSetState::dsEdit);
    EXPECT_EQ(screen.ActiveControl(), screen.DBGFrm);
    EXPECT_EQ(Window().focusWidget(), &table);
    // The edit is dropped before the keys move on, so the jump to the first record starts from a
    // dataset with nothing pending.
    QTest::mouseClick(&NavigatorButton(TNavigateBtn::nbCancel), Qt::LeftButton);
    QTest::keyClick(&table, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(rows.RecNo(), 1);
}

// "Ejecutar Filtros" lists the saved queries; its arrow drops them down,
// and the one chosen filters the grid.
TEST_F(ScreenInputTest, TheFilterButtonsArrowDropsDownTheSavedQueries) {
    TFrmNmZolta& screen = *FrmNmZolta;
    const std::filesystem::path folder = MapWindowsPath(screen.DBQbe1->CarpetaConsultas());
    std::filesystem::create_directories(folder);
    // Must be written before the button is clicked, as that click makes the list. The query's
    // condition stands under the [SQL] heading.
    std::ofstream(folder / "Empresa 4.vqb") << "[SQL]\r\nCOD_EMPO=4\r\n";
    auto& button = static_cast<QToolButton&>(*WidgetOf(*FindComponentAs<TToolButton>(screen, "TBtnFiltro")));
    EXPECT_FALSE(button.icon().isNull());
    // Four pixels from the left edge hits the button's body; the press further down, four from the
    // right edge, hits its arrow.
    QTest::mouseClick(&button, Qt::LeftButton, {}, {4, button.height() / 2});
    // The press on the arrow runs the menu's own event loop and returns only after the menu
    // closes. The timer therefore has to be set first; it fires inside that loop and chooses the
    // first entry with Down and Return.
    QTimer::singleShot(0, [] {
        QWidget* list = QApplication::activePopupWidget();
        ASSERT_NE(list, nullptr);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    QTest::mousePress(&button, Qt::LeftButton, {}, {button.width() - 4, button.height() / 2});
    EXPECT_NE(DtmNmZolta->QryNmZolta->CommandText().find("Where COD_EMPO=4"), std::string::npos);
    EXPECT_GT(DtmNmZolta->QryNmZolta->RecordCount(), 0);
}

// Checks that the hint panel follows the highlighted item and gets its former text back when an
// item has no hint or the menu closes.
TEST_F(ScreenInputTest, TheMenuItemHighlightedByTheKeysShowsItsHintInTheScreensHintPanel) {
    TFrmNmZolta& screen = *FrmNmZolta;
    const std::string welcome = screen.PD->Caption();
    auto& copiar = dynamic_cast<TMenuItem&>(*screen.FindComponent("Copiar1"));
    // The bar splits the hint into a short and a long part; the panel shows the long one, after
    // the bar.
    copiar.SetHint("Copiar|Copia el registro actual");
    // Opening the menu by its Alt key highlights its first item at once, so the hint is expected
    // before any arrow key.
    QTest::keyClick(&Window(), Qt::Key_E, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(screen.PD->Caption(), "Copia el registro actual");
    QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(screen.PD->Caption(), welcome) << "an item without a hint";
    QTest::keyClick(menu, Qt::Key_Up);
    EXPECT_EQ(screen.PD->Caption(), "Copia el registro actual");
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(screen.PD->Caption(), welcome);
}

TEST_F(ScreenInputTest, TheMenuShortcutsReachTheirItems) {
    // The same keystroke in two forms: the key and modifiers that Qt is sent, and the code under
    // which the menu knows it.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TShortCut shortCut;
    };
    const Case cases[] = {
        {Qt::Key_F12, Qt::NoModifier, VK_F12},
        {Qt::Key_I, Qt::ControlModifier, TShortCut(scCtrl | 'I')},
        {Qt::Key_F1, Qt::NoModifier, VK_F1},
        {Qt::Key_Q, Qt::AltModifier, TShortCut(scAlt | 'Q')},
    };
    for (const Case& c : cases) {
        TMenuItem* item = FrmNmZolta->Menu()->FindShortCut(c.shortCut);
        ASSERT_NE(item, nullptr) << ShortCutToText(c.shortCut);
        std::string chosen;
        // Replaces the item's own handler, so the shortcut is only recorded and the real command
        // does not run.
        item->SetOnClick([&chosen, item](TObject*) { chosen = item->Caption(); });
        QTest::keyClick(&Window(), c.key, c.modifiers);
        EXPECT_EQ(chosen, item->Caption()) << ShortCutToText(c.shortCut);
    }
}

}  // namespace
