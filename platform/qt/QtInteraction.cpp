/*
 * Answers the platform's questions to the user with Qt dialogs that block until they are closed.
 * The message calls differ in how they pick the caption, icon, buttons and default; they all end
 * in askWithButtons, which maps the clicked button back to a modal result. The file, colour and
 * date choices start from the caller's value and write to it only after acceptance, so a cancelled
 * dialog leaves it as it was.
 */
#include "platform/qt/QtInteraction.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <filesystem>
#include <map>

#include "platform/qt/DateChoice.h"
#include "platform/qt/DialogFilter.h"
#include "platform/qt/ModalLoop.h"
#include "platform/qt/QtColors.h"
#include "platform/report/ReportPrinter.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/DialogChoices.h"
#include "platform/vcl/Form.h"
#include "platform/win/Paths.h"

namespace {

QMessageBox::Icon iconOf(DialogIcon icon) {
    switch (icon) {
        case DialogIcon::Error: return QMessageBox::Critical;
        case DialogIcon::Warning: return QMessageBox::Warning;
        case DialogIcon::Information: return QMessageBox::Information;
        case DialogIcon::Question: return QMessageBox::Question;
        case DialogIcon::None: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

// NoButton means that there is no standard button for the result; askWithButtons then adds one of
// its own.
QMessageBox::StandardButton standardButton(TModalResult result) {
    switch (result) {
        case mrOk: return QMessageBox::Ok;
        case mrCancel: return QMessageBox::Cancel;
        case mrAbort: return QMessageBox::Abort;
        case mrRetry: return QMessageBox::Retry;
        case mrIgnore: return QMessageBox::Ignore;
        case mrYes: return QMessageBox::Yes;
        case mrNo: return QMessageBox::No;
        case mrNoToAll: return QMessageBox::NoToAll;
        case mrYesToAll: return QMessageBox::YesToAll;
        default: return QMessageBox::NoButton;
    }
}

// The folder a file dialog opens in: the request's, found as the module's
// paths are, or its nearest existing parent, since Qt takes a folder that
// is not there for a file's name.
QString startFolder(const std::string& initialDir) {
    // An empty request leaves the choice of the folder to Qt.
    if (initialDir.empty()) return {};
    std::filesystem::path folder = ResolvePath(initialDir);
    // With an error code, a folder that cannot be examined counts as missing instead of throwing.
    // The climb stops at the root at the latest: if /datos exists but /datos/informes does not,
    // /datos/informes/enero gives /datos.
    std::error_code error;
    while (!std::filesystem::is_directory(folder, error) && folder.has_relative_path()) folder = folder.parent_path();
    return QString::fromStdString(folder.string());
}

// Null when none of the application's windows is active; the dialog then has no parent.
QWidget* dialogParent() {
    return QApplication::activeWindow();
}

// A message box with the buttons in order; returns the one chosen, or the
// cancel-like one when the box is closed otherwise.
TModalResult askWithButtons(const std::string& caption, const std::string& text, DialogIcon icon,
                            const std::vector<TModalResult>& buttons, TModalResult defaultButton) {
    QMessageBox box(iconOf(icon), QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::NoButton, dialogParent());
    // Keyed by the button itself, because clickedButton gives back that pointer and the All button
    // has no standard value to look up.
    std::map<QAbstractButton*, TModalResult> results;
    for (TModalResult result : buttons) {
        // Whatever standardButton does not know is labelled All, so a further result needs its
        // case there before it can be offered under its own name.
        QAbstractButton* button = standardButton(result) != QMessageBox::NoButton
                                      ? box.addButton(standardButton(result))
                                      : box.addButton(QObject::tr("&All"), QMessageBox::AcceptRole);
        results[button] = result;
        if (result == defaultButton) box.setDefaultButton(qobject_cast<QPushButton*>(button));
        // Escape and the window's close box then count as a click on this button.
        if (result == CancelLike(buttons)) box.setEscapeButton(button);
    }
    box.exec();
    const auto chosen = results.find(box.clickedButton());
    // A click that is not in the map gives the same answer as the escape button.
    return chosen == results.end() ? CancelLike(buttons) : chosen->second;
}

}  // namespace

// A custom dialog has no caption of its own; its case leaves the switch and takes the
// application's title.
std::string MessageDialogCaption(TMsgDlgType type) {
    switch (type) {
        case TMsgDlgType::mtWarning: return "Warning";
        case TMsgDlgType::mtError: return "Error";
        case TMsgDlgType::mtInformation: return "Information";
        case TMsgDlgType::mtConfirmation: return "Confirm";
        case TMsgDlgType::mtCustom: break;
    }
    return Application()->Title();
}

int QtInteraction::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    return askWithButtons(caption, text, MessageBoxIcon(flags), MessageBoxButtons(flags),
                          MessageBoxDefaultButton(flags));
}

// The help context is not used. The first button offered is the default; with none offered, mrNone
// matches no button and no default is set.
TModalResult QtInteraction::MessageDialog(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons,
                                          int) {
    const std::vector<TModalResult> offered = MessageDialogButtons(buttons);
    return askWithButtons(MessageDialogCaption(type), text, MessageDialogIcon(type), offered,
                          offered.empty() ? mrNone : offered.front());
}

// With OK as the only button the answer tells nothing, so it is dropped.
void QtInteraction::ShowMessage(const std::string& text, const std::string& caption) {
    askWithButtons(caption, text, DialogIcon::None, {mrOk}, mrOk);
}

// Returns only after the nested loop has ended, and then always true.
bool QtInteraction::WaitModal(TForm& form) {
    RunModalLoop(form);
    return true;
}

bool QtInteraction::ChooseFile(FileDialogRequest& request) {
    QFileDialog dialog(dialogParent(), QString::fromStdString(request.title), startFolder(request.initialDir));
    // Without this option the desktop's own dialog may appear in place of Qt's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.kind == FileDialogKind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept the name of a file that does not exist yet; opening must not.
    dialog.setFileMode(request.kind == FileDialogKind::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(NameFilters(request.filter));
    // Completes a name typed without a suffix: with "txt", informe becomes informe.txt.
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExt));
    // A name that resolves to a full path also moves the dialog to that file's folder, which then
    // wins over initialDir.
    if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(ResolvePath(request.fileName).string()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    request.fileName = dialog.selectedFiles().constFirst().toStdString();
    return true;
}

bool QtInteraction::ChooseColor(TColor& color) {
    QColorDialog dialog(ToQColor(color), dialogParent());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    // A system colour accepted without a change comes back as the plain colour that the palette
    // gave for it.
    color = ToTColor(dialog.selectedColor());
    return true;
}

bool QtInteraction::ChooseDate(double& date) {
    return ChooseDateOnCalendar(date, dialogParent());
}

// The system's printers and "print to file"; the choice is where reports print from then on.
bool QtInteraction::PrinterSetup() {
    QPrinter printer;
    const ReportPrintTarget current = ReportPrintTargetFor("");
    printer.setPrinterName(QString::fromStdString(current.printer));
    // An empty file name turns printing to a file off, any other turns it on.
    printer.setOutputFileName(QString::fromStdString(current.file));
    QPrintDialog dialog(&printer, dialogParent());
    if (dialog.exec() != QDialog::Accepted) return false;
    ChooseReportPrintTarget({printer.printerName().toStdString(), printer.outputFileName().toStdString()});
    return true;
}
