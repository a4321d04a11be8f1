#pragma once

#include <string>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/vcl/Buttons.h"

// One note kept by the server for a record of a form.
struct TNota {
    int numero = 0;
    std::string usuario;
    double fecha = 0;
    std::string texto;
};

// The notes button. The server keeps notes per form (`Forma`) and record:
// the record's key is the text of field `Campo` in the current row of
// `DataSet`; without a dataset or field the notes are those of the form as
// a whole. A click shows the record's notes in a modal dialog captioned
// `TituloForma`, where the user may add one, then runs OnClick.
class TVNotas : public TSpeedButton {
public:
    explicit TVNotas(TComponent* owner);

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet) { SetComponentReference(*this, dataSet_, dataSet); }
    const std::string& Campo() const { return campo_; }
    void SetCampo(const std::string& campo) { campo_ = campo; }
    const std::string& Forma() const { return forma_; }
    void SetForma(const std::string& forma) { forma_ = forma; }
    // The module's message-box caption; also the notes dialog's.
    const std::string& TituloForma() const { return tituloForma_; }
    void SetTituloForma(const std::string& titulo) { tituloForma_ = titulo; }
    // The user code of the session.
    const std::string& Usuario() const { return usuario_; }
    void SetUsuario(const std::string& usuario) { usuario_ = usuario; }

    TDCOMConnection* Servidor() const { return servidor_; }
    void SetServidor(TDCOMConnection* connection) { SetComponentReference(*this, servidor_, connection); }

    // Whether the server keeps notes for the current record: false without
    // a connection, or when the dataset is closed or has no current row.
    bool ExistenNotas() const;
    // The current record's notes in the order they were written; empty in
    // the cases ExistenNotas answers false.
    std::vector<TNota> Notas() const;
    // Adds a note to the current record, written by `Usuario` now. Raises
    // Exception when there is no record or connection to keep it for.
    void AgregarNota(const std::string& texto);

    void Click() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    // The current record's key; false when there is no record to ask for.
    bool recordKey(std::string& key) const;

    TDataSet* dataSet_ = nullptr;
    TDCOMConnection* servidor_ = nullptr;
    std::string campo_;
    std::string forma_;
    std::string tituloForma_;
    std::string usuario_;
};
