#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Buttons.h"

class TClientDataSet;
class TField;

// The query-by-example button over a client dataset. It keeps the
// dataset's base statement (taken by SetDataset and again by Inicializar),
// so that every query is that statement plus a suffix:
//   - Vquery(suffix) reopens the dataset on base + suffix (an empty suffix
//     gives all rows); calls never pile up suffixes.
//   - A click shows the query-by-example dialog (TVXDBQbeDialog) over the
//     dataset's fields; accepted, the dataset reopens on the base statement
//     with the conditions (" WHERE ..." when Tag is 0, " AND ..." when the
//     statement has its own WHERE, which a non-zero Tag says) and the
//     order. Cancelled, the dataset is left as it was, or reopened on the
//     base statement when Refrescar is set. OnClick runs after the dialog.
//     The conditions typed are offered again at the next click. A disabled
//     button (no right to query) ignores clicks.
//
// The dialog lists the dataset's data fields as Inicializar found them or,
// with CamposDinamicos, as the dataset has them at each click (for a
// dataset whose fields exist only once it has been opened). The audit
// fields act_usua, act_hora and act_esta are listed only when Inicializar
// was told to. With SQLUpperCase the statement names fields in upper case.
// Saved queries go to "c:\Vorlix\Consultas\T" + owner's name, the folder
// where the master form lists them.
// PermiteFiltro is kept for the resources: the conditions always run as a
// new query on the server; fetched rows are never filtered in place.
class TVXDBQbe : public TSpeedButton {
public:
    explicit TVXDBQbe(TComponent* owner);

    TDataSet* Dataset() const { return dataSet_; }
    void SetDataset(TDataSet* dataSet);
    // Takes the base statement and the fields anew; `auditoria`: the audit
    // fields are offered too.
    void Inicializar(bool auditoria);
    // Raises EDatabaseError when there is no dataset or it is not a client dataset.
    void Vquery(const std::string& suffix);

    bool PermiteFiltro() const { return permiteFiltro_; }
    void SetPermiteFiltro(bool permite) { permiteFiltro_ = permite; }
    bool Refrescar() const { return refrescar_; }
    void SetRefrescar(bool refrescar) { refrescar_ = refrescar; }
    bool SQLUpperCase() const { return sqlUpperCase_; }
    void SetSQLUpperCase(bool upper) { sqlUpperCase_ = upper; }
    bool CamposDinamicos() const { return camposDinamicos_; }
    void SetCamposDinamicos(bool dinamicos) { camposDinamicos_ = dinamicos; }
    // The date pattern the dialog shows, when marked set; otherwise it
    // shows the short date format in force.
    const std::string& FormatoFecha() const { return formatoFecha_; }
    void SetFormatoFecha(const std::string& formato) { formatoFecha_ = formato; }
    bool FormatoFechaAsignado() const { return formatoFechaAsignado_; }
    void SetFormatoFechaAsignado(bool asignado) { formatoFechaAsignado_ = asignado; }

    // The statement Vquery and the dialog build on.
    const std::string& SentenciaBase() const { return baseStatement_; }
    // The folder of the owner's saved queries, as a Windows path.
    std::string CarpetaConsultas() const;

    void Click() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TClientDataSet& clientDataSet() const;
    std::vector<TField*> queryFields() const;
    std::string statementName(const TField& field) const;

    TDataSet* dataSet_ = nullptr;
    std::string baseStatement_;
    std::vector<std::string> fieldNames_;
    bool auditoria_ = false;
    bool permiteFiltro_ = true;
    bool refrescar_ = false;
    bool sqlUpperCase_ = false;
    bool camposDinamicos_ = false;
    std::string formatoFecha_;
    bool formatoFechaAsignado_ = false;
    std::map<std::string, std::string> lastInputs_;
    std::string lastOrder_;
};
