#pragma once

#include <memory>
#include <string>

#include "platform/rtl/Component.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/ControlView.h"
#include "platform/vcl/Cursors.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/SizeConstraints.h"

class TWinControl;
class TForm;
class TPopupMenu;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// A visual component: a place in its parent, a size, visibility, enablement,
// colour, font, hint and cursor, and the mouse events. Colour, font and
// hint display follow the parent's while the matching Parent* flag is set;
// setting the property itself clears the flag.
//
// The client area is the whole control: headless controls have no frame.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    // Sizes are kept within Constraints.
    void SetBounds(int left, int top, int width, int height);
    int ClientWidth() const { return width_; }
    int ClientHeight() const { return height_; }
    void SetClientWidth(int width) { SetWidth(width); }
    void SetClientHeight(int height) { SetHeight(height); }
    TSizeConstraints& Constraints() { return constraints_; }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and so is every parent up to a visible form.
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    // The caption of labels, buttons, panels and forms; the text of edits.
    const std::string& Caption() const { return text_; }
    void SetCaption(const std::string& caption) { SetText(caption); }
    const std::string& Text() const { return text_; }
    virtual void SetText(const std::string& text);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool showHint);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool parentShowHint);

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu);

    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    void SetOnDblClick(TNotifyEvent handler) { onDblClick_ = std::move(handler); }
    void SetOnMouseEnter(TNotifyEvent handler) { onMouseEnter_ = std::move(handler); }
    void SetOnMouseLeave(TNotifyEvent handler) { onMouseLeave_ = std::move(handler); }
    void SetOnMouseDown(TMouseEvent handler) { onMouseDown_ = std::move(handler); }
    const TNotifyEvent& OnClick() const { return onClick_; }

    // What the mouse does to the control; each runs the matching event. They
    // raise what the handlers raise (see UserInput.h for dispatch to the
    // application's exception handling).
    virtual void Click();
    virtual void DblClick();
    void MouseEnter();
    void MouseLeave();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);

    // The control's view, told of property changes; null when headless.
    // The control owns it (see ControlView.h).
    void AttachView(std::unique_ptr<ControlView> view);
    ControlView* View() const { return view_.get(); }
    // Asks the backend's factory for the view, the parent's first, when
    // there is a backend and the control has none yet; a windowed control
    // then asks for its children's.
    void RequestView();

    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;
    bool HasParent() const override { return true; }

    // Takes over colour, font and hint display from the parent where the
    // Parent* flags ask for it; called when the parent or its values change.
    void InheritFromParent();

protected:
    void BeforeDestruction() override;
    void Notification(TComponent* component, TOperation operation) override;
    // Tells the view, if any, that a property changed.
    void Changed(ViewChange change);
    // Sets a property's field and tells the view when the value differs.
    template <class V, class W>
    void UpdateProperty(V& field, W&& value, ViewChange change) {
        if (ChangeValue(field, std::forward<W>(value))) Changed(change);
    }
    // Inherited values changed here; windowed controls pass them on.
    virtual void ParentValuesChanged() {}
    // The control has just got its view.
    virtual void ViewCreated() {}
    // Bounds or visibility changed in a way the parent's layout depends on.
    void RequestParentLayout();

private:
    friend class TWinControl;
    void releaseView();

    TWinControl* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TSizeConstraints constraints_;
    TAlign align_ = TAlign::alNone;
    bool visible_ = true;
    bool enabled_ = true;
    std::string text_;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    TFont font_;
    bool parentFont_ = true;
    bool inheritingFont_ = false;
    std::string hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TCursor cursor_ = crDefault;
    TPopupMenu* popupMenu_ = nullptr;
    std::unique_ptr<ControlView> view_;
    TNotifyEvent onClick_;
    TNotifyEvent onDblClick_;
    TNotifyEvent onMouseEnter_;
    TNotifyEvent onMouseLeave_;
    TMouseEvent onMouseDown_;
};

// The nearest form that holds the control (the control itself when it is a
// form), or null.
TForm* GetParentForm(const TControl* control);
