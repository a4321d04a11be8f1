#include <gtest/gtest.h>

#include "distribution/FrmTipRepo.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Panels.h"

namespace {

TEST(FrmTipRepoTest, AFreshDialogHasNoTypeChosenAndThePeriodHidden) {
    auto* dialog = new TFrmTipRepo(Application());
    EXPECT_EQ(dialog->RdgTipRepo->Items().Count(), 2);
    EXPECT_EQ(dialog->RdgTipRepo->ItemIndex(), -1);
    EXPECT_FALSE(dialog->GrbFecPeri->Visible());
    EXPECT_EQ(dialog->EdtFecInic->Parent(), dialog->GrbFecPeri);
    EXPECT_EQ(dialog->TipRepo(), 0);
    EXPECT_EQ(dialog->FecInic(), 0);
    EXPECT_EQ(dialog->FecFina(), 0);
    dialog->Free();
}

}  // namespace
