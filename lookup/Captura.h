#pragma once

#include <memory>
#include <string>

#include "platform/rtl/Classes.h"
#include "platform/vcl/Form.h"

class SClientDataSet;
class TBitBtn;
class TDataSet;
class TDataSource;
class TEdit;
class TField;
class TLabel;
class TPanel;
class TSpeedButton;
class TVNavegador;
class TVorlixDBgrid;
class TVPField;
class TVxCmbCodigo;
class TVXDBQbe;
class TDCOMConnection;

// The lookup-list dialog behind every lookup button: it runs the button's
// statement on the server's temporary provider, lets the user find a row by
// incremental search, by value or by query by example, and on acceptance
// copies the row's values into the button's value list and the destination
// fields of the row being edited.
class TCaptura : public TForm {
public:
    explicit TCaptura(TComponent* owner);
    // Frees the lists before the components.
    ~TCaptura() override;

    void PublishMethods(MethodTable& table) override;
    void Loaded() override;

    void BitBtnAceptarClick(TObject* Sender);
    void Datos1DataChange(TObject* Sender, TField* Field);
    void CdsTmpAfterOpen(TDataSet* DataSet);
    void FormShow(TObject* Sender);
    void CmbCamposClick(TObject* Sender);
    void edtBusquedaKeyPress(TObject* Sender, char32_t& Key);
    void edtBusquedaChange(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void DBGrid1DblClick(TObject* Sender);

    // Published components.
    TPanel* Panel2 = nullptr;
    TBitBtn* BitBtnAceptar = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TVXDBQbe* VXDBQbe1 = nullptr;
    TBitBtn* BitBtn3 = nullptr;
    TPanel* sistemas = nullptr;
    TLabel* LblVersion = nullptr;
    TDataSource* Datos1 = nullptr;
    TVxCmbCodigo* CmbCampos = nullptr;
    TLabel* Label3 = nullptr;
    TEdit* edtBusqueda = nullptr;
    TLabel* Label4 = nullptr;
    TEdit* edtValor = nullptr;
    TLabel* Label5 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    SClientDataSet* CdsTmp = nullptr;
    TVNavegador* VNavegador1 = nullptr;
    TVorlixDBgrid* DBGrid1 = nullptr;

private:
    friend bool AbrirCaptura(TVPField* Field);
    friend bool MostrarCaptura(TDCOMConnection* Servidor, TDataSet* DataSet, const TStringList& SQL,
                               const TStringList& Variables, const TStringList& Destino, TStringList& Valores,
                               TStringList& Titulos, const std::string& Titulo);

    // The field of CdsTmp whose name, upper-cased and trimmed, is `name`; null when none.
    TField* CampoDeConsulta(const std::string& name) const;
    // The button's looked-up value from the chosen row, or its configuration error.
    void AsignarValorLookUp();
    // Writes the text into the destination field with its Tag raised by 1000
    // while the field's validation runs.
    static void EscribirDestino(TField& destino, const std::string& texto);

    bool FBoAbrir = false;     // show all rows at once; else the query by example first
    std::unique_ptr<TStringList> FValores;    // the texts the accept collected, one per variable line
    std::unique_ptr<TStringList> FVariables;  // the button's query fields to return
    std::unique_ptr<TStringList> FDestino;    // the destination fields, line by line with FVariables
    TDataSet* FDataSet = nullptr;  // the destination dataset; may be none
};

// Opens the list for a lookup button: all rows at once when its Tag is 0,
// else the query by example first. True when a row was accepted.
bool AbrirCaptura(TVPField* Field);
// Prepares the single dialog Captura with the lookup's settings, shows it
// modally and copies what the accept collected into `Valores`. Expects
// gVPField to hold the button these settings come from; it and gTitulos
// are cleared when the dialog has closed.
bool MostrarCaptura(TDCOMConnection* Servidor, TDataSet* DataSet, const TStringList& SQL,
                    const TStringList& Variables, const TStringList& Destino, TStringList& Valores,
                    TStringList& Titulos, const std::string& Titulo);

extern TCaptura* Captura;
extern bool gBoDobleClic;          // the current lookup was accepted by a double click
extern TStringList* gTitulos;      // the column titles of the current lookup
extern TVPField* gVPField;         // the button of the current lookup
extern std::string gStBusqueda;    // the search text before the last key or search by value
