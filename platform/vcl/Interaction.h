#pragma once

#include <set>
#include <string>

#include "platform/vcl/Color.h"
#include "platform/vcl/ModalResult.h"

class TForm;

// Everything that waits for a person goes through one interaction: message
// boxes, message dialogs, modal forms, file, colour and printer dialogs and
// the date choice. The headless implementation (HeadlessInteraction.h) is
// the default; a windowing view installs its own with SetInteraction.

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum class TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using TMsgDlgButtons = std::set<TMsgDlgBtn>;

// Message-box flags: one button set, one icon, one default button.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONSTOP = MB_ICONERROR;
constexpr unsigned MB_ICONHAND = MB_ICONERROR;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONEXCLAMATION = MB_ICONWARNING;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_ICONASTERISK = MB_ICONINFORMATION;
constexpr unsigned MB_DEFBUTTON1 = 0x000;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_DEFBUTTON3 = 0x200;

// Message-box answers; equal to the modal results of the same name.
constexpr int IDOK = mrOk;
constexpr int IDCANCEL = mrCancel;
constexpr int IDABORT = mrAbort;
constexpr int IDRETRY = mrRetry;
constexpr int IDIGNORE = mrIgnore;
constexpr int IDYES = mrYes;
constexpr int IDNO = mrNo;

enum class FileDialogKind { Open, Save };

// What a file dialog shows, and the chosen file once it is accepted.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string title;
    std::string fileName;
    std::string filter;      // "Text|*.txt|All|*.*"
    std::string defaultExt;  // added to a chosen name without extension
    std::string initialDir;
};

class Interaction {
public:
    virtual ~Interaction() = default;

    // Returns the answer: IDOK, IDCANCEL, IDYES, IDNO...
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
    // Returns the modal result of the button chosen.
    virtual TModalResult MessageDialog(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons,
                                       int helpContext) = 0;
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
    // The form is shown modally: returns once its modal result is set. False
    // when nobody can answer; the form is then closed with mrCancel.
    virtual bool WaitModal(TForm& form) = 0;
    // True when a file was chosen; it is then in `request.fileName`.
    virtual bool ChooseFile(FileDialogRequest& request) = 0;
    virtual bool ChooseColor(TColor& color) = 0;
    // A date as days since 1899-12-30; `date` comes in as the one offered.
    virtual bool ChooseDate(double& date) = 0;
    virtual bool PrinterSetup() = 0;
};

// The interaction in force; the headless one unless another is installed.
Interaction& CurrentInteraction();
// Installs an interaction (not owned); null puts the headless one back.
void SetInteraction(Interaction* interaction);
