// Dynamic reports: a report is a chosen list of the grid's fields, saved
// per program in GN_DREPO; running it writes the grid's rows in those
// columns as an HTML table.
#include <type_traits>

#include "platform/db/DataSet.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/FreeingPtr.h"
#include "siblings/DynamicOutputsAbi.h"
#include "siblings/support/DefinitionDialog.h"
#include "siblings/support/DefinitionText.h"
#include "siblings/support/EntryArguments.h"
#include "siblings/support/GridData.h"
#include "siblings/support/OutputFile.h"

namespace {

// Key of the field list inside a stored report's content. AskReport writes under it and ReportHtml
// and the edit entry read under it, so a changed key no longer matches the reports already saved.
constexpr const char* kFields = "CAMPOS";

// Empty text means the dialog may close. The name is checked first, so a user who left out both
// sees only the message about the name; Name() trims, so a name of blanks is refused too.
std::string refusal(const DefinitionDialog& dialog) {
    if (dialog.Name().empty()) return "Escriba el nombre del reporte.";
    if (dialog.CheckedFields().empty()) return "Elija al menos un campo.";
    return {};
}

// Asks the name and the fields among `offered`; false when cancelled.
bool AskReport(const std::string& caption, Definition& definition, const std::vector<std::string>& offered,
               const std::vector<std::string>& checked) {
    FreeingPtr<DefinitionDialog> dialog(new DefinitionDialog(caption));
    dialog->AddName(definition.name);
    dialog->AddFieldChecks(offered, checked);
    const DefinitionDialog& shown = *dialog;
    if (!dialog->Run([&shown] { return refusal(shown); })) return false;
    // The list is set on the parsed old content rather than on a blank text. `definition` is
    // written only from here on, so cancelling leaves the caller's copy as it was.
    DefinitionText text = DefinitionText::Parse(definition.content);
    text.SetList(kFields, dialog->CheckedFields());
    definition.name = dialog->Name();
    definition.content = text.Format();
    return true;
}

// The columns are looked up once, before the rows are walked: a field object gives the value of
// the grid's current row, so the same pointers serve for every row.
std::string ReportHtml(const std::string& title, const Definition& report, TDataSet* grid,
                       const std::string& statement) {
    std::vector<const TField*> columns;
    // A stored field that this grid lacks is skipped without a message: a report of A, B and C run
    // on a grid without B has the two columns A and C, in the stored order.
    for (const std::string& name : DefinitionText::Parse(report.content).List(kFields))
        if (const TField* field = grid ? grid->FindField(name) : nullptr) columns.push_back(field);
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + EscapeMarkup(report.name) +
                       "</title></head>\n<body>\n<h1>" + EscapeMarkup(title) + "</h1>\n<h2>" +
                       EscapeMarkup(report.name) + "</h2>\n<table border=\"1\">\n<tr>";
    for (const TField* field : columns) html += "<th>" + EscapeMarkup(field->DisplayLabel()) + "</th>";
    html += "</tr>\n";
    int rows = 0;
    // The row argument goes unused because the columns are fields of the same grid, which
    // ForEachRow moves.
    ForEachRow(grid, [&](const TDataSet&) {
        html += "<tr>";
        for (const TField* field : columns) html += "<td>" + EscapeMarkup(field->AsString()) + "</td>";
        html += "</tr>\n";
        ++rows;
    });
    return html + "</table>\n<p>Registros: " + IntToStr(rows) + "</p>\n<p>Consulta: " + EscapeMarkup(statement) +
           "</p>\n</body></html>\n";
}

}  // namespace

extern "C" {

void CrearReporteDinamico(TDCOMConnection* connection, std::uint16_t /*company*/, BSTR program, BSTR /*user*/,
                          BSTR /*credential*/, BSTR /*formName*/, BSTR formTitle, bool typeA, TDataSet* master,
                          BSTR /*masterStatement*/, bool* changed) {
    DefinitionStore store = StoreOf(connection, kReportTable, program);
    // `typeA` alone decides whether the audit fields can enter the report. The same list is then
    // passed as both offered and checked, so a new report starts with every field ticked.
    const std::vector<std::string> offered =
        OfferedFields(master, typeA ? AuditFields::Offered : AuditFields::Withheld);
    Definition report;
    if (!AskReport("Nuevo reporte dinámico - " + BStrToUtf8(formTitle), report, offered, offered)) return;
    store.Add(report.name, report.content);
    MarkChanged(changed);
}

void EliminarReporteDinamico(TDCOMConnection* connection, std::uint16_t /*company*/, BSTR program, BSTR /*user*/,
                             BSTR /*credential*/, BSTR /*formName*/, BSTR formTitle, bool* changed) {
    DefinitionStore store = StoreOf(connection, kReportTable, program);
    const std::string caption = "Eliminar reporte dinámico - " + BStrToUtf8(formTitle);
    const std::vector<Definition> reports = store.List();
    const int chosen = ChooseDefinition(caption, reports);
    // `chosen` is a position in `reports`, not a report number: with reports 3 and 7 stored,
    // picking the second gives 1. The test for a negative value must stay first, since it guards
    // the indexing in ConfirmDeletion's argument.
    if (chosen < 0 || !ConfirmDeletion(caption, reports[chosen])) return;
    store.Remove(reports[chosen]);
    MarkChanged(changed);
}

// Only the fields the report already has can be kept or dropped: the
// library is not told here whether the user may see the audit fields.
void EditarReporteDinamico(TDCOMConnection* connection, std::uint16_t /*company*/, BSTR program, BSTR /*user*/,
                           BSTR /*credential*/, BSTR /*formName*/, BSTR formTitle) {
    DefinitionStore store = StoreOf(connection, kReportTable, program);
    const std::string caption = "Editar reporte dinámico - " + BStrToUtf8(formTitle);
    const std::vector<Definition> reports = store.List();
    const int chosen = ChooseDefinition(caption, reports);
    if (chosen < 0) return;
    // The edit works on a copy because Save needs both the stored definition and the changed one.
    Definition report = reports[chosen];
    // These fields are both offered and ticked, so a field that is unticked and saved is gone from
    // the choices of the next edit.
    const std::vector<std::string> fields = DefinitionText::Parse(report.content).List(kFields);
    if (AskReport(caption, report, fields, fields)) store.Save(reports[chosen], report);
}

// Here `number` is the definition's own number, not a list position. It selects the report and
// also goes into the output path.
void AbrirReporteDinamico(TDCOMConnection* connection, std::uint16_t /*company*/, BSTR program, BSTR /*user*/,
                          BSTR /*credential*/, BSTR formTitle, std::int16_t number, TDataSet* grid,
                          BSTR gridStatement) {
    const DefinitionStore store = StoreOf(connection, kReportTable, program);
    const Definition report = StoredDefinition(store, number);
    const std::string title = BStrToUtf8(formTitle);
    WriteOutput(OutputPath(BStrToUtf8(program), "Reporte", number, ".html"),
                ReportHtml(title, report, grid, BStrToUtf8(gridStatement)), title);
}

}

// The entry points are found by name at run time, so no linker would notice a parameter list that
// differs from the shared header. These checks turn such a difference into a compile error.
static_assert(std::is_same_v<decltype(&CrearReporteDinamico), CrearReporteDinamicoFn>);
static_assert(std::is_same_v<decltype(&EliminarReporteDinamico), EliminarReporteDinamicoFn>);
static_assert(std::is_same_v<decltype(&EditarReporteDinamico), EditarReporteDinamicoFn>);
static_assert(std::is_same_v<decltype(&AbrirReporteDinamico), AbrirReporteDinamicoFn>);
