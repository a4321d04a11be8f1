/*
 * Sets up a small master screen for the tests: the constructor reads the resources of the base
 * class and then its own, Loaded looks up the components by name, and FormCreate relies on those
 * pointers.
 */
#include "FrmPrueba.h"

#include "framework/SessionState.h"
#include "framework/SuiteComponents.h"
#include "platform/db/DataSource.h"
#include "platform/dbctrls/DBEdit.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/suite/SClientDataSet.h"

TFrmPrueba::TFrmPrueba(TComponent* owner) : TfrmMaestroSinEmpresa(owner) {
    ReadResources({"TfrmMaestroSinEmpresa", "TFrmPrueba"});
}

void TFrmPrueba::PublishMethods(MethodTable& table) {
    TfrmMaestroSinEmpresa::PublishMethods(table);
    table.Add("FormCreate", this, &TFrmPrueba::FormCreate);
}

void TFrmPrueba::Loaded() {
    TfrmMaestroSinEmpresa::Loaded();
    QryPrueba = FindComponentAs<SClientDataSet>(*this, "QryPrueba");
    DBEdtCodEmpo = FindComponentAs<TDBEdit>(*this, "DBEdtCodEmpo");
    DBEdtNroCont = FindComponentAs<TDBEdit>(*this, "DBEdtNroCont");
}

void TFrmPrueba::FormCreate(TObject* Sender) {
    gStNomProg = "VNmZolta";
    // The base FormCreate runs last, so it finds the program name and dataset already set.
    dtsFrm->SetDataSet(QryPrueba);
    if (conConsulta) DBQbe1->SetDataset(QryPrueba);
    TfrmMaestroSinEmpresa::FormCreate(Sender);
}
