#pragma once

#include <initializer_list>
#include <set>
#include <string>

#include "platform/vcl/ModalResult.h"
#include "platform/vcl/WinControl.h"
#include "platform/win/WindowTable.h"

class TMainMenu;

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = std::set<TBorderIcon>;
enum class TPosition {
    poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly,
    poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter
};

// A top-level window with its own focus, built from its form resource(s).
//
// A module form derives from TForm and, as the last step of its own
// constructor, calls ReadResources with the resources of its class and of
// every base class that has one, base first:
//
//   TFrmNmZolta::TFrmNmZolta(TComponent* owner) : TfrmMaestroSinEmpresa(owner) {
//       ReadResources({"TfrmMaestroSinEmpresa", "TFrmNmZolta"});
//   }
//
// Reading there (not in TForm's constructor) means the most derived
// PublishMethods binds the events. After reading, the create event runs,
// and a form the resource declares visible is shown, so its show event runs
// inside the construction. Exceptions of these events go to the
// application's exception handling; errors of reading propagate.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    // Each name is an embedded resource ("UGNNRMSE.dfm") or the class of a
    // resource's root ("TfrmMaestroSinEmpresa").
    void ReadResources(std::initializer_list<std::string> resources);

    // The form's window handle in the window table, registered on first use
    // under the form's class name and caption; messages sent or posted to
    // it reach WindowProc.
    HWND Handle();
    bool HandleAllocated() const { return handle_ != 0; }
    void SetText(const std::string& text) override;

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style) { UpdateProperty(borderStyle_, style, ViewChange::Style); }
    const TBorderIcons& BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(const TBorderIcons& icons) { UpdateProperty(borderIcons_, icons, ViewChange::Style); }
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { UpdateProperty(position_, position, ViewChange::Bounds); }
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }
    // The topic of the application's help file that the form's help shows.
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context) { helpContext_ = context; }
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);

    // Visible shows and hides; while the resource is read it only records
    // what the end of the construction does.
    void SetVisible(bool visible) override;
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool CanFocus() const override;
    void SetFocus() override;

    // Shows the form and waits, through the interaction, until its modal
    // result is set (a button with a modal result, Close, or code); then it
    // runs the close events, hides the form and returns that result.
    // Raises EInvalidOperation for a form already visible.
    TModalResult ShowModal();
    bool Modal() const { return modal_; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);
    // Modal: sets the modal result to mrCancel. Otherwise asks the close
    // query, runs the close event and does what its action says (hide by
    // default; the main form terminates the application).
    void Close();
    bool CloseQuery();
    // Frees the form at the next ProcessMessages, outside its own handlers.
    void Release();

    // The control with the focus inside the form; setting it focuses it
    // when the form is showing.
    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* control);
    // Moves the focus: runs the exit event of the control left, then the
    // enter event of `control`. An exit handler that raises stops the move
    // with the focus where the handler put it, and the exception propagates;
    // one that moves the focus itself wins over this move.
    void FocusControl(TWinControl* control);
    // Focuses the next windowed control after `current` in tab order over
    // all nested controls (before it when not `forward`), wrapping at the
    // ends; only controls that can take the focus and, with `checkTabStop`,
    // have TabStop. Nothing happens when none qualifies.
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);

    void SetOnCreate(TNotifyEvent handler) { onCreate_ = std::move(handler); }
    void SetOnShow(TNotifyEvent handler) { onShow_ = std::move(handler); }
    void SetOnHide(TNotifyEvent handler) { onHide_ = std::move(handler); }
    void SetOnClose(TCloseEvent handler) { onClose_ = std::move(handler); }
    void SetOnCloseQuery(TCloseQueryEvent handler) { onCloseQuery_ = std::move(handler); }
    void SetOnDestroy(TNotifyEvent handler) { onDestroy_ = std::move(handler); }

    // A control of this form leaves its parent or goes away.
    void ControlLeaving(TControl* control);

protected:
    friend class TWinControl;
    void BeforeDestruction() override;
    void Notification(TComponent* component, TOperation operation) override;
    // Messages to the handle; forms that answer messages override it.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void showForm();
    void hideForm();
    void closeModal();

    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TBorderIcons borderIcons_{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
    TPosition position_ = TPosition::poDesigned;
    bool keyPreview_ = false;
    int helpContext_ = 0;
    TMainMenu* menu_ = nullptr;
    TWinControl* activeControl_ = nullptr;
    TWinControl* exiting_ = nullptr;
    bool showAfterReading_ = false;
    HWND handle_ = 0;
    bool modal_ = false;
    TModalResult modalResult_ = mrNone;
    TNotifyEvent onCreate_;
    TNotifyEvent onShow_;
    TNotifyEvent onHide_;
    TCloseEvent onClose_;
    TCloseQueryEvent onCloseQuery_;
    TNotifyEvent onDestroy_;
};

// The component of that name owned by `owner`, as class T; raises
// EComponentError when there is none or it is of another class. Module
// forms use it for their published fields after reading.
template <class T>
T* FindComponentAs(const TComponent& owner, const std::string& name) {
    if (auto* found = dynamic_cast<T*>(owner.FindComponent(name))) return found;
    throw EComponentError("Component " + name + " not found in " + owner.Name());
}
