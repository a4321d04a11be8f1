/*
 * Adapts the database navigator with its own delete question, a refresh that returns to the row
 * number, and a way to take buttons out of the visible set.
 */
#include "platform/suite/TVNavegador.h"

#include <string>

#include "platform/db/DataSet.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/vcl/Dialogs.h"

namespace {

constexpr const char* kDeleteQuestion = "¿Desea borrar el registro actual?";

}  // namespace

bool TVNavegador::ConfirmDeletion() {
    return MessageDlg(kDeleteQuestion, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0) ==
           mrYes;
}

void TVNavegador::HideButtons(const TNavButtonSet& buttons) {
    TNavButtonSet visible = VisibleButtons();
    for (TNavigateBtn button : buttons) visible.erase(button);
    SetVisibleButtons(visible);
}

void TVNavegador::RefreshDataSet(TDataSet& dataSet) {
    // Read before the base class refreshes, because the position is lost with the old rows. It is
    // a number, not a key: if rows were added before it, another record becomes current.
    const int row = dataSet.RecNo();
    TDBNavigator::RefreshDataSet(dataSet);
    if (row > 1) dataSet.SetRecNo(row);
}

VORLIX_REGISTER_CLASSES(SuiteNavigator) {
    registry.Register<TVNavegador, TDBNavigator>("TVNavegador");
}
