#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/report/PreparedReport.h"
#include "platform/rtl/Component.h"

// Opens a written file in the application that shows its kind. A windowing
// view installs one; headless runs have none, so nothing opens.
using DocumentOpener = std::function<void(const std::filesystem::path&)>;
void SetDocumentOpener(DocumentOpener opener);

// An export of prepared pages to a file. Without a file name, or with
// ShowDialog, the save dialog of the interaction asks for one; a file
// chosen without extension gets the filter's. An existing file is
// replaced without asking.
class TReportExportFilter : public TComponent {
public:
    explicit TReportExportFilter(TComponent* owner) : TComponent(owner) {}
    ~TReportExportFilter() override;

    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& name) { fileName_ = name; }
    bool ShowDialog() const { return showDialog_; }
    void SetShowDialog(bool show) { showDialog_ = show; }
    // After the export, the file is opened (SetDocumentOpener).
    bool OpenAfterExport() const { return openAfterExport_; }
    void SetOpenAfterExport(bool open) { openAfterExport_ = open; }

    // What the filter writes, for a person choosing one ("PDF (*.pdf)").
    std::string Description() const;

    // False when the save dialog was cancelled. Raises EReportError when the
    // file cannot be written, with a Spanish text naming the chosen file.
    bool Execute(const PreparedReport& report);

protected:
    virtual std::string DialogFilter() const = 0;
    virtual std::string DefaultExtension() const = 0;
    virtual void Write(const std::filesystem::path& file, const PreparedReport& report) = 0;

private:
    bool chooseFile();
    std::string failureText(int systemError) const;

    std::string fileName_;
    bool showDialog_ = true;
    bool openAfterExport_ = false;
};

void RegisterExportFilterClasses(class ClassRegistry& registry);
