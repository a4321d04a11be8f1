/*
 * Runs a form through its life: built hidden, filled from resources, shown, focused, closed and
 * destroyed. The steps share a few members: activeControl_ outlives hiding so that showing can
 * enter it again, and modalResult_ drives the modal wait. Event handlers run in the middle of
 * these steps and may hide the form or move the focus, so members are read again after such
 * events. ReadResources must follow construction and precede normal use, because visibility set
 * while loading is only recorded.
 */
#include "platform/vcl/Form.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ApplicationEvents.h"
#include "platform/vcl/ClassRegistration.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/DataModule.h"
#include "platform/vcl/FormResources.h"
#include "platform/vcl/Interaction.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Screen.h"

TForm::TForm(TComponent* owner) : TWinControl(owner) {
    // The base setter is named explicitly because TForm::SetVisible would start the show or hide
    // steps and their events.
    TControl::SetVisible(false);
    SetParentFont(false);
    SetBounds(0, 0, 320, 240);
    Screen()->AddForm(this);
}

TForm::~TForm() {
    if (!Destroying()) BeforeDestruction();
    Screen()->RemoveForm(this);
    // The registered callback holds this form's pointer, so the handle must be gone before the
    // form is.
    if (handle_) UnregisterWindow(handle_);
}

HWND TForm::Handle() {
    if (handle_) return handle_;
    handle_ = RegisterWindow(ClassName(), Caption(), [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
        return WindowProc(message, wParam, lParam);
    });
    // A form shown before it had a handle skipped ShowWindow in showForm; that call is made up for
    // here.
    if (Visible()) ShowWindow(handle_, SW_SHOW);
    return handle_;
}

LRESULT TForm::WindowProc(UINT, WPARAM, LPARAM) {
    return 0;
}

void TForm::SetText(const std::string& text) {
    TWinControl::SetText(text);
    // Without a handle nothing is lost: Handle() passes the current caption when it registers the
    // window.
    if (handle_) SetWindowText(handle_, text);
}

// Reading comes first so that the create handler finds every component in place. Showing comes
// last, and does nothing more if the create handler has already made the form visible.
void TForm::ReadResources(std::initializer_list<std::string> resources) {
    InitInheritedComponent(*this, resources);
    DispatchToApplication(this, [this] { Fire(onCreate_, this); });
    if (showAfterReading_) Show();
}

void TForm::BeforeDestruction() {
    if (Destroying()) return;
    // The destroy event runs before anything is taken down, so its handler still finds the form
    // listed on the screen.
    DispatchToApplication(this, [this] { Fire(onDestroy_, this); });
    Screen()->RemoveForm(this);
    ForgetPendingReferences(*this);
    TWinControl::BeforeDestruction();
}

void TForm::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (ClearIfFreed(menu_, component, operation)) Changed(ViewChange::Menu);
}

void TForm::SetMenu(TMainMenu* menu) {
    if (menu == menu_) return;
    SetComponentReference(*this, menu_, menu);
    Changed(ViewChange::Menu);
}

void TForm::SetVisible(bool visible) {
    // The last value read wins. Showing at once would run the show event before the remaining
    // components exist.
    if (Loading()) {
        showAfterReading_ = visible;
        return;
    }
    if (visible == Visible()) return;
    if (visible) showForm();
    else hideForm();
}

// Visible is set before the show event, so a handler that calls Hide takes the real hide path and
// the check after the event sees it.
void TForm::showForm() {
    RequestView();
    TControl::SetVisible(true);
    if (handle_) ShowWindow(handle_, SW_SHOW);
    DispatchToApplication(this, [this] { Fire(onShow_, this); });
    // The show event may have hidden, closed or released the form.
    if (!Visible()) return;
    Screen()->ActivateForm(this);
    // The control named as active (by the resource, or left focused when
    // the form was hidden) is entered again; otherwise the first tab stop.
    TWinControl* wanted = activeControl_ && activeControl_->CanFocus() ? activeControl_ : nullptr;
    // FocusControl returns at once for the control already active. Clearing the member first makes
    // the enter event run again, and no exit event runs for a control that was not left.
    activeControl_ = nullptr;
    DispatchToApplication(this, [this, wanted] {
        if (wanted) FocusControl(wanted);
        else SelectNext(nullptr, true, true);
    });
}

// Leaves activeControl_ as it is, which lets showForm return the focus to the same control later.
void TForm::hideForm() {
    TControl::SetVisible(false);
    if (handle_) ShowWindow(handle_, SW_HIDE);
    DispatchToApplication(this, [this] { Fire(onHide_, this); });
    Screen()->FormHidden(this);
}

bool TForm::CanFocus() const {
    return Visible() && Enabled();
}

void TForm::SetFocus() {
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    Screen()->ActivateForm(this);
}

TModalResult TForm::ShowModal() {
    if (Visible() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
    // Set before Show so that a Close called from the show event sets a modal result instead of
    // taking the ordinary close path. The result is reset here too, or one left from an earlier
    // run would end the wait at once.
    modal_ = true;
    modalResult_ = mrNone;
    try {
        Show();
        // A close event may refuse (caNone); the form then waits again.
        while (modalResult_ == mrNone) {
            // False means the interaction ended without a result. The form is then cancelled
            // without asking the close events, so a close handler that keeps refusing cannot hold
            // the loop once the interaction gives up.
            if (!CurrentInteraction().WaitModal(*this)) {
                modalResult_ = mrCancel;
                break;
            }
            closeModal();
        }
    } catch (...) {
        // The flag must be cleared before the exception leaves, as a form still marked modal is
        // refused by the next ShowModal.
        modal_ = false;
        hideForm();
        throw;
    }
    modal_ = false;
    hideForm();
    return modalResult_;
}

// Unlike Close, this fires the close event even when the query refused, with the action preset to
// caNone. If the action ends as caNone, the result goes back to mrNone and the loop in ShowModal
// waits again.
void TForm::closeModal() {
    TCloseAction action = CloseQuery() ? TCloseAction::caHide : TCloseAction::caNone;
    Fire(onClose_, this, action);
    if (action == TCloseAction::caNone) modalResult_ = mrNone;
}

void TForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    Changed(ViewChange::ModalResult);
}

bool TForm::CloseQuery() {
    bool canClose = true;
    Fire(onCloseQuery_, this, canClose);
    return canClose;
}

void TForm::Close() {
    // Only the result is set here; the query and close event follow in closeModal once the wait
    // returns.
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = TCloseAction::caHide;
    Fire(onClose_, this, action);
    if (action == TCloseAction::caNone) return;
    // Tested before the action, so the main form terminates the application for caFree as well as
    // caHide.
    if (Application()->MainForm() == this) Application()->Terminate();
    else if (action == TCloseAction::caFree) Release();
    else Hide();
}

void TForm::Release() {
    Application()->ReleaseLater(this);
}

void TForm::SetActiveControl(TWinControl* control) {
    if (control == activeControl_) return;
    // When showing, the change goes through the control's SetFocus. Otherwise, or for null, the
    // pointer is just stored without exit or enter events, and showForm enters it later.
    if (!Loading() && Showing() && control) {
        control->SetFocus();
        return;
    }
    activeControl_ = control;
    Changed(ViewChange::Focus);
}

void TForm::FocusControl(TWinControl* control) {
    if (control == activeControl_) return;
    TWinControl* leaving = activeControl_;
    // exiting_ marks the control whose exit handler is running, so a nested move does not fire its
    // exit event twice. Say A has the focus, B is wanted, and A's handler focuses C: the nested
    // call skips A's exit and enters C, then the outer call sees that A is no longer active and
    // returns without entering B.
    if (leaving && leaving != exiting_) {
        exiting_ = leaving;
        try {
            leaving->DoExit();
        } catch (...) {
            exiting_ = nullptr;
            throw;
        }
        exiting_ = nullptr;
        if (activeControl_ != leaving) return;  // the handler moved the focus itself
    }
    // Stored before the enter event so that its handler already sees the new focus. A null control
    // clears the focus and enters nothing.
    activeControl_ = control;
    Changed(ViewChange::Focus);
    Screen()->FocusChanged(this);
    if (control) control->DoEnter();
}

void TForm::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
    const std::vector<TWinControl*> list = TabOrderList();
    const int count = static_cast<int>(list.size());
    if (count == 0) return;
    const int found = static_cast<int>(std::find(list.begin(), list.end(), current) - list.begin());
    // When current is not in the list, the start lies just outside it: -1 makes the first forward
    // step 0, and count makes the first backward step the last index.
    const int start = found < count ? found : (forward ? -1 : count);
    for (int step = 1; step <= count; ++step) {
        // Adding count keeps the remainder from going negative. With three controls, stepping back
        // from index 0 gives -1, then 2, the last one.
        const int index = ((start + (forward ? step : -step)) % count + count) % count;
        TWinControl* candidate = list[static_cast<std::size_t>(index)];
        if (candidate == current) return;
        if ((!checkTabStop || candidate->TabStop()) && candidate->CanFocus()) {
            candidate->SetFocus();
            return;
        }
    }
}

void TForm::ControlLeaving(TControl* control) {
    // Walks up from the focused control, so removing a panel also drops the focus of an edit
    // nested in it. The parent links must still be intact when this runs. No exit event is fired.
    for (const TControl* inside = activeControl_; inside; inside = inside->Parent()) {
        if (inside == control) {
            activeControl_ = nullptr;
            Changed(ViewChange::Focus);
            Screen()->FocusChanged(this);
            return;
        }
    }
}

// Names must match the resource text exactly. Properties listed as ignored still need their entry,
// since an unknown property makes the reading fail.
void RegisterFormClasses(ClassRegistry& registry) {
    ClassInfo& form = registry.Register<TForm, TWinControl>("TForm");
    form.Property("KeyPreview", &TForm::SetKeyPreview)
        .Reference("Menu", &TForm::SetMenu)
        .Reference("ActiveControl", &TForm::SetActiveControl)
        .Event("OnCreate", &TForm::SetOnCreate)
        .Event("OnShow", &TForm::SetOnShow)
        .Event("OnHide", &TForm::SetOnHide)
        .Event("OnClose", &TForm::SetOnClose)
        .Event("OnCloseQuery", &TForm::SetOnCloseQuery)
        .Event("OnDestroy", &TForm::SetOnDestroy)
        // Screen-resolution scaling and the designer's bookkeeping: forms
        // here are laid out in the pixels their resources give.
        .Ignored("PixelsPerInch")
        .Ignored("TextHeight")
        .Ignored("OldCreateOrder")
        .Ignored("Scaled")
        .Ignored("WindowState")
        .Ignored("FormStyle")
        .Ignored("AutoScroll")
        .Ignored("Ctl3D")
        .Ignored("ExplicitWidth")
        .Ignored("ExplicitHeight")
        .Ignored("ExplicitLeft")
        .Ignored("ExplicitTop");
    EnumProperty(form, "BorderStyle", &TForm::SetBorderStyle,
                 EnumNames<TFormBorderStyle>{{"bsNone", TFormBorderStyle::bsNone},
                                             {"bsSingle", TFormBorderStyle::bsSingle},
                                             {"bsSizeable", TFormBorderStyle::bsSizeable},
                                             {"bsDialog", TFormBorderStyle::bsDialog},
                                             {"bsToolWindow", TFormBorderStyle::bsToolWindow},
                                             {"bsSizeToolWin", TFormBorderStyle::bsSizeToolWin}});
    // Registered as a set, unlike the enumerations around it, so a resource can give several icons
    // together.
    SetProperty(form, "BorderIcons", &TForm::SetBorderIcons,
                EnumNames<TBorderIcon>{{"biSystemMenu", TBorderIcon::biSystemMenu},
                                       {"biMinimize", TBorderIcon::biMinimize},
                                       {"biMaximize", TBorderIcon::biMaximize}, {"biHelp", TBorderIcon::biHelp}});
    EnumProperty(form, "Position", &TForm::SetPosition,
                 EnumNames<TPosition>{{"poDesigned", TPosition::poDesigned}, {"poDefault", TPosition::poDefault},
                                      {"poDefaultPosOnly", TPosition::poDefaultPosOnly},
                                      {"poDefaultSizeOnly", TPosition::poDefaultSizeOnly},
                                      {"poScreenCenter", TPosition::poScreenCenter},
                                      {"poDesktopCenter", TPosition::poDesktopCenter},
                                      {"poMainFormCenter", TPosition::poMainFormCenter},
                                      {"poOwnerFormCenter", TPosition::poOwnerFormCenter}});
    registry.Register<TDataModule, TComponent>("TDataModule")
        .Event("OnCreate", &TDataModule::SetOnCreate)
        .Event("OnDestroy", &TDataModule::SetOnDestroy)
        .Ignored("OldCreateOrder")
        .Ignored("Height")
        .Ignored("Width")
        .Ignored("HorizontalOffset")
        .Ignored("VerticalOffset")
        .Ignored("PixelsPerInch");
    registry.Register<TApplicationEvents, TComponent>("TApplicationEvents");
}
