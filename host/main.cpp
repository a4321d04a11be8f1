// vorlix-host: the suite's menu program on this platform. It creates the
// application object and a main window, leaves the menu's handover, loads
// the module, shows its screen inside the window (in the Qt view), runs a
// script of actions against it, prints what the screen shows and unloads
// the module: at once after a script, or when the person closes the window.
#include <chrono>
#include <iostream>
#include <memory>

#include "host/HostOptions.h"
#include "host/HostWindow.h"
#include "host/ModuleLibrary.h"
#include "host/ScreenDump.h"
#include "host/ScriptRunner.h"
#include "platform/qt/QtView.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/HeadlessInteraction.h"

namespace {

std::string FreshHandover() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return "VORLIX-" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

int Run(const HostOptions& options, int& argc, char** argv) {
    // The view starts first, so that every form the module makes gets its widgets.
    std::unique_ptr<QtView> view;
    if (options.view == HostView::Qt) view = std::make_unique<QtView>(argc, argv);
    // A script answers every dialog itself, so it never waits for a person;
    // without one, the window's own dialogs ask.
    HeadlessInteraction interaction;
    const bool scripted = !view || !options.script.empty();
    if (scripted) SetInteraction(&interaction);
    Application()->SetTag(options.company);
    Application()->SetTitle("VorliX HCM");
    auto* menuWindow = new TForm(Application());
    menuWindow->SetName("FrmMenu");
    menuWindow->SetCaption("VorliX HCM - Menú");

    WriteHandover(options.handover.value_or(FreshHandover()));
    ModuleLibrary module;
    ScriptRunner script(module, interaction, std::cout);
    std::unique_ptr<HostWindow> window;
    try {
        const std::uint32_t screen = module.Load(menuWindow->Handle(), options);
        script.PrintDialogs();
        std::cout << "screen window: " << screen << "\n";
        if (Application()->Terminated()) {
            std::cout << "the application was asked to terminate\n";
        } else {
            if (view) {
                window = std::make_unique<HostWindow>(*menuWindow, module);
                window->ShowScreen(screen);
            }
            if (!options.script.empty()) script.RunFile(options.script);
            if (window && !options.screenshot.empty() && !window->SaveScreenshot(options.screenshot))
                std::cout << "[error] the picture of the window cannot be written to " << options.screenshot << "\n";
        }
        if (options.dump) DumpScreen(std::cout);
        // Until the person closes the window, which unloads the module.
        if (window && options.script.empty()) view->Run();
    } catch (const std::exception& error) {
        script.PrintDialogs();
        std::cout << "[error] " << error.what() << "\n";
    }
    if (window) window->close();
    module.Unload();
    script.PrintDialogs();
    if (scripted) SetInteraction(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const HostOptions options = ParseHostOptions(argc, argv);
        if (options.help) {
            std::cout << HostUsage();
            return 0;
        }
        return Run(options, argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "vorlix-host: " << error.what() << "\n";
        return 1;
    }
}
