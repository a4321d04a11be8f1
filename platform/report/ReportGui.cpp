#include "platform/report/ReportGui.h"

#include <QGuiApplication>
#include <cstdlib>

namespace {

bool hasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

}  // namespace

void EnsureReportGui() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (!hasDisplay() && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The application object lives as long as the process; Qt keeps argc and argv.
    static int argc = 1;
    static char name[] = "vorlix";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}
