/*
 * Builds the distribution screen on a fresh Qt view for each test; the view is made before the
 * forms and released after them, and pending events are processed at both ends.
 */
#include "tests/platform/qt/ScreenFixture.h"

#include <QApplication>

#include "distribution/FrmNmZolta.h"
#include "platform/qt/QtView.h"
#include "platform/qt/WidgetBinding.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "tests/distribution/ModuleSession.h"

void ScreenTest::SetUp() {
    QtTest::SetUp();
    int argc = 0;
    view_ = std::make_shared<QtView>(argc, nullptr);
    Headless().Reset();
    SetAdminSession("");
    CreateModuleForms();
    FrmNmZolta->Show();
    Window().activateWindow();
    QApplication::processEvents();
}

void ScreenTest::TearDown() {
    FreeModuleForms();
    view_.reset();
    QApplication::processEvents();
}

QWidget& ScreenTest::Window() {
    // Valid only while the form exists and is bound, since the result is dereferenced unchecked.
    return *WidgetOf(*FrmNmZolta);
}
