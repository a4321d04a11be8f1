/*
 * Builds a data module from a form resource, fills its in-memory dataset with five rows and gives
 * tests typed references to the components it owns. The resource is read before the rows are
 * added, because the dataset and its fields come from it. Value requests reach the module through
 * its published method table, and the names asked for are recorded for tests to inspect.
 */
#include "tests/platform/report/ReportFixture.h"

#include "platform/db/ClientDataSet.h"
#include "platform/db/Field.h"
#include "platform/report/Report.h"
#include "platform/report/ReportObjects.h"
#include "platform/report/ReportPdfExport.h"
#include "platform/report/ReportXlsExport.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/vcl/Form.h"

namespace {

struct Row {
    int empresa;
    const char* empleado;
    const char* destino;
    const char* centro;
    double valor;
};

// Rows of one company, and of one employee within it, stand next to each other, so each run forms
// one group: Ana's 100 and 50 make 150.
const Row kRows[] = {{1, "Ana", "A", "X", 100}, {1, "Ana", "B", "Y", 50}, {1, "Luis", "A", "X", 25.5},
                     {2, "Marta", "A", "Y", 10}, {2, "Pedro", "B", "Y", 1}};

template <class T>
T& componentOf(const TComponent& root, const char* name) {
    // T and the name must match a component of the resource, since the result is dereferenced
    // directly.
    return *FindComponentAs<T>(root, name);
}

}  // namespace

TReportFixture::TReportFixture(TComponent* owner) : TDataModule(owner) {
    ReadResources({"ReportFixture.dfm"});
    TClientDataSet& rows = Rows();
    rows.CreateDataSet();
    for (const Row& row : kRows) {
        rows.Append();
        rows.FieldByName("EMPRESA")->SetAsInteger(row.empresa);
        rows.FieldByName("EMPLEADO")->SetAsString(row.empleado);
        rows.FieldByName("DESTINO")->SetAsString(row.destino);
        rows.FieldByName("CENTRO")->SetAsString(row.centro);
        rows.FieldByName("VALOR")->SetAsFloat(row.valor);
        rows.Post();
    }
}

void TReportFixture::PublishMethods(MethodTable& table) {
    TDataModule::PublishMethods(table);
    table.Add("RptGetValue", this, &TReportFixture::RptGetValue);
}

void TReportFixture::RptGetValue(const std::string& VarName, Variant& Value) {
    // Recorded before the name is compared, so requests left unanswered are listed too.
    askedVariables.push_back(VarName);
    // The comparison is case-sensitive; for another spelling Value stays as the caller passed it.
    if (VarName == "gStUsuario") Value = "ADMIN";
}

TClientDataSet& TReportFixture::Rows() const { return componentOf<TClientDataSet>(*this, "Rows"); }
TReport& TReportFixture::Detalle() const { return componentOf<TReport>(*this, "RptDetalle"); }
TReport& TReportFixture::Cruce() const { return componentOf<TReport>(*this, "RptCruce"); }
TReportGroupHeader& TReportFixture::GrupoEmpresa() const { return componentOf<TReportGroupHeader>(*this, "GrpEmpresa"); }
TReportXLSExport& TReportFixture::Xls() const { return componentOf<TReportXLSExport>(*this, "XlsExport"); }
TReportPDFExport& TReportFixture::Pdf() const { return componentOf<TReportPDFExport>(*this, "PdfExport"); }

VORLIX_REGISTER_CLASSES(ReportFixture) { registry.Register<TReportFixture, TDataModule>("TReportFixture"); }
