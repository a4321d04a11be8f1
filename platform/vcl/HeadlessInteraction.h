#pragma once

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/vcl/DialogChoices.h"
#include "platform/vcl/Interaction.h"

enum class DialogKind { MessageBox, MessageDialog, Message, Modal, OpenFile, SaveFile, Color, Date, PrinterSetup };

// One dialog as it was shown, and how it was answered.
struct ShownDialog {
    DialogKind kind = DialogKind::MessageBox;
    std::string caption;
    std::string text;
    DialogIcon icon = DialogIcon::None;
    std::vector<TModalResult> buttons;  // offered, in order (IDOK = mrOk...)
    TModalResult defaultButton = mrNone;
    TModalResult answer = mrNone;       // the button chosen; mrOk/mrCancel for the others
    bool unexpected = false;            // no scripted answer fitted
    std::string note;                   // why it was unexpected

    std::string Describe() const;
};

// The scripted interaction of tests. A test queues the answers of the
// dialogs it expects, in order, runs the code, and reads back what was
// shown. A dialog the next answer does not fit (or with none queued) never
// waits: it is recorded as unexpected, with its text, and answered with its
// cancel-like choice (Cancel, else No, else OK); the answer stays queued for
// the next dialog. A fixture checks TakeUnexpected() in TearDown.
class HeadlessInteraction : public Interaction {
public:
    // For a message box, message dialog or plain message.
    void AnswerButton(TModalResult button);
    // Accepts a file dialog with that file.
    void AnswerFile(std::string fileName);
    void AnswerColor(TColor color);
    void AnswerDate(double date);
    // Acts on a modal form as a person would (typing, clicking); the form
    // ends when the action leaves a modal result set.
    void AnswerModal(std::function<void(TForm&)> action);
    // The cancel-like answer of whatever dialog comes next.
    void AnswerCancel();

    const std::vector<ShownDialog>& Shown() const { return shown_; }
    std::vector<ShownDialog> TakeShown();
    std::vector<ShownDialog> TakeUnexpected();
    int PendingAnswers() const { return static_cast<int>(answers_.size()); }
    // Forgets the queued answers and what was shown.
    void Reset();

    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    TModalResult MessageDialog(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons,
                               int helpContext) override;
    void ShowMessage(const std::string& text, const std::string& caption) override;
    bool WaitModal(TForm& form) override;
    bool ChooseFile(FileDialogRequest& request) override;
    bool ChooseColor(TColor& color) override;
    bool ChooseDate(double& date) override;
    bool PrinterSetup() override;

private:
    struct Cancel {};
    struct Button { TModalResult value; };
    struct File { std::string name; };
    struct ColorChoice { TColor value; };
    struct DateChoice { double value; };
    struct ModalAction { std::function<void(TForm&)> act; };
    using Answer = std::variant<Cancel, Button, File, ColorChoice, DateChoice, ModalAction>;

    // Answers `dialog` with the next answer when it is an A that `accept`
    // takes (accept returns false when it does not fit), or a Cancel; then
    // records the dialog. True when `accept` took it.
    template <class A, class Accept>
    bool answerWith(ShownDialog& dialog, Accept accept);
    TModalResult answerButtons(ShownDialog& dialog);

    std::deque<Answer> answers_;
    std::vector<ShownDialog> shown_;
};

// The process's headless interaction (the default one).
HeadlessInteraction& Headless();
