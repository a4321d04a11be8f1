/*
 * Tests the Qt view's foundation: starting and stopping on an application that already runs, the
 * links between controls and widgets, the screenshot helpers, and the translation of TFont into
 * QFont. The fixture builds views on demand, so a test can register its backend hooks before the
 * view starts. The hooks are global state, which is why teardown replaces them after each test.
 */
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <memory>
#include <string>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtView.h"
#include "platform/qt/WidgetBinding.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/Panels.h"
#include "tests/platform/qt/support/QtTestApplication.h"
#include "tests/platform/qt/support/Screenshot.h"

namespace {

class QtViewTest : public QtTest {
protected:
    // An empty backend replaces the test's hooks, because those capture a trace string that dies
    // with the test body.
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
    // Destroying the view is what runs the remove hook, while the QApplication itself stays up for
    // the next test.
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
    // The label was never bound itself: the search climbs from it to its parent window, which is.
    EXPECT_EQ(ControlAt(inner), &panel);
    EXPECT_EQ(ControlAt(nullptr), nullptr);

    UnbindControl(panel);
    EXPECT_EQ(WidgetOf(panel), nullptr);
    EXPECT_EQ(ControlAt(inner), nullptr);

    // Bound a second time, so that now the widget's destruction ends the link instead of
    // UnbindControl.
    BindWidget(panel, *window);
    window.reset();
    EXPECT_EQ(WidgetOf(panel), nullptr);
}

TEST_F(QtViewTest, AScreenshotOfAPaintedWidgetIsSavedAndNotBlank) {
    QLabel label("VorliX");
    label.resize(120, 40);
    EXPECT_FALSE(IsBlank(GrabToPng(label, "harness-label")));
    EXPECT_TRUE(std::filesystem::exists(ScreenshotPath("harness-label")));
    // The counter-check: without it, an IsBlank that returned false for everything would pass
    // above.
    QImage empty(8, 8, QImage::Format_RGB32);
    empty.fill(Qt::white);
    EXPECT_TRUE(IsBlank(empty));
}

TEST_F(QtViewTest, TheResourcesFontsAreDrawnWithInstalledFacesOfTheSameMetrics) {
    struct Case {
        const char* face;
        int height;
        TFontStyles style;
        const char* drawnWith;
        int pixels;
    };
    // A negative height is the character size, so -11 gives 11 pixels; a positive one is the
    // height of the whole cell, so 16 shrinks to 14 in Liberation Mono.
    const Case cases[] = {
        {"MS Sans Serif", -11, {}, "Liberation Sans", 11},
        {"Arial", -13, {TFontStyle::fsBold}, "Liberation Sans", 13},
        {"Courier New", 16, {}, "Liberation Mono", 14},
        {"Times New Roman", -12, {TFontStyle::fsItalic}, "Liberation Serif", 12},
    };
    for (const Case& c : cases) {
        TFont font;
        font.SetName(c.face);
        font.SetHeight(c.height);
        font.SetStyle(c.style);
        const QFont qfont = ToQFont(font);
        // QFontInfo names the face really matched, not the one requested, so the Liberation fonts
        // must be installed where this runs.
        EXPECT_EQ(QFontInfo(qfont).family(), c.drawnWith) << c.face;
        EXPECT_EQ(qfont.pixelSize(), c.pixels) << c.face;
        EXPECT_EQ(qfont.bold(), c.style.contains(TFontStyle::fsBold)) << c.face;
        EXPECT_EQ(qfont.italic(), c.style.contains(TFontStyle::fsItalic)) << c.face;
    }
}

}  // namespace
