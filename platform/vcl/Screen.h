#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/rtl/Component.h"
#include "platform/vcl/Cursors.h"
#include "platform/vcl/Events.h"

class TForm;
class TDataModule;
class TWinControl;

// The single screen object of the process (Screen()): the cursor, the
// custom cursor slots, the forms and data modules that exist, the active
// form and its focused control.
class TScreen : public TComponent {
public:
    explicit TScreen(TComponent* owner);

    TCursor Cursor() const { return cursor_; }
    // Every assignment is kept in CursorHistory, so a test sees a handler
    // that set the hourglass and the default back.
    void SetCursor(TCursor cursor);
    const std::vector<TCursor>& CursorHistory() const { return cursorHistory_; }
    void ClearCursorHistory() { cursorHistory_.clear(); }
    // Told after every assignment, so a windowing view shows the cursor at
    // once, also in the middle of long work that runs no event loop.
    void SetCursorObserver(std::function<void(TCursor)> observer) { cursorObserver_ = std::move(observer); }
    // Custom cursor slots; an empty slot holds 0.
    HCURSOR Cursors(int index) const;
    void SetCursors(int index, HCURSOR cursor);

    TForm* ActiveForm() const { return activeForm_; }
    // The focused control of the active form.
    TWinControl* ActiveControl() const;
    void SetOnActiveControlChange(TNotifyEvent handler) { onActiveControlChange_ = std::move(handler); }
    const TNotifyEvent& OnActiveControlChange() const { return onActiveControlChange_; }

    int FormCount() const { return static_cast<int>(forms_.size()); }
    TForm* Forms(int index) const;
    int DataModuleCount() const { return static_cast<int>(dataModules_.size()); }
    TDataModule* DataModules(int index) const;
    // A form or data module by component name (without regard to case).
    TComponent* FindRoot(const std::string& name) const;

    // Kept up to date by forms and data modules themselves.
    void AddForm(TForm* form);
    void RemoveForm(TForm* form);
    void AddDataModule(TDataModule* module);
    void RemoveDataModule(TDataModule* module);
    void ActivateForm(TForm* form);
    void FormHidden(TForm* form);
    // The focus moved inside `form`.
    void FocusChanged(TForm* form);

private:
    TCursor cursor_ = crDefault;
    std::vector<TCursor> cursorHistory_;
    std::function<void(TCursor)> cursorObserver_;
    std::map<int, HCURSOR> cursors_;
    TForm* activeForm_ = nullptr;
    std::vector<TForm*> forms_;
    std::vector<TDataModule*> dataModules_;
    TNotifyEvent onActiveControlChange_;
};

TScreen* Screen();
