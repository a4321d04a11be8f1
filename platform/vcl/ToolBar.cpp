/*
 * Implements a tool bar that sizes its buttons and the buttons' click and drop-down behaviour. The
 * bar keeps no button list of its own; ButtonCount and Buttons pick the buttons out of its child
 * controls on each call. New button sizes flow through AlignControls, and a replaced or freed
 * image list flows through imagesChanged to the buttons.
 */
#include "platform/vcl/ToolBar.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ClassRegistration.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Menus.h"

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 150, 29);
    SetAlign(TAlign::alTop);
}

void TToolBar::SetButtonWidth(int width) {
    buttonWidth_ = width;
    AlignControls();
}

void TToolBar::SetButtonHeight(int height) {
    buttonHeight_ = height;
    AlignControls();
}

void TToolBar::SetImages(TImageList* images) {
    if (images == images_) return;
    // Pairs with ClearIfFreed in Notification, which resets images_ when the list is freed before
    // the tool bar.
    SetComponentReference(*this, images_, images);
    imagesChanged();
}

void TToolBar::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    // The buttons are told to redraw only if the freed component was this bar's image list.
    if (ClearIfFreed(images_, component, operation)) imagesChanged();
}

void TToolBar::imagesChanged() {
    for (int i = 0; i < ButtonCount(); ++i) Buttons(i)->Changed(ViewChange::Glyph);
}

int TToolBar::ButtonCount() const {
    int count = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (dynamic_cast<TToolButton*>(Controls(i))) ++count;
    return count;
}

TToolButton* TToolBar::Buttons(int index) const {
    for (int i = 0, seen = 0; i < ControlCount(); ++i) {
        auto* button = dynamic_cast<TToolButton*>(Controls(i));
        // seen advances only for buttons, because && skips the right side for other controls. With
        // a button, a label and a button as children, index 1 gives the second button. A negative
        // index matches nothing and ends in the exception.
        if (button && seen++ == index) return button;
    }
    throw EListError("Button index out of bounds (" + IntToStr(index) + ")");
}

void TToolBar::AlignControls() {
    // While a resource is loading, sizes and styles arrive one by one, so the setters store their
    // values and no button is resized yet.
    if (Loading()) return;
    for (int i = 0; i < ButtonCount(); ++i) {
        TToolButton* button = Buttons(i);
        const bool separator = button->Style() == TToolButtonStyle::tbsSeparator ||
                               button->Style() == TToolButtonStyle::tbsDivider;
        // Separators and dividers keep their own width, and a drop-down button gets extra room for
        // its arrow. With a button width of 30, a separator 8 wide stays 8 and a plain button
        // becomes 30. All take the common height, and Left and Top are passed back unchanged.
        const int width = separator ? button->Width()
                          : button->Style() == TToolButtonStyle::tbsDropDown
                              ? buttonWidth_ + TToolButton::kDropDownArrowWidth
                              : buttonWidth_;
        button->SetBounds(button->Left(), button->Top(), width, buttonHeight_);
    }
}

TToolButton::TToolButton(TComponent* owner) : TControl(owner) {
    SetBounds(0, 0, 23, 22);
}

void TToolButton::SetDropdownMenu(TPopupMenu* menu) {
    SetComponentReference(*this, dropdownMenu_, menu);
}

void TToolButton::Notification(TComponent* component, TOperation operation) {
    TControl::Notification(component, operation);
    ClearIfFreed(dropdownMenu_, component, operation);
}

void TToolButton::DropDown() {
    // The menu opens at the button's lower left corner: a button at Left 46 and Top 0 with height
    // 22 gives 46, 22. Without a menu nothing happens.
    if (dropdownMenu_) dropdownMenu_->Popup(Left(), Top() + Height(), this);
}

void TToolButton::Click() {
    // The state flips before the inherited click, so code run by that click reads the new state.
    if (style_ == TToolButtonStyle::tbsCheck) down_ = !down_;
    TControl::Click();
}

void RegisterToolBarClasses(ClassRegistry& registry) {
    registry.Register<TToolBar, TWinControl>("TToolBar")
        .Property("ButtonWidth", &TToolBar::SetButtonWidth)
        .Property("ButtonHeight", &TToolBar::SetButtonHeight)
        .Reference("Images", &TToolBar::SetImages)
        .Property("Flat", &TToolBar::SetFlat)
        .Property("ShowCaptions", &TToolBar::SetShowCaptions)
        // Drawing details of the original's tool bars with no effect here.
        .Ignored("EdgeBorders")
        .Ignored("EdgeInner")
        .Ignored("EdgeOuter")
        .Ignored("Transparent")
        .Ignored("AutoSize")
        .Ignored("Wrapable");
    ClassInfo& button = registry.Register<TToolButton, TControl>("TToolButton");
    button.Reference("DropdownMenu", &TToolButton::SetDropdownMenu)
        .Property("ImageIndex", &TToolButton::SetImageIndex)
        .Property("Down", &TToolButton::SetDown)
        .Ignored("Grouped")
        .Ignored("Wrap");
    // A resource may name just these five styles; EnumValue rejects others with an error.
    EnumProperty(button, "Style", &TToolButton::SetStyle,
                 EnumNames<TToolButtonStyle>{{"tbsButton", TToolButtonStyle::tbsButton},
                                             {"tbsCheck", TToolButtonStyle::tbsCheck},
                                             {"tbsDropDown", TToolButtonStyle::tbsDropDown},
                                             {"tbsSeparator", TToolButtonStyle::tbsSeparator},
                                             {"tbsDivider", TToolButtonStyle::tbsDivider}});
}
