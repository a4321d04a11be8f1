#pragma once

#include "platform/dbctrls/DBNavigator.h"

// The suite's navigator. Its own behaviour on the buttons: delete asks in
// the suite's words (Yes or No), and refresh fetches the rows again and
// returns to the same row number (the last row when there are fewer now).
// The user's rights take buttons out of its visible set.
class TVNavegador : public TDBNavigator {
public:
    explicit TVNavegador(TComponent* owner) : TDBNavigator(owner) {}

    // Removes the buttons from the visible set; hidden ones stay hidden.
    void HideButtons(const TNavButtonSet& buttons);

protected:
    bool ConfirmDeletion() override;
    void RefreshDataSet(TDataSet& dataSet) override;
};
