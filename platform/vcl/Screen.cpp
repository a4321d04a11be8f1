/*
 * Keeps the lists of existing forms and data modules and decides which form is active. The lists
 * hold plain pointers that nothing here deletes, so a form or module must be removed before it is
 * destroyed. The active form changes in ActivateForm and FormHidden, which store the new state
 * before firing the change event, so a handler that asks for ActiveControl gets the new answer.
 */
#include "platform/vcl/Screen.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/DataModule.h"
#include "platform/vcl/Form.h"

TScreen::TScreen(TComponent* owner) : TComponent(owner) {}

void TScreen::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    cursorHistory_.push_back(cursor);
    // Runs last, so an observer that reads Cursor() or the history already finds the new cursor.
    if (cursorObserver_) cursorObserver_(cursor);
}

HCURSOR TScreen::Cursors(int index) const {
    auto found = cursors_.find(index);
    return found == cursors_.end() ? 0 : found->second;
}

void TScreen::SetCursors(int index, HCURSOR cursor) {
    cursors_[index] = cursor;
}

TWinControl* TScreen::ActiveControl() const {
    return activeForm_ ? activeForm_->ActiveControl() : nullptr;
}

TForm* TScreen::Forms(int index) const {
    if (index < 0 || index >= FormCount()) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
    return forms_[static_cast<std::size_t>(index)];
}

TDataModule* TScreen::DataModules(int index) const {
    if (index < 0 || index >= DataModuleCount())
        throw EListError("List index out of bounds (" + IntToStr(index) + ")");
    return dataModules_[static_cast<std::size_t>(index)];
}

TComponent* TScreen::FindRoot(const std::string& name) const {
    for (TForm* form : forms_)
        if (SameText(form->Name(), name)) return form;
    for (TDataModule* module : dataModules_)
        if (SameText(module->Name(), name)) return module;
    return nullptr;
}

void TScreen::AddForm(TForm* form) {
    forms_.push_back(form);
}

void TScreen::RemoveForm(TForm* form) {
    // The form leaves the list first, so the search for a successor in FormHidden does not meet
    // it.
    std::erase(forms_, form);
    FormHidden(form);
}

void TScreen::FormHidden(TForm* form) {
    if (activeForm_ != form) return;
    activeForm_ = nullptr;
    // The most recent other form still showing becomes active.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        if (*it != form && (*it)->Visible()) {
            activeForm_ = *it;
            break;
        }
    Fire(onActiveControlChange_, this);
}

void TScreen::AddDataModule(TDataModule* module) {
    dataModules_.push_back(module);
}

void TScreen::RemoveDataModule(TDataModule* module) {
    std::erase(dataModules_, module);
}

void TScreen::ActivateForm(TForm* form) {
    if (form == activeForm_) return;
    activeForm_ = form;
    Fire(onActiveControlChange_, this);
}

void TScreen::FocusChanged(TForm* form) {
    if (form == activeForm_) Fire(onActiveControlChange_, this);
}

// Created on the first call and not deleted here, so code running during static destruction can
// still use it.
TScreen* Screen() {
    static TScreen* screen = [] {
        auto* created = new TScreen(nullptr);
        created->SetName("Screen");
        return created;
    }();
    return screen;
}
