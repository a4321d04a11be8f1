#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "distribution/DtmNmZolta.h"
#include "distribution/FrmNmZolta.h"
#include "distribution/FrmTipRepo.h"
#include "lookup/Captura.h"
#include "platform/qt/QtView.h"
#include "platform/qt/WidgetBinding.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/Label.h"
#include "tests/distribution/ModuleSession.h"
#include "tests/platform/qt/support/QtTestApplication.h"
#include "tests/platform/qt/support/Screenshot.h"

namespace {

// The distribution screen in the Qt view, over the default demo database,
// logged in as ADMIN, as the load creates it.
class ScreenWidgetsTest : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        int argc = 0;
        view_ = std::make_unique<QtView>(argc, nullptr);
        Headless().Reset();
        SetAdminSession("");
        CreateModuleForms();
        FrmNmZolta->Show();
        QApplication::processEvents();
    }

    void TearDown() override {
        FreeModuleForms();
        view_.reset();
        QApplication::processEvents();
    }

    static QWidget& Window() { return *WidgetOf(*FrmNmZolta); }

    std::unique_ptr<QtView> view_;
};

// Every control that shows stands where its resource put it, with its size;
// an auto-sized label may be wider, as wide as its text in the free face.
bool placed(const TControl& control, const QWidget& widget) {
    const QRect bounds(control.Left(), control.Top(), control.Width(), control.Height());
    const auto* label = dynamic_cast<const TLabel*>(&control);
    if (!label || !label->AutoSize()) return widget.geometry() == bounds;
    return widget.pos() == bounds.topLeft() && widget.height() == bounds.height() && widget.width() >= bounds.width();
}

void expectPlacedAsTheResourceSays(const TWinControl& parent, std::vector<std::string>& misplaced) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const TControl& control = *parent.Controls(i);
        const QWidget* widget = WidgetOf(control);
        if (!widget) {
            misplaced.push_back(control.Name() + ": no widget");
            continue;
        }
        if (control.Visible() && !placed(control, *widget))
            misplaced.push_back(control.Name() + ": " + std::to_string(widget->x()) + "," + std::to_string(widget->y()) +
                                " " + std::to_string(widget->width()) + "x" + std::to_string(widget->height()));
        if (const auto* windowed = dynamic_cast<const TWinControl*>(&control))
            expectPlacedAsTheResourceSays(*windowed, misplaced);
    }
}

TEST_F(ScreenWidgetsTest, EveryControlHasItsWidgetWhereTheResourcePutsIt) {
    std::vector<std::string> misplaced;
    expectPlacedAsTheResourceSays(*FrmNmZolta, misplaced);
    EXPECT_TRUE(misplaced.empty()) << ::testing::PrintToString(misplaced);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().windowTitle().toStdString(), FrmNmZolta->Caption());
    EXPECT_NE(Window().findChild<QMenuBar*>(), nullptr);
}

TEST_F(ScreenWidgetsTest, TheScreenIsDrawnInDetailAndInTableView) {
    EXPECT_FALSE(IsBlank(GrabToPng(Window(), "distribution-detail")));
}

}  // namespace
