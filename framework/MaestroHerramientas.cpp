// Handlers and start-up steps of the form's tools that come later; each
// stays bound by name and called in its place, and does nothing yet.
#include "framework/MaestroSinEmpresa.h"

// Fills the tools menu and the export menu with the program's tools.
void TfrmMaestroSinEmpresa::CrearMenuHerramientas() {}

// Opens the mail library.
void TfrmMaestroSinEmpresa::SpdBttnCorreoClick(TObject* /*Sender*/) {}
// Exports the grid's rows to a spreadsheet.
void TfrmMaestroSinEmpresa::SpBExcelClick(TObject* /*Sender*/) {}
// Exports the grid's rows to a desktop database.
void TfrmMaestroSinEmpresa::spAccessExportClick(TObject* /*Sender*/) {}
// Shows the about box.
void TfrmMaestroSinEmpresa::ImgVorliXClick(TObject* /*Sender*/) {}
// Opens the report manager.
void TfrmMaestroSinEmpresa::GenerarReportes1Click(TObject* /*Sender*/) {}
// Exports the grid's rows to a tab-separated text file.
void TfrmMaestroSinEmpresa::Texto1Click(TObject* /*Sender*/) {}
// Exports the grid dataset's data packet as XML.
void TfrmMaestroSinEmpresa::MnuIExportXMLClick(TObject* /*Sender*/) {}
// Opens the program's help file.
void TfrmMaestroSinEmpresa::Ayuda1Click(TObject* /*Sender*/) {}
// Starts the calculator.
void TfrmMaestroSinEmpresa::zzz1Click(TObject* /*Sender*/) {}
// Shows the about box.
void TfrmMaestroSinEmpresa::AcercadeVorliX1Click(TObject* /*Sender*/) {}
