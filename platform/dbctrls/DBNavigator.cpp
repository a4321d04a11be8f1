/*
 * Offers dataset commands as a row of buttons. Notifications from the link run buttonsChanged, and
 * ButtonEnabled derives a button's state from the dataset at the moment it is asked, so no enabled
 * flags are stored here. BtnClick asks the same question before it acts, which keeps what is
 * offered and what is carried out in step.
 */
#include "platform/dbctrls/DBNavigator.h"

#include "platform/dbctrls/DbCtrlsMessages.h"
#include "platform/dbctrls/DbCtrlsRegistration.h"
#include "platform/vcl/ClassRegistration.h"
#include "platform/vcl/Dialogs.h"

// updateData and rowsChanged stay null: the navigator holds no pending text to hand over and
// displays no rows.
TDBNavigator::TDBNavigator(TComponent* owner)
    : TWinControl(owner),
      link_(TDataControlLink::Handlers{
          .activeChanged = [this] { buttonsChanged(); },
          .dataSetChanged = [this] { buttonsChanged(); },
          .recordChanged = [this](TField*) { buttonsChanged(); },
          .editingChanged = [this] { buttonsChanged(); },
          .updateData = nullptr,
          .rowsChanged = nullptr,
      }) {
    // Makes the buttons visible by default by counting up to nbRefresh, so it relies on that being
    // the last enumerator and on values without gaps. A button added after it would start hidden.
    for (int button = 0; button <= static_cast<int>(TNavigateBtn::nbRefresh); ++button)
        visibleButtons_.insert(static_cast<TNavigateBtn>(button));
    hints_.SetOnChange([this] { Changed(ViewChange::Hint); });
    SetBounds(0, 0, 241, 25);
}

void TDBNavigator::SetDataSource(TDataSource* source) {
    link_.SetDataSource(source);
    buttonsChanged();
}

void TDBNavigator::SetVisibleButtons(const TNavButtonSet& buttons) {
    visibleButtons_ = buttons;
    buttonsChanged();
}

std::string TDBNavigator::ButtonHint(TNavigateBtn button) const {
    const int index = static_cast<int>(button);
    // Hints are matched by the button's number. The button with value 1 uses Hints[1]; if the list
    // has one line, or its second line is empty, NavigatorHints[1] is used, so a blank line skips
    // a button.
    if (index < hints_.Count() && !hints_[index].empty()) return hints_[index];
    return std::string(DbCtrlsMessages::NavigatorHints[index]);
}

bool TDBNavigator::ButtonEnabled(TNavigateBtn button) const {
    // Tested first because the dataset is dereferenced on the next line, which needs an active
    // link.
    if (!Enabled() || !link_.Active()) return false;
    const TDataSet& dataSet = *link_.DataSet();
    const bool canModify = link_.CanModify();
    const bool editing = link_.Editing();
    switch (button) {
        case TNavigateBtn::nbFirst:
        case TNavigateBtn::nbPrior: return !dataSet.Bof();
        case TNavigateBtn::nbNext:
        case TNavigateBtn::nbLast: return !dataSet.Eof();
        // Unlike Edit, Insert stays available while a row is being edited.
        case TNavigateBtn::nbInsert: return canModify;
        case TNavigateBtn::nbDelete: return canModify && !dataSet.IsEmpty();
        case TNavigateBtn::nbEdit: return canModify && !editing;
        case TNavigateBtn::nbPost:
        case TNavigateBtn::nbCancel: return canModify && editing;
        case TNavigateBtn::nbRefresh: return !editing;
    }
    // Reached just for a value that is none of the enumerators above.
    return false;
}

void TDBNavigator::BtnClick(TNavigateBtn button) {
    // Guards calls made from code as well as clicks. It also ensures that the dataset used below
    // exists.
    if (!ButtonEnabled(button)) return;
    TDataSet& dataSet = *link_.DataSet();
    switch (button) {
        case TNavigateBtn::nbFirst: dataSet.First(); break;
        case TNavigateBtn::nbPrior: dataSet.Prior(); break;
        case TNavigateBtn::nbNext: dataSet.Next(); break;
        case TNavigateBtn::nbLast: dataSet.Last(); break;
        case TNavigateBtn::nbInsert: dataSet.Insert(); break;
        case TNavigateBtn::nbDelete:
            // Without ConfirmDelete the question is skipped; with it, a refusal leaves the row in
            // place.
            if (!confirmDelete_ || ConfirmDeletion()) dataSet.Delete();
            break;
        case TNavigateBtn::nbEdit: dataSet.Edit(); break;
        case TNavigateBtn::nbPost: dataSet.Post(); break;
        case TNavigateBtn::nbCancel: dataSet.Cancel(); break;
        case TNavigateBtn::nbRefresh: RefreshDataSet(dataSet); break;
    }
}

bool TDBNavigator::ConfirmDeletion() {
    // Deletion needs an explicit OK; another result counts as a refusal.
    return MessageDlg(std::string(DbCtrlsMessages::DeleteRecordQuestion), TMsgDlgType::mtConfirmation,
                      {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}, 0) == mrOk;
}

// Refreshes by closing and reopening the dataset. BtnClick gets here just when no edit is in
// progress, because ButtonEnabled refuses nbRefresh while editing; a direct caller has to see to
// that itself.
void TDBNavigator::RefreshDataSet(TDataSet& dataSet) {
    dataSet.Close();
    dataSet.Open();
}

void RegisterDBNavigatorClasses(ClassRegistry& registry) {
    // Built here: registration runs before main, when other sources' tables may not exist yet.
    const EnumNames<TNavigateBtn> buttonNames{
        {"nbFirst", TNavigateBtn::nbFirst},   {"nbPrior", TNavigateBtn::nbPrior},   {"nbNext", TNavigateBtn::nbNext},
        {"nbLast", TNavigateBtn::nbLast},     {"nbInsert", TNavigateBtn::nbInsert}, {"nbDelete", TNavigateBtn::nbDelete},
        {"nbEdit", TNavigateBtn::nbEdit},     {"nbPost", TNavigateBtn::nbPost},     {"nbCancel", TNavigateBtn::nbCancel},
        {"nbRefresh", TNavigateBtn::nbRefresh}};
    ClassInfo& navigator = registry.Register<TDBNavigator, TWinControl>("TDBNavigator");
    navigator.Reference("DataSource", &TDBNavigator::SetDataSource)
        .Property("Flat", &TDBNavigator::SetFlat)
        .Property("ConfirmDelete", &TDBNavigator::SetConfirmDelete);
    // The set read from a resource replaces the one filled by the constructor, so buttons it does
    // not name are hidden.
    SetProperty(navigator, "VisibleButtons", &TDBNavigator::SetVisibleButtons, buttonNames);
    StringsProperty(navigator, "Hints", &TDBNavigator::Hints);
}
