// vorlix-host: the suite's menu program on this platform. It creates the
// application object and a main window, leaves the menu's handover, loads
// the module, runs a script of actions against its screen, prints what the
// screen shows and unloads the module.
#include <chrono>
#include <iostream>

#include "host/HostOptions.h"
#include "host/ModuleLibrary.h"
#include "host/ScreenDump.h"
#include "host/ScriptRunner.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/HeadlessInteraction.h"

namespace {

std::string FreshHandover() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return "VORLIX-" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

int Run(const HostOptions& options) {
    HeadlessInteraction interaction;
    SetInteraction(&interaction);
    Application()->SetTag(options.company);
    Application()->SetTitle("VorliX HCM");
    auto* menuWindow = new TForm(Application());
    menuWindow->SetName("FrmMenu");
    menuWindow->SetCaption("VorliX HCM - Menú");

    WriteHandover(options.handover.value_or(FreshHandover()));
    ModuleLibrary module;
    ScriptRunner script(module, interaction, std::cout);
    try {
        const std::uint32_t screen = module.Load(menuWindow->Handle(), options);
        script.PrintDialogs();
        std::cout << "screen window: " << screen << "\n";
        if (Application()->Terminated()) std::cout << "the application was asked to terminate\n";
        else if (!options.script.empty()) script.RunFile(options.script);
        if (options.dump) DumpScreen(std::cout);
    } catch (const std::exception& error) {
        script.PrintDialogs();
        std::cout << "[error] " << error.what() << "\n";
    }
    module.Unload();
    script.PrintDialogs();
    SetInteraction(nullptr);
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
        return Run(options);
    } catch (const std::exception& error) {
        std::cerr << "vorlix-host: " << error.what() << "\n";
        return 1;
    }
}
