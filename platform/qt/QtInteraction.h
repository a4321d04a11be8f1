#pragma once

#include <string>

#include "platform/vcl/Interaction.h"

// The interaction with real windows: Qt's message boxes, file, colour and
// printer dialogs, a calendar for the date choice, and a nested event loop
// for modal forms (ModalLoop.h). Each dialog stands over the active window
// and returns when a person answers it.
class QtInteraction : public Interaction {
public:
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    TModalResult MessageDialog(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons,
                               int helpContext) override;
    void ShowMessage(const std::string& text, const std::string& caption) override;
    bool WaitModal(TForm& form) override;
    bool ChooseFile(FileDialogRequest& request) override;
    bool ChooseColor(TColor& color) override;
    bool ChooseDate(double& date) override;
    bool PrinterSetup() override;
};

// The caption of a message dialog of that type.
std::string MessageDialogCaption(TMsgDlgType type);
