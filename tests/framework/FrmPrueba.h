#pragma once

#include "framework/MaestroSinEmpresa.h"

class SClientDataSet;
class TDBEdit;

// A screen of the tests: the master form over NM_ZOLTA with two detail
// edits, opening the start-up the way a module's screen does.
class TFrmPrueba : public TfrmMaestroSinEmpresa {
public:
    explicit TFrmPrueba(TComponent* owner);

    void PublishMethods(MethodTable& table) override;
    void Loaded() override;
    void FormCreate(TObject* Sender);

    using TfrmMaestroSinEmpresa::VerificarUsuarioConexion;
    using TfrmMaestroSinEmpresa::PgnVerificarPermisos;
    using TfrmMaestroSinEmpresa::AplicarPermisosNavegadores;
    using TfrmMaestroSinEmpresa::AgregarColumnasAuditoria;

    // Whether the next screens bind their dataset to the query-by-example button.
    static inline bool conConsulta = true;

    SClientDataSet* QryPrueba = nullptr;
    TDBEdit* DBEdtCodEmpo = nullptr;
    TDBEdit* DBEdtNroCont = nullptr;
};
