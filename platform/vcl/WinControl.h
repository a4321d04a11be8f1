#pragma once

#include <cstdint>
#include <vector>

#include "platform/vcl/Control.h"

// A control that holds controls and can take the keyboard focus. Children
// are kept in child order (the order they were given this parent); the
// windowed ones also in tab order, which `TabOrder` sets (0 first).
//
// The focus itself is the form's: SetFocus asks the control's form to move
// it, which runs the exit event of the control left and the enter event of
// the control entered (see TForm::FocusControl).
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const;
    // The windowed children in tab order.
    const std::vector<TWinControl*>& TabList() const { return tabList_; }
    // Every windowed control inside, depth first, each followed by its own
    // children, in tab order: the order Tab walks.
    std::vector<TWinControl*> TabOrderList() const;

    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { UpdateProperty(tabStop_, tabStop, ViewChange::TabOrder); }
    int TabOrder() const;
    // Moves the control to that place among its siblings (clamped); while a
    // resource is read the places are kept and applied at its end.
    void SetTabOrder(int order);

    // The control and every parent up to its form are visible and enabled.
    virtual bool CanFocus() const;
    bool Focused() const;
    // Raises EInvalidOperation when the control cannot take the focus.
    virtual void SetFocus();

    void SetOnEnter(TNotifyEvent handler) { onEnter_ = std::move(handler); }
    void SetOnExit(TNotifyEvent handler) { onExit_ = std::move(handler); }
    void SetOnKeyPress(TKeyPressEvent handler) { onKeyPress_ = std::move(handler); }
    void SetOnKeyDown(TKeyEvent handler) { onKeyDown_ = std::move(handler); }

    // Run by the form as the focus moves; controls that act on entering or
    // leaving (data-aware edits) extend them.
    virtual void DoEnter();
    virtual void DoExit();

    // A key typed while this control has the focus: the form sees it first
    // when its KeyPreview is set, then this control's handler; a key that
    // survives both gets the control's own treatment (an edit inserts it;
    // Tab moves to the next tab stop).
    void KeyPress(char32_t key);
    // A key pressed, in the same order, then the control's own treatment;
    // returns the key as they left it (0: handled).
    std::uint16_t KeyDown(std::uint16_t key, TShiftState shift);

    // Places the aligned children, in the order top, bottom, left, right,
    // client, in the area the earlier ones left.
    virtual void AlignControls();
    void Loaded() override;

protected:
    void BeforeDestruction() override;
    void ParentValuesChanged() override;
    void ViewCreated() override;
    // What the control does with a typed key no handler cancelled.
    virtual void KeyPressed(char32_t key);
    // What the control does with a pressed key no handler cancelled; true
    // when it used the key, so the form's own treatment (Tab, Enter, Esc)
    // does not follow.
    virtual bool KeyDownUnhandled(std::uint16_t key, TShiftState shift);
    const TKeyPressEvent& OnKeyPress() const { return onKeyPress_; }
    const TKeyEvent& OnKeyDown() const { return onKeyDown_; }

private:
    friend class TControl;
    void insertControl(TControl* control);
    void removeControl(TControl* control);
    void applyLoadedTabOrders();

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    bool tabStop_ = false;
    int loadedTabOrder_ = -1;
    bool aligning_ = false;
    TNotifyEvent onEnter_;
    TNotifyEvent onExit_;
    TKeyPressEvent onKeyPress_;
    TKeyEvent onKeyDown_;
};
