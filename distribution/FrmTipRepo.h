#pragma once

#include <cstdint>

#include "platform/vcl/Events.h"
#include "platform/vcl/Form.h"

class TBitBtn;
class TEdit;
class TGroupBox;
class TLabel;
class TRadioGroup;
class TVxFecha;

// The report-type dialog: the detail report or the spreadsheet cross-tab,
// and for the spreadsheet a period. Its caller reads TipRepo, FecInic and
// FecFina after a modal result of OK.
class TFrmTipRepo : public TForm {
public:
    explicit TFrmTipRepo(TComponent* owner);

    void PublishMethods(MethodTable& table) override;
    void Loaded() override;

    void BitBtnAceptarClick(TObject* Sender);
    void EdtFecInicExit(TObject* Sender);
    void VxFecInicMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void VxFecInicClick(TObject* Sender);
    void VxFecFinaMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void VxFecFinaClick(TObject* Sender);
    void RdgTipRepoClick(TObject* Sender);

    // 0 the detail report, 1 the spreadsheet; -1 after an accept without a choice.
    std::int16_t TipRepo() const { return gSmTipRepo; }
    void SetTipRepo(std::int16_t value) { gSmTipRepo = value; }
    double FecInic() const { return gDtFecInic; }
    void SetFecInic(double value) { gDtFecInic = value; }
    double FecFina() const { return gDtFecFina; }
    void SetFecFina(double value) { gDtFecFina = value; }

    // Published components.
    TRadioGroup* RdgTipRepo = nullptr;
    TBitBtn* BitBtnAceptar = nullptr;
    TGroupBox* GrbFecPeri = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TVxFecha* VxFecInic = nullptr;
    TEdit* EdtFecInic = nullptr;
    TVxFecha* VxFecFina = nullptr;
    TEdit* EdtFecFina = nullptr;

private:
    // Stores the period's two dates; refuses a text that is no date and a
    // start after the end.
    void LeerPeriodo();

    std::int16_t gSmTipRepo = 0;
    double gDtFecInic = 0;
    double gDtFecFina = 0;
};

extern TFrmTipRepo* FrmTipRepo;
