#include "platform/suite/TVXDBQbe.h"

#include "platform/rtl/ClassRegistry.h"

#include "platform/db/ClientDataSet.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/FreeingPtr.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/TVXDBQbeDialog.h"
#include "platform/vcl/Edit.h"

namespace {

bool isAuditField(const std::string& name) {
    return SameText(name, "act_usua") || SameText(name, "act_hora") || SameText(name, "act_esta");
}

std::string statementOf(const TClientDataSet& dataSet) {
    return dataSet.CommandText();
}

// The suite's client dataset keeps its statement lines in step with the text.
void setStatement(TClientDataSet& dataSet, const std::string& statement) {
    if (auto* suite = dynamic_cast<SClientDataSet*>(&dataSet)) suite->SetCommandText(statement);
    else dataSet.SetCommandText(statement);
}

}  // namespace

TVXDBQbe::TVXDBQbe(TComponent* owner) : TSpeedButton(owner) {}

void TVXDBQbe::SetDataset(TDataSet* dataSet) {
    SetComponentReference(*this, dataSet_, dataSet);
    if (auto* client = dynamic_cast<TClientDataSet*>(dataSet)) baseStatement_ = statementOf(*client);
}

void TVXDBQbe::Inicializar(bool auditoria) {
    auditoria_ = auditoria;
    // Raises without a client dataset, so the loop below can use Dataset() unchecked.
    baseStatement_ = statementOf(clientDataSet());
    fieldNames_.clear();
    // Names are kept instead of field pointers, so queryFields can look them up afresh at each
    // click.
    for (int i = 0; i < Dataset()->FieldCount(); ++i) fieldNames_.push_back(Dataset()->Fields(i)->FieldName());
    lastInputs_.clear();
    lastOrder_.clear();
}

void TVXDBQbe::Vquery(const std::string& suffix) {
    TClientDataSet& dataSet = clientDataSet();
    dataSet.Close();
    // The base itself is not changed: after " WHERE A = 1", a call with " WHERE A = 2" opens on
    // the second condition alone.
    setStatement(dataSet, baseStatement_ + suffix);
    dataSet.Open();
}

TClientDataSet& TVXDBQbe::clientDataSet() const {
    auto* client = dynamic_cast<TClientDataSet*>(Dataset());
    if (!client) throw EDatabaseError(Name() + ": no tiene una consulta de cliente asignada");
    return *client;
}

std::string TVXDBQbe::CarpetaConsultas() const {
    const std::string form = Owner() ? Owner()->Name() : std::string();
    // An owner named "Clientes" gives "c:\Vorlix\Consultas\TClientes"; without an owner the path
    // ends in "T".
    return "c:\\Vorlix\\Consultas\\T" + form;
}

std::vector<TField*> TVXDBQbe::queryFields() const {
    std::vector<TField*> fields;
    auto offer = [&](TField* field) {
        // The null check skips remembered names the dataset no longer has. Calculated and lookup
        // fields are left out because they are not columns the server could test.
        if (field && field->FieldKind() == TFieldKind::fkData && (auditoria_ || !isAuditField(field->FieldName())))
            fields.push_back(field);
    };
    // The live field list also serves when no names were remembered, as before Inicializar has
    // run.
    if (camposDinamicos_ || fieldNames_.empty()) {
        for (int i = 0; i < Dataset()->FieldCount(); ++i) offer(Dataset()->Fields(i));
    } else {
        for (const std::string& name : fieldNames_) offer(Dataset()->FindField(name));
    }
    return fields;
}

std::string TVXDBQbe::statementName(const TField& field) const {
    return sqlUpperCase_ ? UpperCase(field.FieldName()) : field.FieldName();
}

void TVXDBQbe::Click() {
    if (!Enabled()) return;
    // Called only for its check: it raises before queryFields uses the dataset.
    clientDataSet();
    std::vector<TVXDBQbeDialog::Column> columns;
    for (TField* field : queryFields()) columns.push_back({field, statementName(*field)});
    const std::string datePattern = formatoFechaAsignado_ ? formatoFecha_ : FormatSettings().ShortDateFormat;
    FreeingPtr<TVXDBQbeDialog> dialog(
        new TVXDBQbeDialog(nullptr, std::move(columns), lastInputs_, lastOrder_, datePattern, CarpetaConsultas()));
    if (dialog->ShowModal() == mrOk) {
        // Stored before the query runs, so the typed conditions are offered again even if Vquery
        // raises.
        lastInputs_ = dialog->Inputs();
        lastOrder_ = dialog->EdtOrden()->Text();
        Vquery(dialog->Query().Suffix(Tag() != 0));
    } else if (refrescar_) {
        // The last accepted inputs are kept, so the next click still offers them although the
        // dataset is back on its base statement.
        Vquery("");
    }
    TSpeedButton::Click();
}

void TVXDBQbe::Notification(TComponent* component, TOperation operation) {
    TSpeedButton::Notification(component, operation);
    ClearIfFreed(dataSet_, component, operation);
}

// Only these three can be loaded by name; the dataset, CamposDinamicos and the date format are set
// in code.
VORLIX_REGISTER_CLASSES(SuiteXDBQbe) {
    registry.Register<TVXDBQbe, TSpeedButton>("TVXDBQbe")
        .Property("PermiteFiltro", &TVXDBQbe::SetPermiteFiltro)
        .Property("Refrescar", &TVXDBQbe::SetRefrescar)
        .Property("SQLUpperCase", &TVXDBQbe::SetSQLUpperCase);
}
