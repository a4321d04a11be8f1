/*
 * Runs the common dialogs by passing their state to the current interaction and storing the user's
 * choice back in the component. The dialogs draw nothing themselves, so what the user sees depends
 * on the interaction in force. The registration at the end ties resource property names to the
 * setters that fill that state.
 */
#include "platform/vcl/Dialogs.h"

#include <filesystem>

#include "platform/vcl/Application.h"
#include "platform/vcl/ClassRegistration.h"

bool TOpenDialog::Execute() {
    FileDialogRequest request{Kind(), title_, fileName_, filter_, defaultExt_, initialDir_};
    // A cancelled dialog returns before any member is written, so FileName keeps its earlier
    // value.
    if (!CurrentInteraction().ChooseFile(request)) return false;
    fileName_ = request.fileName;
    // DefaultExt is held without its dot. With "txt", a chosen "report" becomes "report.txt" while
    // "report.doc" stays as it is. An empty file name is left empty and does not become a bare
    // extension.
    if (!defaultExt_.empty() && !fileName_.empty() && std::filesystem::path(fileName_).extension().empty())
        fileName_ += "." + defaultExt_;
    return true;
}

bool TColorDialog::Execute() {
    // The interaction works on a copy, so cancelling leaves Color untouched even if the copy was
    // changed.
    TColor chosen = color_;
    if (!CurrentInteraction().ChooseColor(chosen)) return false;
    color_ = chosen;
    return true;
}

bool TPrinterSetupDialog::Execute() {
    return CurrentInteraction().PrinterSetup();
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons, int helpContext) {
    return CurrentInteraction().MessageDialog(text, type, buttons, helpContext);
}

void ShowMessage(const std::string& text) {
    CurrentInteraction().ShowMessage(text, Application()->Title());
}

void RegisterDialogClasses(ClassRegistry& registry) {
    // The resource spelling of each option beside its enum value; an option added to TOpenOption
    // needs an entry here before a resource can name it.
    const EnumNames<TOpenOption> options{
        {"ofReadOnly", TOpenOption::ofReadOnly}, {"ofOverwritePrompt", TOpenOption::ofOverwritePrompt},
        {"ofHideReadOnly", TOpenOption::ofHideReadOnly}, {"ofNoChangeDir", TOpenOption::ofNoChangeDir},
        {"ofShowHelp", TOpenOption::ofShowHelp}, {"ofNoValidate", TOpenOption::ofNoValidate},
        {"ofAllowMultiSelect", TOpenOption::ofAllowMultiSelect},
        {"ofExtensionDifferent", TOpenOption::ofExtensionDifferent},
        {"ofPathMustExist", TOpenOption::ofPathMustExist}, {"ofFileMustExist", TOpenOption::ofFileMustExist},
        {"ofCreatePrompt", TOpenOption::ofCreatePrompt}, {"ofShareAware", TOpenOption::ofShareAware},
        {"ofNoReadOnlyReturn", TOpenOption::ofNoReadOnlyReturn},
        {"ofNoTestFileCreate", TOpenOption::ofNoTestFileCreate},
        {"ofNoNetworkButton", TOpenOption::ofNoNetworkButton}, {"ofNoLongNames", TOpenOption::ofNoLongNames},
        {"ofOldStyleDialog", TOpenOption::ofOldStyleDialog},
        {"ofNoDereferenceLinks", TOpenOption::ofNoDereferenceLinks},
        {"ofEnableIncludeNotify", TOpenOption::ofEnableIncludeNotify},
        {"ofEnableSizing", TOpenOption::ofEnableSizing}, {"ofDontAddToRecent", TOpenOption::ofDontAddToRecent},
        {"ofForceShowHidden", TOpenOption::ofForceShowHidden}};
    ClassInfo& open = registry.Register<TOpenDialog, TComponent>("TOpenDialog");
    open.Property("FileName", &TOpenDialog::SetFileName)
        .Property("Filter", &TOpenDialog::SetFilter)
        .Property("FilterIndex", &TOpenDialog::SetFilterIndex)
        .Property("DefaultExt", &TOpenDialog::SetDefaultExt)
        .Property("InitialDir", &TOpenDialog::SetInitialDir)
        .Property("Title", &TOpenDialog::SetTitle);
    SetProperty(open, "Options", &TOpenDialog::SetOptions, options);
    // Names TOpenDialog as its base and adds no property, since the two differ only in the dialog
    // kind they request.
    registry.Register<TSaveDialog, TOpenDialog>("TSaveDialog");
    ColorProperty(registry.Register<TColorDialog, TComponent>("TColorDialog"), "Color", &TColorDialog::SetColor)
        // The dialog's look (full open, custom colour slots) is the view's.
        .Ignored("Options")
        .Ignored("CustomColors");
    registry.Register<TPrinterSetupDialog, TComponent>("TPrinterSetupDialog");
}
