#pragma once

#include <string>

#include "platform/db/DataSet.h"
#include "platform/rtl/Classes.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/vcl/Buttons.h"

// The lookup button: it carries the whole configuration of one lookup list
// (statement, column titles, the query fields to return and the fields of
// `DataSet` that receive them) and receives what the lookup dialog
// collected. Its click only runs OnClick: the form's handler fills the
// statement (through AssignSQL) and opens the dialog.
//
// `Variables` and `Destino` are line-aligned: the n-th query field goes to
// the n-th destination field.
class TVPField : public TSpeedButton {
public:
    explicit TVPField(TComponent* owner);

    TStringList& Variables() { return variables_; }
    TStringList& Destino() { return destino_; }
    TStringList& Titulos() { return titulos_; }
    TStringList& SQL() { return sql_; }
    // What the dialog collected, one text per `Variables` line.
    TStringList& Valores() { return valores_; }

    const std::string& Titulo() const { return titulo_; }
    void SetTitulo(const std::string& titulo) { titulo_ = titulo; }
    const std::string& LookUpField() const { return lookUpField_; }
    void SetLookUpField(const std::string& field) { lookUpField_ = field; }
    const std::string& ValorLookUp() const { return valorLookUp_; }
    void SetValorLookUp(const std::string& value) { valorLookUp_ = value; }
    // Carried for the resources; nothing reads it on this platform.
    const std::string& DataBaseName() const { return dataBaseName_; }
    void SetDataBaseName(const std::string& name) { dataBaseName_ = name; }

    // The dataset whose current row receives the accepted values; may be none.
    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet) { SetComponentReference(*this, dataSet_, dataSet); }
    // The connection the lookup's statement runs on.
    TDCOMConnection* Servidor() const { return servidor_; }
    void SetServidor(TDCOMConnection* connection) { SetComponentReference(*this, servidor_, connection); }

    // Asks the AssignSQL handler to fill `SQL`; nothing without a handler.
    void AssignSQL() { Fire(onAssignSQL_, this); }
    void SetOnAssignSQL(TNotifyEvent handler) { onAssignSQL_ = std::move(handler); }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TStringList variables_;
    TStringList destino_;
    TStringList titulos_;
    TStringList sql_;
    TStringList valores_;
    std::string titulo_;
    std::string lookUpField_;
    std::string valorLookUp_;
    std::string dataBaseName_;
    TDataSet* dataSet_ = nullptr;
    TDCOMConnection* servidor_ = nullptr;
    TNotifyEvent onAssignSQL_;
};
