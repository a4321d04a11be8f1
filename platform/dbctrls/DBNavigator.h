#pragma once

#include <set>
#include <string>

#include "platform/db/DataSource.h"
#include "platform/dbctrls/DataControlLink.h"
#include "platform/rtl/Classes.h"
#include "platform/vcl/WinControl.h"

enum class TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };
using TNavButtonSet = std::set<TNavigateBtn>;

// A row of buttons that move through and edit the dataset of a data source.
//
// Which buttons are enabled follows the dataset, asked anew each time:
// none while it is closed or the navigator disabled; first and prior while
// the cursor is not at the beginning, next and last while it is not at the
// end; insert while the dataset may be modified, delete also needs a row,
// edit needs browsing, post and cancel need editing; refresh needs
// browsing. A view is told ("Buttons") at every data event.
class TDBNavigator : public TWinControl {
public:
    explicit TDBNavigator(TComponent* owner);

    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source);
    const TNavButtonSet& VisibleButtons() const { return visibleButtons_; }
    void SetVisibleButtons(const TNavButtonSet& buttons);
    // Line i is the hint of button i; a missing or empty line gives the
    // button's default hint.
    TStringList& Hints() { return hints_; }
    std::string ButtonHint(TNavigateBtn button) const;
    bool Flat() const { return flat_; }
    void SetFlat(bool flat) { UpdateProperty(flat_, flat, ViewChange::Style); }
    // Delete asks for confirmation first (through the interaction).
    bool ConfirmDelete() const { return confirmDelete_; }
    void SetConfirmDelete(bool confirm) { confirmDelete_ = confirm; }

    bool ButtonVisible(TNavigateBtn button) const { return visibleButtons_.count(button) > 0; }
    bool ButtonEnabled(TNavigateBtn button) const;
    // The button's action on the dataset, as a click on it does; nothing
    // when the button is disabled. Raises what the dataset raises.
    void BtnClick(TNavigateBtn button);

protected:
    // Whether the user confirms deleting the current row.
    virtual bool ConfirmDeletion();
    // Fetches the rows again; the base reopens the dataset.
    virtual void RefreshDataSet(TDataSet& dataSet);

private:
    void buttonsChanged() { Changed(ViewChange::Items); }

    TNavButtonSet visibleButtons_;
    TStringList hints_;
    bool flat_ = false;
    bool confirmDelete_ = true;
    TDataControlLink link_;
};
