#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/Component.h"
#include "platform/vcl/Events.h"
#include "platform/win/WindowTable.h"

class TForm;

using TExceptionEvent = std::function<void(TObject* sender, Exception& error)>;

// A help request as the application received it.
struct HelpRequest {
    enum class Kind { Command, Context };
    Kind kind = Kind::Command;
    int command = 0;  // the command, or the context number
    std::intptr_t data = 0;
    std::string helpFile;  // HelpFile when it was asked
};

// The single application object of the process (Application()): owner of
// the forms and data modules it creates, the window handle the host gives
// it, the company code in Tag, the title, the exception and hint handlers,
// termination and deferred releases.
class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* owner);

    HWND Handle() const { return handle_; }
    void SetHandle(HWND handle) { handle_ = handle; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    // The running program's path.
    std::string ExeName() const;
    TForm* MainForm() const { return mainForm_; }
    void SetMainForm(TForm* form);
    // Creates a form owned by the application; the first becomes the main form.
    template <class T>
    void CreateForm(T*& reference) {
        reference = new T(this);
        if (!mainForm_) SetMainForm(reference);
    }

    const TExceptionEvent& OnException() const { return onException_; }
    void SetOnException(TExceptionEvent handler) { onException_ = std::move(handler); }
    // Handles the exception being handled (call it inside a catch block):
    // EAbort passes silently; otherwise OnException gets it when set, or the
    // default display shows it. Raises what OnException raises.
    void HandleException(TObject* sender);
    // The default display: the message in an error box captioned with the title.
    void ShowException(const Exception& error);

    const std::string& Hint() const { return hint_; }
    // Runs OnHint whenever the text changes, also to the empty text.
    void SetHint(const std::string& hint);
    const TNotifyEvent& OnHint() const { return onHint_; }
    void SetOnHint(TNotifyEvent handler) { onHint_ = std::move(handler); }

    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    // Runs what was deferred: frees the forms released since the last call.
    void ProcessMessages();
    void ReleaseLater(TForm* form);

    // A message box through the interaction; returns IDOK, IDYES...
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags);

    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(const std::string& file) { helpFile_ = file; }
    // Help requests are recorded; with a display, the help file opens in the
    // desktop's document viewer, and a file that is missing or a viewer that
    // does not start is said in a message box (false).
    bool HelpCommand(int command, std::intptr_t data);
    bool HelpContext(int context);
    const std::vector<HelpRequest>& HelpRequests() const { return helpRequests_; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    bool OpenHelpFile();

    HWND handle_ = 0;
    std::string title_;
    TForm* mainForm_ = nullptr;
    TExceptionEvent onException_;
    std::string hint_;
    TNotifyEvent onHint_;
    bool terminated_ = false;
    std::vector<TForm*> released_;
    std::string helpFile_;
    std::vector<HelpRequest> helpRequests_;
};

TApplication* Application();

// Runs an event handler as the message loop would: an exception it raises
// goes to Application()->HandleException(sender) instead of the caller.
void DispatchToApplication(TObject* sender, const std::function<void()>& handler);
