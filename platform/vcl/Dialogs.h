#pragma once

#include <set>
#include <string>

#include "platform/rtl/Component.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/Interaction.h"

enum class TOpenOption {
    ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate,
    ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt,
    ofShareAware, ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames,
    ofOldStyleDialog, ofNoDereferenceLinks, ofEnableIncludeNotify, ofEnableSizing, ofDontAddToRecent,
    ofForceShowHidden
};
using TOpenOptions = std::set<TOpenOption>;

// The file dialogs: Execute shows the dialog through the interaction and,
// when a file is chosen, leaves it in FileName (with DefaultExt added to a
// name that has no extension).
class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* owner) : TComponent(owner) {}

    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& name) { fileName_ = name; }
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& filter) { filter_ = filter; }
    int FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int index) { filterIndex_ = index; }
    const std::string& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const std::string& extension) { defaultExt_ = extension; }
    const std::string& InitialDir() const { return initialDir_; }
    void SetInitialDir(const std::string& folder) { initialDir_ = folder; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    const TOpenOptions& Options() const { return options_; }
    void SetOptions(const TOpenOptions& options) { options_ = options; }

    bool Execute();

protected:
    virtual FileDialogKind Kind() const { return FileDialogKind::Open; }

private:
    std::string fileName_;
    std::string filter_;
    int filterIndex_ = 1;
    std::string defaultExt_;
    std::string initialDir_;
    std::string title_;
    TOpenOptions options_{TOpenOption::ofHideReadOnly, TOpenOption::ofEnableSizing};
};

class TSaveDialog : public TOpenDialog {
public:
    using TOpenDialog::TOpenDialog;

protected:
    FileDialogKind Kind() const override { return FileDialogKind::Save; }
};

// The colour choice; it opens on Color and leaves the chosen one there.
class TColorDialog : public TComponent {
public:
    explicit TColorDialog(TComponent* owner) : TComponent(owner) {}

    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    bool Execute();

private:
    TColor color_ = clBlack;
};

class TPrinterSetupDialog : public TComponent {
public:
    explicit TPrinterSetupDialog(TComponent* owner) : TComponent(owner) {}
    bool Execute();
};

// The message dialog, captioned by its type; returns the modal result of
// the button chosen (mrYes, mrNo, mrOk, mrCancel...).
TModalResult MessageDlg(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons, int helpContext);
// A plain message with one OK button, captioned with the application's title.
void ShowMessage(const std::string& text);
