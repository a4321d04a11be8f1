// The grid's exports: to a spreadsheet and to a desktop database through the
// suite's export form, and the form's own tab-separated text and XML files.
#include <filesystem>
#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/CursorPorDefecto.h"
#include "framework/FormaDeUnaLlamada.h"
#include "framework/MaestroSinEmpresa.h"
#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/db/DataSetRows.h"
#include "platform/db/DataSource.h"
#include "platform/db/FieldKinds.h"
#include "platform/win/ReplacedFile.h"
#include "platform/gnforms/TDtmGnArbol.h"
#include "platform/gnforms/TFrmExcelex.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/FreeingPtr.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "platform/win/Paths.h"

namespace {

// A spreadsheet export takes one of two paths. With a blank gStSqlExcel the grid itself goes to
// the export form; otherwise the grid's condition runs again under that statement head into
// CdsTmpExpExcel, and a temporary client dataset is filled from the result and handed over. In
// that second path the order matters: fields are built before the rows are loaded, and the grid's
// labels are copied last. The text and XML menu handlers share one save dialog and meet in
// ExportarCDS, told apart by the option 1 or 2.
constexpr int kNivelesArbol = 7;
constexpr int kLargoNombreNivel = 90;
constexpr int kLargoCodigosNivel = 20;

// The tests run left to right, so a null grid is never dereferenced and a closed one is not asked
// for rows. All three cases end in the same message.
void VerificarRegistrosExportar(const TDataSet* grilla) {
    if (!grilla || !grilla->Active() || grilla->IsEmpty())
        throw Exception("No ha seleccionado registros para Exportar.");
}

// An SClientDataSet is asked first and answers from its SQL list; another client dataset answers
// from CommandText, and any other dataset gives an empty string.
std::string TextoSentencia(TDataSet& dataSet) {
    if (auto* suite = dynamic_cast<SClientDataSet*>(&dataSet)) return suite->SQL().Text();
    auto* cliente = dynamic_cast<TClientDataSet*>(&dataSet);
    return cliente ? cliente->CommandText() : std::string();
}

// The condition part of the grid's statement: from its first WHERE to the
// end, or the whole statement when it has none.
std::string CondicionSentencia(const std::string& sentencia) {
    // Pos counts from 1 and gives 0 for no match, hence the -1 for substr. In "SELECT A FROM T
    // WHERE A = 1" it gives 17 and the cut starts at offset 16. Only the search uses the
    // upper-case copy, so literals in the result keep their letter case.
    const int donde = Pos("WHERE", UpperCase(sentencia));
    return Trim(donde == 0 ? sentencia : sentencia.substr(static_cast<std::size_t>(donde - 1)));
}

// Pairs the parameters by position, not by name. `destino` must already hold at least as many, in
// the same order, so its statement has to be set before this call.
void CopiarParametros(const TParams& origen, TParams& destino) {
    for (int i = 0; i < origen.Count(); ++i) {
        const Variant& valor = origen[i].Value();
        if (valor.Type() == VarType::Date) destino[i].SetAsDateTime(valor.AsDateTime());
        else destino[i].SetValue(valor);
    }
}

// Looks at the fetched query rather than the grid, because the statement head may select other
// columns. Only ftMemo and ftBlob count as not exportable.
void VerificarCamposExportables(const TDataSet& consulta) {
    bool memo = false, binario = false;
    for (int i = 0; i < consulta.FieldCount(); ++i) {
        const TFieldType tipo = consulta.Fields(i)->DataType();
        memo = memo || tipo == TFieldType::ftMemo;
        binario = binario || tipo == TFieldType::ftBlob;
    }
    // The case with both kinds is asked first; otherwise the message would name only one of them.
    // Null means that nothing blocks the export.
    const char* campos = memo && binario ? "Memo y campos Binarios" : binario ? "Binarios" : memo ? "Memo" : nullptr;
    if (campos)
        throw Exception(std::string("La consulta tiene campos ") + campos +
                        " los cuales no pueden ser exportados a MS Excel.\rValide por favor.");
}

// The component name joins the dataset's name and the field's, so `destino` must have its own name
// before any field is made. The field joins the dataset only after both names are set.
TField* CrearCampo(TDataSet& destino, TField* campo, const std::string& nombre) {
    campo->SetFieldName(nombre);
    campo->SetName(destino.Name() + nombre);
    campo->SetDataSet(&destino);
    return campo;
}

void AgregarCampoCalculado(TDataSet& destino, const std::string& nombre, const std::string& etiqueta, int largo) {
    // A field that already has this name is kept as it is, so no second one is added.
    if (destino.FindField(nombre)) return;
    TField* campo = CrearCampo(destino, new TStringField(&destino), nombre);
    campo->SetFieldKind(TFieldKind::fkCalculated);
    campo->SetDisplayLabel(etiqueta);
    campo->SetSize(largo);
    campo->SetDisplayWidth(largo);
}

// A data field of the same class, name and width as `origen`.
void CopiarCampo(TDataSet& destino, const TField& origen) {
    // typeid on the reference gives the field's real class, not TField, so the copy is created as
    // that same class.
    const ClassInfo* clase = ClassRegistry::Instance().Find(std::type_index(typeid(origen)));
    if (!clase || !clase->Creatable()) throw Exception("Clase de campo no registrada: " + origen.ClassName());
    TField* copia = CrearCampo(destino, dynamic_cast<TField*>(clase->Create(&destino)), origen.FieldName());
    // A provisional label: CopiarEtiquetasGrilla later replaces it with the grid's own.
    copia->SetDisplayLabel(origen.FieldName());
    copia->SetFieldKind(TFieldKind::fkData);
    copia->SetDisplayWidth(origen.DisplayWidth());
    // The comparison is exact, so a class derived from TStringField does not have its size copied
    // here.
    if (typeid(origen) == typeid(TStringField)) copia->SetSize(origen.Size());
}

// The level number of a level-code field ("COD_NIV1" ... "COD_NIV7"); 0 for any other field.
int NivelDelCampo(const TField& campo) {
    // Letter case is ignored but the whole name must match: "cod_niv3" gives 3, while "COD_NIV8"
    // and "COD_NIV10" give 0.
    const std::string nombre = UpperCase(campo.FieldName());
    for (int nivel = 1; nivel <= kNivelesArbol; ++nivel)
        if (nombre == "COD_NIV" + std::to_string(nivel)) return nivel;
    return 0;
}

// Frees field 0 until none is left, since each freed field leaves the list and the next moves up.
// The new list follows the query's order, with each level's name column right after its code:
// COD_NIV7 is followed by DtfNmbNiv7 and then DtfCodNiveles.
void ArmarCamposExportacion(TDataSet& exportacion, const TDataSet& consulta) {
    while (exportacion.FieldCount() > 0) exportacion.Fields(0)->Free();
    for (int i = 0; i < consulta.FieldCount(); ++i) {
        CopiarCampo(exportacion, *consulta.Fields(i));
        const int nivel = NivelDelCampo(*consulta.Fields(i));
        if (nivel == 0) continue;
        const std::string numero = std::to_string(nivel);
        AgregarCampoCalculado(exportacion, "DtfNmbNiv" + numero, "Nombre Nivel " + numero, kLargoNombreNivel);
        if (nivel == kNivelesArbol)
            AgregarCampoCalculado(exportacion, "DtfCodNiveles", "Códigos de Nivel", kLargoCodigosNivel);
    }
}

// One missing level code is enough for false, and LlenarExportacion then attaches no handler for
// the level names.
bool TieneTodosLosNiveles(const TDataSet& consulta) {
    for (int nivel = 1; nivel <= kNivelesArbol; ++nivel)
        if (!consulta.FindField("COD_NIV" + std::to_string(nivel))) return false;
    return true;
}

void CopiarEtiquetasGrilla(TDataSet& exportacion, const TDataSet& grilla) {
    for (int i = 0; i < exportacion.FieldCount(); ++i) {
        TField* campo = exportacion.Fields(i);
        // Calculated fields were added by the export itself, so the grid is not expected to have
        // them and they keep their own labels.
        if (campo->FieldKind() != TFieldKind::fkData) continue;
        const TField* original = grilla.FindField(campo->FieldName());
        // The check goes one way: a column of the export that the grid lacks stops it, while a
        // grid column that the export lacks goes unnoticed.
        if (!original)
            throw Exception(
                "La estructura de Dataset de exportación no es igual al Dataset principal. Valide por favor.");
        campo->SetDisplayLabel(original->DisplayLabel());
        campo->SetVisible(original->Visible());
    }
}

// The SQL-wait cursor while the rows are fetched; afterwards the default
// cursor, and pending messages are handled before and after.
class EsperaConsulta {
public:
    EsperaConsulta() {
        Screen()->SetCursor(crSQLWait);
        Application()->ProcessMessages();
    }
    // Not copyable, because each copy's destructor would reset the cursor again.
    EsperaConsulta(const EsperaConsulta&) = delete;
    EsperaConsulta& operator=(const EsperaConsulta&) = delete;
    // Also runs when the fetch or a check throws, so the wait cursor does not outlast a failed
    // export.
    ~EsperaConsulta() {
        Screen()->SetCursor(crDefault);
        Application()->ProcessMessages();
    }
};

// Fetches the grid's selection again under the statement head into
// `temporal` and gives `exportacion` its fields, its level-name handler
// (only with all seven level codes), its rows and the grid's labels.
void LlenarExportacion(TClientDataSet& exportacion, SClientDataSet& temporal, TDataSet& grilla,
                       const std::string& cabeza, const TDataSetNotifyEvent& nombresNivel) {
    EsperaConsulta espera;
    temporal.Close();
    // The head brings the columns and tables and the grid brings its condition, such as "WHERE A =
    // 1", so the export covers the same selection with possibly different columns.
    temporal.SQL().SetText(cabeza + " " + CondicionSentencia(TextoSentencia(grilla)));
    // Must stand between the new statement, which brings the parameters, and Open, which uses
    // their values.
    CopiarParametros(grilla.Params(), temporal.Params());
    temporal.Open();
    // The grid had rows, but this is a new query under another head, so it can still come back
    // empty.
    if (temporal.IsEmpty()) throw Exception("No se han encontrado registros para exportar.");
    VerificarCamposExportables(temporal);
    ArmarCamposExportacion(exportacion, temporal);
    // Attached before the rows are loaded, so that the handler is in place when they arrive.
    if (TieneTodosLosNiveles(temporal)) exportacion.SetOnCalcFields(nombresNivel);
    exportacion.SetXMLData(temporal.XMLData());
    CopiarEtiquetasGrilla(exportacion, grilla);
}

// The fields the text export writes, in the grid's order. The filter's
// answer depends on the field and the session only, so it is asked once.
std::vector<TField*> CamposDeTexto(const TDataSet& grilla, const std::function<bool(TField*)>& acepta) {
    std::vector<TField*> campos;
    for (int i = 0; i < grilla.FieldCount(); ++i)
        if (acepta(grilla.Fields(i))) campos.push_back(grilla.Fields(i));
    return campos;
}

// The current row's values as a line of text, a TAB between two of them.
void AgregarLinea(std::string& texto, const std::vector<TField*>& campos) {
    for (std::size_t i = 0; i < campos.size(); ++i) {
        if (i > 0) texto += '\t';
        texto += campos[i]->AsString();
    }
    texto += "\r\n";
}

// The file is replaced only once it is whole: a failed write leaves the
// earlier file as it was.
void GuardarArchivo(const std::string& archivo, const std::string& contenido) {
    WriteReplacing(ResolvePath(archivo),
                   [&](const std::filesystem::path& temporal) { WriteWholeFile(temporal, contenido); });
}

}  // namespace

void TfrmMaestroSinEmpresa::SpBExcelClick(TObject* /*Sender*/) {
    TDataSet* grilla = dtsFrm->DataSet();
    VerificarRegistrosExportar(grilla);
    if (Trim(gStSqlExcel).empty()) {
        FormaDeUnaLlamada<TFrmExcelex> forma(FrmExcelex, this);
        forma->PStGn_CamposExp(grilla, gStTipUsua);
        return;
    }
    // Declared outside the try block so that it outlives `forma`, which works on this dataset.
    FreeingPtr<TClientDataSet> exportacion(new TClientDataSet(this));
    try {
        // Needed before the filling, because CrearCampo builds the component names from the
        // dataset's name.
        exportacion->SetName(gStNomProg);
        LlenarExportacion(*exportacion, *CdsTmpExpExcel, *grilla, gStSqlExcel,
                          [this](TDataSet* dataSet) { ExpExcelOnCalcFields(dataSet); });
        FormaDeUnaLlamada<TFrmExcelex> forma(FrmExcelex, this);
        forma->PStGn_CamposExp(exportacion.get(), gStTipUsua);
    } catch (const Exception& error) {
        // Every refusal raised while filling gets this prefix too, such as the one for no records
        // found. Errors of the direct path above pass unchanged.
        throw Exception("Error al Exportar a Excel: " + error.Message);
    }
}

void TfrmMaestroSinEmpresa::ExpExcelOnCalcFields(TDataSet* DataSet) {
    const auto compania = static_cast<std::int16_t>(Application()->Tag());
    // The statement head must select RMT_NIVE besides the seven level codes, since the row's value
    // is read by that name.
    DtmGnArbol->CalcNomNiveles(DCOMCnction, DataSet, compania, DataSet->FieldByName("RMT_NIVE")->AsInteger());
}

// Hands over the grid itself, whatever gStSqlExcel holds.
void TfrmMaestroSinEmpresa::spAccessExportClick(TObject* /*Sender*/) {
    TDataSet* grilla = dtsFrm->DataSet();
    VerificarRegistrosExportar(grilla);
    FormaDeUnaLlamada<TFrmExcelex> forma(FrmExcelex, this);
    forma->AccessExport(grilla, gStTipUsua);
}

void TfrmMaestroSinEmpresa::Texto1Click(TObject* /*Sender*/) {
    // Extension and filter are set on every click, because the XML export leaves its own in the
    // same dialog. A cancelled dialog writes nothing.
    Exportar->SetDefaultExt("txt");
    Exportar->SetFilter("Texto|*.txt");
    if (Exportar->Execute()) ExportarCDS(1, Exportar->FileName());
}

void TfrmMaestroSinEmpresa::MnuIExportXMLClick(TObject* /*Sender*/) {
    Exportar->SetDefaultExt("xml");
    Exportar->SetFilter("Archivos XML|*.xml");
    if (Exportar->Execute()) ExportarCDS(2, Exportar->FileName());
}

void TfrmMaestroSinEmpresa::ExportarCDS(std::int16_t pSmOpcion, const std::string& pStArchivo) {
    TDataSet* grilla = dtsFrm->DataSet();
    if (pSmOpcion == 1) {
        std::string texto;
        Screen()->SetCursor(crHourGlass);
        CursorPorDefecto cursor;
        const std::vector<TField*> campos = CamposDeTexto(*grilla, [this](TField* campo) { return pGFiltrarCopia(campo); });
        try {
            // pGFiltrarCopia takes data fields only.
            ForEachRow(*grilla, [&] { AgregarLinea(texto, campos); }, TRowWalk::DataFieldsOnly);
        } catch (...) {
            GuardarArchivo(pStArchivo, texto);
            throw;
        }
        GuardarArchivo(pStArchivo, texto);
    } else if (pSmOpcion == 2) {
        Screen()->SetCursor(crHourGlass);
        CursorPorDefecto cursor;
        GuardarArchivo(pStArchivo, dynamic_cast<TClientDataSet&>(*grilla).XMLData());
    }
}

bool TfrmMaestroSinEmpresa::pGFiltrarCopia(TField* pFdCampo) {
    // Comes before the gBoTipoA test, so calculated fields stay out even when that flag lets the
    // audit columns through.
    if (pFdCampo->FieldKind() != TFieldKind::fkData) return false;
    if (gBoTipoA) return true;
    const bool mayusculas = DBQbe1->SQLUpperCase();
    // The comparison is exact, in the letter case SQLUpperCase selects: when it is true,
    // "ACT_USUA" is dropped but "act_usua" would pass.
    for (std::string auditoria : {"act_usua", "act_hora", "act_esta"})
        if (pFdCampo->FieldName() == (mayusculas ? UpperCase(auditoria) : auditoria)) return false;
    return true;
}
