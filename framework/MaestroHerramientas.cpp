// Handlers and start-up steps of the form's tools that come later; each
// stays bound by name and called in its place, and does nothing yet.
#include "framework/MaestroSinEmpresa.h"

// Reads the grid colours of the program from the texts file.
void TfrmMaestroSinEmpresa::CargarColoresGrilla(bool& /*cambioColor*/) {}
// Fills the tools menu and the export menu with the program's tools.
void TfrmMaestroSinEmpresa::CrearMenuHerramientas() {}

// Offers to save changed grid colours and tells the server the user left.
void TfrmMaestroSinEmpresa::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {}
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
// Group delete, row by row with a log row each.
void TfrmMaestroSinEmpresa::LogRegistro1Click(TObject* /*Sender*/) {}
// Group delete in one statement with one log row.
void TfrmMaestroSinEmpresa::LogGeneral1Click(TObject* /*Sender*/) {}
// Group update, row by row with a log row each.
void TfrmMaestroSinEmpresa::LogRegistro2Click(TObject* /*Sender*/) {}
// Group update in one statement with one log row.
void TfrmMaestroSinEmpresa::LogGeneral2Click(TObject* /*Sender*/) {}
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
// Chooses the grid's focus colour.
void TfrmMaestroSinEmpresa::ColorFoco1Click(TObject* /*Sender*/) {}
// Switches the grid's colours off.
void TfrmMaestroSinEmpresa::DesactivarColores1Click(TObject* /*Sender*/) {}
// Puts the grid's default colours back.
void TfrmMaestroSinEmpresa::ColoresDefault1Click(TObject* /*Sender*/) {}
// Chooses the colour of the grid's first row kind.
void TfrmMaestroSinEmpresa::ColorFilaA1Click(TObject* /*Sender*/) {}
// Chooses the colour of the grid's second row kind.
void TfrmMaestroSinEmpresa::ColorFilaB1Click(TObject* /*Sender*/) {}
