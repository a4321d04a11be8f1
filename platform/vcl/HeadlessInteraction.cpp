/*
 * Answers dialogs from a queue filled beforehand and keeps a record of each one, so code that
 * opens dialogs runs without waiting for a person. Each dialog method describes its dialog and
 * hands it to answerWith, directly or through answerButtons, which takes the front answer if it
 * fits and stores the record. Queue order therefore has to match the order in which dialogs open.
 * The end of the file chooses the interaction in use, with this one as the fallback.
 */
#include "platform/vcl/HeadlessInteraction.h"

#include "platform/vcl/DialogChoices.h"
#include "platform/vcl/Form.h"

namespace {

const char* kindName(DialogKind kind) {
    switch (kind) {
        case DialogKind::MessageBox: return "message box";
        case DialogKind::MessageDialog: return "message dialog";
        case DialogKind::Message: return "message";
        case DialogKind::Modal: return "modal form";
        case DialogKind::OpenFile: return "open dialog";
        case DialogKind::SaveFile: return "save dialog";
        case DialogKind::Color: return "colour dialog";
        case DialogKind::Date: return "date choice";
        case DialogKind::PrinterSetup: return "printer set-up";
    }
    return "dialog";
}

// A dialog not answered yet: closing it cancels.
ShownDialog shownDialog(DialogKind kind, const std::string& caption, const std::string& text) {
    ShownDialog dialog;
    dialog.kind = kind;
    dialog.caption = caption;
    dialog.text = text;
    dialog.answer = mrCancel;
    return dialog;
}

bool offers(const ShownDialog& dialog, TModalResult button) {
    for (TModalResult offered : dialog.buttons)
        if (offered == button) return true;
    return false;
}

}  // namespace

// An unexpected message box with caption Save and text Continue? reads: unexpected message box
// 'Save': Continue? (no answer queued).
std::string ShownDialog::Describe() const {
    std::string text = std::string(unexpected ? "unexpected " : "") + kindName(kind);
    if (!caption.empty()) text += " '" + caption + "'";
    if (!this->text.empty()) text += ": " + this->text;
    if (!note.empty()) text += " (" + note + ")";
    return text;
}

void HeadlessInteraction::AnswerButton(TModalResult button) { answers_.push_back(Button{button}); }
void HeadlessInteraction::AnswerFile(std::string fileName) { answers_.push_back(File{std::move(fileName)}); }
void HeadlessInteraction::AnswerColor(TColor color) { answers_.push_back(ColorChoice{color}); }
void HeadlessInteraction::AnswerDate(double date) { answers_.push_back(DateChoice{date}); }
void HeadlessInteraction::AnswerModal(std::function<void(TForm&)> action) {
    answers_.push_back(ModalAction{std::move(action)});
}
void HeadlessInteraction::AnswerCancel() { answers_.push_back(Cancel{}); }

std::vector<ShownDialog> HeadlessInteraction::TakeShown() {
    return std::exchange(shown_, {});
}

// Expected dialogs stay in shown_ for TakeShown, while the unexpected ones are removed, so a
// second call does not report them again.
std::vector<ShownDialog> HeadlessInteraction::TakeUnexpected() {
    std::vector<ShownDialog> unexpected;
    for (const ShownDialog& dialog : shown_)
        if (dialog.unexpected) unexpected.push_back(dialog);
    std::erase_if(shown_, [](const ShownDialog& dialog) { return dialog.unexpected; });
    return unexpected;
}

void HeadlessInteraction::Reset() {
    answers_.clear();
    shown_.clear();
}

// A queued answer of another type stays at the front for the next dialog, but one of type A is
// used up even when accept refuses it. The caller must set the cancel-like answer in the dialog
// beforehand, since the paths without acceptance leave it untouched.
template <class A, class Accept>
bool HeadlessInteraction::answerWith(ShownDialog& dialog, Accept accept) {
    bool accepted = false;
    auto markUnexpected = [&dialog](const char* note) {
        dialog.unexpected = true;
        dialog.note = note;
    };
    if (answers_.empty()) {
        markUnexpected("no answer queued");
    } else if (std::holds_alternative<Cancel>(answers_.front())) {
        // A scripted cancel is an expected answer: the result is false, yet the dialog is not
        // marked unexpected.
        answers_.pop_front();
    } else if (auto* answer = std::get_if<A>(&answers_.front())) {
        // Taken off the queue before accept runs, because a modal action may itself open dialogs,
        // and those must meet the answers queued after it. Such inner dialogs are also recorded
        // before the modal form that opened them.
        A taken = std::move(*answer);
        answers_.pop_front();
        try {
            accepted = accept(taken);
        } catch (...) {
            dialog.note = "the scripted answer raised";
            // Recorded before rethrowing, so the dialog still shows up in the list when the
            // script's own exception ends the run.
            shown_.push_back(dialog);
            throw;
        }
        if (!accepted) markUnexpected("the answer queued does not fit it");
    } else {
        markUnexpected("the next answer queued is for another kind of dialog");
    }
    shown_.push_back(dialog);
    return accepted;
}

TModalResult HeadlessInteraction::answerButtons(ShownDialog& dialog) {
    // Set first as the fallback. With Yes and No offered and mrOk queued, the button is refused,
    // the dialog becomes unexpected and the answer stays No.
    dialog.answer = CancelLike(dialog.buttons);
    answerWith<Button>(dialog, [&dialog](const Button& button) {
        if (!offers(dialog, button.value)) return false;
        dialog.answer = button.value;
        return true;
    });
    // answerWith has just appended this dialog and the button check opens no other, so the last
    // record is the right one.
    return shown_.back().answer;
}

int HeadlessInteraction::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    ShownDialog dialog = shownDialog(DialogKind::MessageBox, caption, text);
    dialog.icon = MessageBoxIcon(flags);
    dialog.buttons = MessageBoxButtons(flags);
    dialog.defaultButton = MessageBoxDefaultButton(flags);
    return answerButtons(dialog);
}

TModalResult HeadlessInteraction::MessageDialog(const std::string& text, TMsgDlgType type,
                                                const TMsgDlgButtons& buttons, int) {
    ShownDialog dialog = shownDialog(DialogKind::MessageDialog, "", text);
    dialog.icon = MessageDialogIcon(type);
    dialog.buttons = MessageDialogButtons(buttons);
    // Calling front() on an empty list is undefined, so without buttons the default stays mrNone.
    if (!dialog.buttons.empty()) dialog.defaultButton = dialog.buttons.front();
    return answerButtons(dialog);
}

void HeadlessInteraction::ShowMessage(const std::string& text, const std::string& caption) {
    ShownDialog dialog = shownDialog(DialogKind::Message, caption, text);
    // OK is the sole button and so also the cancel-like choice: an unscripted message is answered
    // mrOk but still recorded as unexpected.
    dialog.buttons = {mrOk};
    dialog.defaultButton = mrOk;
    answerButtons(dialog);
}

// True only when the action leaves a modal result, and calling Close on the form counts, as it
// sets mrCancel. On false, TForm::ShowModal ends with mrCancel without running the close events.
bool HeadlessInteraction::WaitModal(TForm& form) {
    ShownDialog dialog = shownDialog(DialogKind::Modal, form.Caption(), "");
    return answerWith<ModalAction>(dialog, [&](const ModalAction& action) {
        action.act(form);
        dialog.answer = form.ModalResult();
        return form.ModalResult() != mrNone;
    });
}

bool HeadlessInteraction::ChooseFile(FileDialogRequest& request) {
    // The record copies the proposed file name now, before an accepted answer overwrites it in the
    // request. On cancel the request keeps its values.
    ShownDialog dialog = shownDialog(request.kind == FileDialogKind::Save ? DialogKind::SaveFile : DialogKind::OpenFile,
                                     request.title, request.fileName);
    return answerWith<File>(dialog, [&](const File& file) {
        request.fileName = file.name;
        dialog.answer = mrOk;
        return true;
    });
}

bool HeadlessInteraction::ChooseColor(TColor& color) {
    ShownDialog dialog = shownDialog(DialogKind::Color, "", ColorToString(color));
    return answerWith<ColorChoice>(dialog, [&](const ColorChoice& choice) {
        color = choice.value;
        dialog.answer = mrOk;
        return true;
    });
}

bool HeadlessInteraction::ChooseDate(double& date) {
    ShownDialog dialog = shownDialog(DialogKind::Date, "", "");
    return answerWith<DateChoice>(dialog, [&](const DateChoice& choice) {
        date = choice.value;
        dialog.answer = mrOk;
        return true;
    });
}

// Handled as a two-button dialog, so it is scripted with AnswerButton rather than an answer type
// of its own.
bool HeadlessInteraction::PrinterSetup() {
    ShownDialog dialog = shownDialog(DialogKind::PrinterSetup, "", "");
    dialog.buttons = {mrOk, mrCancel};
    return answerButtons(dialog) == mrOk;
}

HeadlessInteraction& Headless() {
    static HeadlessInteraction headless;
    return headless;
}

namespace {

// Returns a reference to the pointer so that SetInteraction can assign through it. Being a local
// static, it is ready even if used while other globals are still being initialised.
Interaction*& installed() {
    static Interaction* interaction = nullptr;
    return interaction;
}

}  // namespace

Interaction& CurrentInteraction() {
    return installed() ? *installed() : Headless();
}

// Passing null brings back the headless interaction. Just the pointer is kept, so the caller's
// object must stay alive while installed.
void SetInteraction(Interaction* interaction) {
    installed() = interaction;
}
