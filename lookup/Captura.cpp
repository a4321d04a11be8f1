/*
 * Runs a modal pick list over a query and hands the chosen row back to its caller. AbrirCaptura
 * records the button and the opening mode, MostrarCaptura loads the one shared dialog and runs its
 * statement without rows so that the columns exist, and FormShow then fetches rows or starts the
 * query by example. Accepting collects the text of the requested columns and, if the destination
 * dataset is being edited, writes it there too. Globals carry the titles, the button and the
 * double click between these functions and the handlers, so Captura must exist before either
 * function is called.
 */
#include "lookup/Captura.h"

#include <optional>

#include "platform/db/DataSource.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/TVNavegador.h"
#include "platform/suite/TVPField.h"
#include "platform/suite/TVXDBQbe.h"
#include "platform/suite/TVorlixDBgrid.h"
#include "platform/suite/TVxCmbCodigo.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/PublishedComponents.h"

TCaptura* Captura = nullptr;
bool gBoDobleClic = false;
TStringList* gTitulos = nullptr;
TVPField* gVPField = nullptr;
std::string gStBusqueda;

namespace {

// The Tag a destination field shows to its validation while the list writes it.
constexpr std::intptr_t kMarcaEscritura = 1000;

bool HasRows(const TDataSet& dataSet) {
    return dataSet.Active() && !dataSet.IsEmpty();
}

// Matches line by line in any letter case. The answer decides how MostrarCaptura joins a further
// condition to the statement.
bool HasWhere(const TStringList& sql) {
    for (const std::string& line : sql)
        if (Pos("WHERE", UpperCase(line)) > 0) return true;
    return false;
}

// The kind of value a column holds in the current row; a null there gives the
// kind of the column's type.
VarType KindOf(const TField& column) {
    if (!column.IsNull()) return column.Value().Type();
    switch (column.DataType()) {
        case TFieldType::ftSmallint: return VarType::SmallInt;
        case TFieldType::ftInteger: return VarType::Integer;
        case TFieldType::ftLargeint: return VarType::Int64;
        case TFieldType::ftBoolean: return VarType::Boolean;
        case TFieldType::ftFloat: return VarType::Double;
        case TFieldType::ftCurrency: return VarType::Currency;
        case TFieldType::ftDate:
        case TFieldType::ftTime:
        case TFieldType::ftDateTime: return VarType::Date;
        default: return VarType::String;
    }
}

// The text as a value of the given kind. A text stays as typed: a partial key
// must not be padded to a fixed-width column's size.
Variant AsKind(VarType kind, const std::string& text) {
    const Variant typed(text);
    switch (kind) {
        // The range is tested before narrowing: "40000" converts to a 32-bit integer but would
        // become -25536 in 16 bits. The exception makes SearchKey return no key.
        case VarType::SmallInt: {
            const std::int32_t number = typed.AsInteger();
            if (number < INT16_MIN || number > INT16_MAX) throw EVariantError("'" + text + "' is out of range");
            return Variant(static_cast<std::int16_t>(number));
        }
        case VarType::Integer: return Variant(typed.AsInteger());
        case VarType::Int64: return Variant(typed.AsInt64());
        case VarType::Boolean: return Variant(typed.AsBoolean());
        case VarType::Double: return Variant(typed.AsDouble());
        case VarType::Currency: return Variant(typed.AsCurrency());
        case VarType::Date: return Variant::FromDate(typed.AsDateTime());
        default: return typed;
    }
}

// The typed search text as a key for the column; nothing when it does not convert.
std::optional<Variant> SearchKey(const TField& column, const std::string& text) {
    try {
        return AsKind(KindOf(column), text);
    } catch (const EVariantError&) {
        return std::nullopt;
    }
}

std::string LineNumber(int index) {
    return std::to_string(index + 1);
}

}  // namespace

TCaptura::TCaptura(TComponent* owner) : TForm(owner) {
    ReadResources({"DLLUFORM.dfm"});
    FVariables = std::make_unique<TStringList>();
    FValores = std::make_unique<TStringList>();
    FDestino = std::make_unique<TStringList>();
}

TCaptura::~TCaptura() {
    FVariables.reset();
    FValores.reset();
    FDestino.reset();
}

// A form resource binds its events to handlers by these strings, so they must keep matching the
// .dfm when a method is renamed.
void TCaptura::PublishMethods(MethodTable& table) {
    TForm::PublishMethods(table);
    table.Add("BitBtnAceptarClick", this, &TCaptura::BitBtnAceptarClick);
    table.Add("Datos1DataChange", this, &TCaptura::Datos1DataChange);
    table.Add("CdsTmpAfterOpen", this, &TCaptura::CdsTmpAfterOpen);
    table.Add("FormShow", this, &TCaptura::FormShow);
    table.Add("CmbCamposClick", this, &TCaptura::CmbCamposClick);
    table.Add("edtBusquedaKeyPress", this, &TCaptura::edtBusquedaKeyPress);
    table.Add("edtBusquedaChange", this, &TCaptura::edtBusquedaChange);
    table.Add("SpeedButton1Click", this, &TCaptura::SpeedButton1Click);
    table.Add("DBGrid1DblClick", this, &TCaptura::DBGrid1DblClick);
}

// The handlers use these pointers without a null test, so a component renamed in the form has to
// be renamed here as well.
void TCaptura::Loaded() {
    TForm::Loaded();
    FIND_PUBLISHED(Panel2);
    FIND_PUBLISHED(BitBtnAceptar);
    FIND_PUBLISHED(BitBtn2);
    FIND_PUBLISHED(VXDBQbe1);
    FIND_PUBLISHED(BitBtn3);
    FIND_PUBLISHED(sistemas);
    FIND_PUBLISHED(LblVersion);
    FIND_PUBLISHED(Datos1);
    FIND_PUBLISHED(CmbCampos);
    FIND_PUBLISHED(Label3);
    FIND_PUBLISHED(edtBusqueda);
    FIND_PUBLISHED(Label4);
    FIND_PUBLISHED(edtValor);
    FIND_PUBLISHED(Label5);
    FIND_PUBLISHED(SpeedButton1);
    FIND_PUBLISHED(CdsTmp);
    FIND_PUBLISHED(VNavegador1);
    FIND_PUBLISHED(DBGrid1);
}

bool AbrirCaptura(TVPField* Field) {
    Captura->FBoAbrir = Field->Tag() == 0;
    // AsignarValorLookUp dereferences this pointer without a test, and MostrarCaptura clears it on
    // return, so it has to be set anew before every showing.
    gVPField = Field;
    return MostrarCaptura(Field->Servidor(), Field->DataSet(), Field->SQL(), Field->Variables(), Field->Destino(),
                          Field->Valores(), Field->Titulos(), Field->Titulo());
}

namespace {

// The hand-offs to the dialog's handlers hold only while it is open.
struct LookupHandOffs {
    // Being a destructor, this runs on an exception as well as on a normal return, so neither
    // pointer outlasts the caller's objects.
    ~LookupHandOffs() {
        gTitulos = nullptr;
        gVPField = nullptr;
    }
};

}  // namespace

bool MostrarCaptura(TDCOMConnection* Servidor, TDataSet* DataSet, const TStringList& SQL,
                    const TStringList& Variables, const TStringList& Destino, TStringList& Valores,
                    TStringList& Titulos, const std::string& Titulo) {
    const LookupHandOffs clearedOnClose;
    TCaptura& captura = *Captura;
    gBoDobleClic = false;
    // The same dialog serves every lookup, so the previous one's lines must go. FValores has to
    // start empty because its count later tells whether this showing collected anything.
    captura.FVariables->Clear();
    captura.FValores->Clear();
    captura.FDestino->Clear();
    // Copies are kept because the accept trims and upper-cases the lines in place, while the
    // caller's lists are const.
    for (const std::string& line : Variables) captura.FVariables->Add(line);
    for (const std::string& line : Destino) captura.FDestino->Add(line);
    captura.FDataSet = DataSet;
    captura.SetCaption(Titulo);

    SClientDataSet& consulta = *captura.CdsTmp;
    consulta.SetRemoteServer(Servidor);
    consulta.SetCommandText("");
    std::string statement;
    // The line break keeps the last word of one line apart from the first word of the next.
    for (const std::string& line : SQL) statement += line + "\r\n";
    consulta.SetCommandText(statement);
    TVXDBQbe& qbe = *captura.VXDBQbe1;
    qbe.SetDataset(&consulta);
    // Has to be set before the statement runs, because CdsTmpAfterOpen reads it to label the
    // fields.
    gTitulos = &Titulos;
    // Tag 1 means the statement already has a WHERE, so a further condition starts with AND; with
    // 0 it must bring its own WHERE. "SELECT A FROM T" therefore gets " WHERE 1=0" below.
    qbe.SetTag(HasWhere(SQL) ? 1 : 0);
    // The list's fields exist only once its statement has run.
    qbe.SetCamposDinamicos(true);
    qbe.Inicializar(false);
    // No rows, but the fields and their titles for the first showing.
    qbe.Vquery(qbe.Tag() == 1 ? " AND 1=0" : " WHERE 1=0");
    captura.DBGrid1->SetEnabled(true);

    // A double click ends the dialog through Close without setting mrOk, so the flag reports that
    // acceptance.
    const bool accepted = captura.ShowModal() == mrOk || gBoDobleClic;
    // When nothing was collected, the caller's earlier values stay as they were.
    if (captura.FValores->Count() > 0) {
        Valores.Clear();
        for (const std::string& text : *captura.FValores) Valores.Add(text);
    }
    consulta.Close();
    return accepted;
}

void TCaptura::FormShow(TObject*) {
    VXDBQbe1->SetFlat(false);
    const double today = Date();
    // Both numbers come from today's date: any day in 2031 shows "Versión 31.0 2031".
    LblVersion->SetCaption("Versión " + FormatDateTime("yy", today) + ".0 " + FormatDateTime("yyyy", today));
    if (FBoAbrir) VXDBQbe1->Vquery("");
    else VXDBQbe1->Click();

    // Both lists are filled in step, so the chosen index shows a title to the user while Codigo
    // gives edtBusquedaChange the field name.
    CmbCampos->Codigos().Clear();
    CmbCampos->Items().Clear();
    for (int i = 0; i < CdsTmp->FieldCount(); ++i) {
        const std::string& name = CdsTmp->Fields(i)->FieldName();
        CmbCampos->Codigos().Add(name);
        // A column past the end of the titles shows its field name: with two titles and three
        // columns, the third does.
        const bool titled = gTitulos && i < gTitulos->Count();
        CmbCampos->Items().Add(titled ? gTitulos->Strings(i) : name);
    }
    if (CmbCampos->Items().Count() > 0) CmbCampos->SetItemIndex(0);
    edtBusqueda->SetText("");
    edtValor->SetText("");
}

void TCaptura::CdsTmpAfterOpen(TDataSet*) {
    if (!gTitulos || gTitulos->Count() == 0) return;
    // Titles belong to fields by position, so three titles for four fields are reported and no
    // label is changed.
    if (gTitulos->Count() != CdsTmp->FieldCount()) {
        ShowMessage("[Error en TITULOS][Falta definicion de titulos]");
        return;
    }
    for (int i = 0; i < CdsTmp->FieldCount(); ++i) CdsTmp->Fields(i)->SetDisplayLabel(gTitulos->Strings(i));
}

void TCaptura::Datos1DataChange(TObject*, TField*) {
    // Keeps the button from accepting when there is no current row to read.
    BitBtnAceptar->SetEnabled(HasRows(*CdsTmp));
}

void TCaptura::CmbCamposClick(TObject*) {
    edtBusqueda->SetText("");
    edtValor->SetText("");
}

void TCaptura::edtBusquedaKeyPress(TObject*, char32_t&) {
    // The key press arrives before the box changes, so this keeps the text that edtBusquedaChange
    // can go back to.
    gStBusqueda = edtBusqueda->Text();
}

void TCaptura::edtBusquedaChange(TObject*) {
    const std::string text = edtBusqueda->Text();
    // An emptied box leaves the current row where it is. This also ends the change raised when
    // other handlers clear the box.
    if (text.empty()) return;
    const std::string column = CmbCampos->Codigo();
    const std::optional<Variant> value = SearchKey(*CdsTmp->FieldByName(column), text);
    // In an integer column, typing "x" after "12" gives "12x", which yields no key, so the box
    // returns to the saved "12".
    if (!value) {
        // A key that makes the text no value of the column is undone silently.
        edtBusqueda->SetText(gStBusqueda);
        edtValor->SetText("");
        return;
    }
    CdsTmp->Locate(column, *value, {TLocateOption::loCaseInsensitive, TLocateOption::loPartialKey});
}

void TCaptura::SpeedButton1Click(TObject*) {
    // No key press precedes this change, so the old search text is saved here in case the value
    // does not convert. Setting the text then runs the search through edtBusquedaChange.
    gStBusqueda = edtBusqueda->Text();
    edtBusqueda->SetText(edtValor->Text());
}

void TCaptura::BitBtnAceptarClick(TObject*) {
    TStringList& variables = *FVariables;
    TStringList& destinos = *FDestino;
    // Line i of FVariables pairs with line i of FDestino, so with a destination dataset both need
    // the same number of lines. " codigo" paired with "cod_emp" reads CODIGO from the list and
    // writes its text to COD_EMP.
    for (int i = 0; i < variables.Count(); ++i) {
        const std::string variable = UpperCase(Trim(variables[i]));
        variables[i] = variable;
        if (variable.empty()) {
            ShowMessage("[Error en VARIABLES][Linea (" + LineNumber(i) + ") vacia ]");
            return;
        }
        // Without a destination a missing field fails with the dataset's own error.
        TField* campo = FDataSet ? CampoDeConsulta(variable) : CdsTmp->FieldByName(variable);
        if (!campo) {
            ShowMessage("[Error en VARIABLES][no existe variable <" + variable + "> en Query ]");
            return;
        }
        const std::string texto = campo->AsString();
        FValores->Add(texto);
        if (!FDataSet) continue;

        const std::string destino = UpperCase(Trim(destinos[i]));
        destinos[i] = destino;
        if (destino.empty()) {
            ShowMessage("[Error en DESTINO][Linea (" + LineNumber(i) + ") vacia ]");
            return;
        }
        // Outside an edit state the fields cannot be assigned, so the text goes only into the
        // value list.
        if (!IsEditState(FDataSet->State())) continue;
        // Done before the write, so that a validation triggered by it already finds the new
        // looked-up value.
        AsignarValorLookUp();
        EscribirDestino(*FDataSet->FieldByName(destino), texto);
    }
}

// Returns null where FieldByName would fail, which lets the accept show its own message. The
// caller must pass the name already trimmed and upper-cased.
TField* TCaptura::CampoDeConsulta(const std::string& name) const {
    for (int i = 0; i < CdsTmp->FieldCount(); ++i)
        if (UpperCase(Trim(CdsTmp->Fields(i)->FieldName())) == name) return CdsTmp->Fields(i);
    return nullptr;
}

void TCaptura::AsignarValorLookUp() {
    const std::string& lookUpField = gVPField->LookUpField();
    if (lookUpField.empty()) {
        gVPField->SetValorLookUp("");
        return;
    }
    // FindField gives null for an unknown name, which leads to the message below and leaves the
    // button's previous looked-up value in place.
    if (TField* field = CdsTmp->FindField(Trim(lookUpField))) {
        gVPField->SetValorLookUp(field->AsString());
        return;
    }
    MessageDlg(" Error de parametrización de componente [" + gVPField->Name() + "] campo LookUpField [" +
                   lookUpField + "] no encontrado en query de consulta ",
               TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, 0);
}

// A field with Tag 5 shows 1005 during the write and 5 afterwards. The Tag is also restored when
// the write throws; otherwise the next write would start from 1005 and show 2005.
void TCaptura::EscribirDestino(TField& destino, const std::string& texto) {
    const std::intptr_t tag = destino.Tag();
    destino.SetTag(tag + kMarcaEscritura);
    try {
        destino.SetAsString(texto);
    } catch (...) {
        destino.SetTag(tag);
        throw;
    }
    destino.SetTag(tag);
}

void TCaptura::DBGrid1DblClick(TObject*) {
    // The disabled accept button does not block a double click, so the test for rows is repeated
    // here.
    if (!HasRows(*CdsTmp)) return;
    BitBtnAceptarClick(this);
    Close();
    gBoDobleClic = true;
}
