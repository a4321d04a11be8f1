/*
 * Starts the one Qt application that the widget tests share, before each case runs.
 */
#include "tests/platform/qt/support/QtTestApplication.h"

#include <QApplication>
#include <cstdlib>

QApplication& TestApplication() {
    static QApplication* app = [] {
        // Qt picks its platform while the application is constructed, so this comes first.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // QApplication keeps referring to argc and argv, hence static.
        static int argc = 1;
        static char name[] = "vorlix-qt-test";
        static char* argv[] = {name, nullptr};
        // Never destroyed: widgets of static objects may outlive main.
        return new QApplication(argc, argv);
    }();
    return *app;
}

void QtTest::SetUp() {
    TestApplication();
}
