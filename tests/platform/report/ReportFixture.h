#pragma once

#include <string>
#include <vector>

#include "platform/vcl/DataModule.h"
#include "platform/rtl/Variant.h"

class TClientDataSet;
class TReport;
class TReportGroupHeader;
class TReportXLSExport;
class TReportPDFExport;

// The reports of ReportFixture.dfm over five rows of an in-memory dataset:
//   1 Ana A X 100 | 1 Ana B Y 50 | 1 Luis A X 25.5 | 2 Marta A Y 10 | 2 Pedro B Y 1
// The detail report's page holds eight 5 mm bands between its header and
// footer. Its value-request event answers only "gStUsuario".
class TReportFixture : public TDataModule {
public:
    explicit TReportFixture(TComponent* owner = nullptr);

    void PublishMethods(MethodTable& table) override;
    void RptGetValue(const std::string& VarName, Variant& Value);

    TClientDataSet& Rows() const;
    TReport& Detalle() const;
    TReport& Cruce() const;
    TReportGroupHeader& GrupoEmpresa() const;
    TReportXLSExport& Xls() const;
    TReportPDFExport& Pdf() const;

    std::vector<std::string> askedVariables;
};
