#include <QApplication>
#include <QLabel>
#include <memory>
#include <string>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtView.h"
#include "platform/qt/WidgetBinding.h"
#include "platform/vcl/Panels.h"
#include "tests/platform/qt/support/QtTestApplication.h"
#include "tests/platform/qt/support/Screenshot.h"

namespace {

class QtViewTest : public QtTest {
protected:
    void TearDown() override { RegisterQtBackend({}); }

    std::unique_ptr<QtView> startView() {
        int argc = 0;
        return std::make_unique<QtView>(argc, nullptr);
    }
};

TEST_F(QtViewTest, StartsOnTheRunningApplicationAndInstallsTheRegisteredBackendUntilItStops) {
    std::string trace;
    RegisterQtBackend({[&] { trace += "install "; }, [&] { trace += "remove "; }});
    auto view = startView();
    EXPECT_EQ(&view->App(), &TestApplication());
    EXPECT_EQ(trace, "install ");
    view.reset();
    EXPECT_EQ(trace, "install remove ");
    EXPECT_EQ(QApplication::instance(), &TestApplication());
}

TEST_F(QtViewTest, FindsTheWidgetOfAControlAndTheControlUnderAChildWidget) {
    TPanel panel(nullptr);
    auto window = std::make_unique<QWidget>();
    auto* inner = new QLabel("inner", window.get());
    BindWidget(panel, *window);
    EXPECT_EQ(WidgetOf(panel), window.get());
    EXPECT_EQ(ControlAt(inner), &panel);
    EXPECT_EQ(ControlAt(nullptr), nullptr);

    UnbindControl(panel);
    EXPECT_EQ(WidgetOf(panel), nullptr);
    EXPECT_EQ(ControlAt(inner), nullptr);

    BindWidget(panel, *window);
    window.reset();
    EXPECT_EQ(WidgetOf(panel), nullptr);
}

TEST_F(QtViewTest, AScreenshotOfAPaintedWidgetIsSavedAndNotBlank) {
    QLabel label("VorliX");
    label.resize(120, 40);
    EXPECT_FALSE(IsBlank(GrabToPng(label, "harness-label")));
    EXPECT_TRUE(std::filesystem::exists(ScreenshotPath("harness-label")));
    QImage empty(8, 8, QImage::Format_RGB32);
    empty.fill(Qt::white);
    EXPECT_TRUE(IsBlank(empty));
}

}  // namespace
