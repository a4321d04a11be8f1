// Opening the screen as the host does it, load to unload, headless and in
// the Qt view on the offscreen platform (the window shown, laid out and
// painted once). Compare the two side by side from one run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QPixmap>
#include <filesystem>
#include <memory>
#include <string>

#include "host/HostOptions.h"
#include "host/HostWindow.h"
#include "host/ModuleLibrary.h"
#include "platform/qt/QtView.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ControlView.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/HeadlessInteraction.h"

namespace {

struct Host {
    Host() {
        const auto root = std::filesystem::temp_directory_path() / ("vorlix-bench-qt-" + std::to_string(getpid()));
        std::filesystem::create_directories(root);
        setenv("VORLIX_ROOT", root.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "bench_qt";
        static char* argv[] = {name, nullptr};
        view = std::make_unique<QtView>(argc, argv);
        menu = new TForm(Application());
        options.user = "ADMIN";
        options.credential = "Zolta-Admin-2026";
        options.profile = "1CSSSSSSSSS";
        WriteHandover("VORLIX-BENCH");
        // The first load creates the demo database; neither side pays for it.
        SetInteraction(&Headless());
        module.Load(menu->Handle(), options);
        module.Unload();
    }

    std::unique_ptr<QtView> view;
    TForm* menu = nullptr;
    HostOptions options;
    ModuleLibrary module;
};

// Kept to the end of the process: the Qt application must outlive every widget.
Host& TheHost() {
    static Host* host = new Host;
    return *host;
}

void BM_OpenScreenHeadless(benchmark::State& state) {
    Host& host = TheHost();
    SetInteraction(&Headless());
    // Without the view's widget backend, as the headless host runs.
    ViewFactory* widgets = CurrentViewFactory();
    SetViewFactory(nullptr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(host.module.Load(host.menu->Handle(), host.options));
        host.module.Unload();
    }
    SetViewFactory(widgets);
}
BENCHMARK(BM_OpenScreenHeadless)->Unit(benchmark::kMillisecond);

void BM_OpenScreenInTheQtView(benchmark::State& state) {
    Host& host = TheHost();
    SetInteraction(&Headless());
    for (auto _ : state) {
        const std::uint32_t screen = host.module.Load(host.menu->Handle(), host.options);
        HostWindow window(*host.menu, host.module);
        window.ShowScreen(screen);
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.grab());
        window.close();
    }
}
BENCHMARK(BM_OpenScreenInTheQtView)->Unit(benchmark::kMillisecond);

}  // namespace
