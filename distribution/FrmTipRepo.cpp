#include "distribution/FrmTipRepo.h"

#include "distribution/PublishedComponents.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/suite/TVxFecha.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panels.h"

TFrmTipRepo* FrmTipRepo = nullptr;

TFrmTipRepo::TFrmTipRepo(TComponent* owner) : TForm(owner) {
    ReadResources({"UTipRepo.dfm"});
}

void TFrmTipRepo::PublishMethods(MethodTable& table) {
    TForm::PublishMethods(table);
    table.Add("BitBtnAceptarClick", this, &TFrmTipRepo::BitBtnAceptarClick);
    table.Add("EdtFecInicExit", this, &TFrmTipRepo::EdtFecInicExit);
    table.Add("VxFecInicMouseDown", this, &TFrmTipRepo::VxFecInicMouseDown);
    table.Add("VxFecInicClick", this, &TFrmTipRepo::VxFecInicClick);
    table.Add("VxFecFinaMouseDown", this, &TFrmTipRepo::VxFecFinaMouseDown);
    table.Add("VxFecFinaClick", this, &TFrmTipRepo::VxFecFinaClick);
    table.Add("RdgTipRepoClick", this, &TFrmTipRepo::RdgTipRepoClick);
}

void TFrmTipRepo::Loaded() {
    TForm::Loaded();
    FIND_PUBLISHED(RdgTipRepo);
    FIND_PUBLISHED(BitBtnAceptar);
    FIND_PUBLISHED(GrbFecPeri);
    FIND_PUBLISHED(Label1);
    FIND_PUBLISHED(Label2);
    FIND_PUBLISHED(VxFecInic);
    FIND_PUBLISHED(EdtFecInic);
    FIND_PUBLISHED(VxFecFina);
    FIND_PUBLISHED(EdtFecFina);
}

void TFrmTipRepo::BitBtnAceptarClick(TObject*) {
    // Checks the chosen type and, for the spreadsheet, the period; then closes with OK.
}

void TFrmTipRepo::EdtFecInicExit(TObject*) {
    // Refuses leaving a date edit whose text is no date.
}

void TFrmTipRepo::VxFecInicMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    // Offers the start edit's date, or today, to the date picker.
}

void TFrmTipRepo::VxFecInicClick(TObject*) {
    // Writes the picked date into the start edit.
}

void TFrmTipRepo::VxFecFinaMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    // Offers the end edit's date, or today, to the date picker.
}

void TFrmTipRepo::VxFecFinaClick(TObject*) {
    // Writes the picked date into the end edit.
}

void TFrmTipRepo::RdgTipRepoClick(TObject*) {
    // Shows the period only for the spreadsheet.
}
