#include "platform/vcl/Application.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Interaction.h"
#include "platform/win/Machine.h"
#include "platform/win/Paths.h"

TApplication::TApplication(TComponent* owner) : TComponent(owner) {}

std::string TApplication::ExeName() const {
    // The error_code overload reports failure without throwing, and the result is then an empty
    // path.
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

void TApplication::SetMainForm(TForm* form) {
    SetComponentReference(*this, mainForm_, form);
}

void TApplication::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    ClearIfFreed(mainForm_, component, operation);
    // A form freed before its turn must leave the queue, or ProcessMessages would free it again.
    if (operation == TOperation::opRemove) std::erase(released_, component);
}

void TApplication::HandleException(TObject* sender) {
    try {
        // Rethrows the exception in flight to sort it by type. Called outside a catch block, this
        // would terminate the program.
        throw;
    } catch (EAbort&) {
    } catch (Exception& error) {
        if (onException_) onException_(sender, error);
        else ShowException(error);
    } catch (std::exception& error) {
        ShowException(Exception(error.what()));
    } catch (...) {
        ShowException(Exception("An exception of an unknown kind was raised"));
    }
}

void TApplication::ShowException(const Exception& error) {
    MessageBox(error.Message, title_, MB_OK | MB_ICONERROR);
}

void TApplication::SetHint(const std::string& hint) {
    if (hint == hint_) return;
    hint_ = hint;
    Fire(onHint_, this);
}

void TApplication::ProcessMessages() {
    // The queue is emptied before freeing starts, so Notification cannot alter the list being
    // walked. A form released during the loop waits for the next call.
    std::vector<TForm*> doomed = std::exchange(released_, {});
    for (TForm* form : doomed) {
        RemoveFreeNotification(form);
        form->Free();
    }
}

void TApplication::ReleaseLater(TForm* form) {
    // Queuing a form twice would free it twice, so a repeated request is ignored.
    if (std::find(released_.begin(), released_.end(), form) != released_.end()) return;
    released_.push_back(form);
    FreeNotification(form);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    return CurrentInteraction().MessageBox(text, caption, flags);
}

namespace {

constexpr int kHelpQuit = 2;
constexpr unsigned kLastWinExecError = 31;

bool DisplayPresent() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return true;
    }
    return false;
}

}  // namespace

bool TApplication::HelpCommand(int command, std::intptr_t data) {
    helpRequests_.push_back({HelpRequest::Kind::Command, command, data, helpFile_});
    return command == kHelpQuit || OpenHelpFile();
}

bool TApplication::HelpContext(int context) {
    helpRequests_.push_back({HelpRequest::Kind::Context, context, 0, helpFile_});
    return OpenHelpFile();
}

bool TApplication::OpenHelpFile() {
    if (!DisplayPresent()) return true;
    const std::filesystem::path file = ResolvePath(helpFile_);
    std::error_code error;
    if (helpFile_.empty() || !std::filesystem::is_regular_file(file, error)) {
        MessageBox("No existe el archivo de ayuda " + helpFile_ + ".", title_, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    if (WinExec("xdg-open \"" + file.string() + "\"", SW_SHOWNORMAL) <= kLastWinExecError) {
        MessageBox("No fue posible abrir el archivo de ayuda " + helpFile_ +
                       ": no se encontró el visor de documentos del escritorio (xdg-open).",
                   title_, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    return true;
}

TApplication* Application() {
    // Never freed: forms owned by it may outlive static destruction order.
    static TApplication* application = [] {
        auto* created = new TApplication(nullptr);
        created->SetName("Application");
        return created;
    }();
    return application;
}

void DispatchToApplication(TObject* sender, const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        Application()->HandleException(sender);
    }
}
