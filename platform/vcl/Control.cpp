/*
 * Implements what visual controls share: their place in a parent tree, bounds, inherited looks,
 * events and a view. The property setters mostly compare, store, then report through Changed,
 * which does nothing without a view. Font, colour and hint display flow down the tree through
 * InheritFromParent and ParentValuesChanged, while changes of bounds, alignment or visibility go
 * up as requests for the parent to lay out its children. The last part registers the names under
 * which resources set these properties, together with the other control classes.
 */
#include "platform/vcl/Control.h"

#include <typeindex>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/ClassRegistration.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/WinControl.h"

TControl::TControl(TComponent* owner) : TComponent(owner) {
    // Runs on font changes from outside and from InheritFromParent alike. inheritingFont_ tells
    // them apart: a font set directly stops following the parent, a font copied from the parent
    // keeps following it.
    font_.SetOnChange([this] {
        if (!inheritingFont_) parentFont_ = false;
        Changed(ViewChange::Font);
        ParentValuesChanged();
    });
    // Passing the current bounds back through SetBounds clamps them to the new limits; if they
    // already fit, nothing is reported.
    constraints_.SetOnChange([this] { SetBounds(left_, top_, width_, height_); });
}

// A virtual call in a destructor reaches TControl's own version at most, so overrides in derived
// classes do not run from here. The test skips the work when destruction has been announced
// already.
TControl::~TControl() {
    if (!Destroying()) BeforeDestruction();
}

// The view goes first, so the parent change that follows is not reported to a view being
// dismissed. Leaving the parent then takes the control off its list before the object ends.
void TControl::BeforeDestruction() {
    releaseView();
    SetParent(nullptr);
    TComponent::BeforeDestruction();
}

void TControl::AttachView(std::unique_ptr<ControlView> view) {
    releaseView();
    view_ = std::move(view);
}

// Works from the top down by recursion: a button on a panel on a form asks the panel, which asks
// the form, and the form creates its view first. Each level then checks view_ again, as it may
// have been filled meanwhile. A control without a parent gets a view only if it is a form.
void TControl::RequestView() {
    ViewFactory* factory = CurrentViewFactory();
    if (view_ || !factory || Destroying()) return;
    if (parent_) {
        parent_->RequestView();
        // The parent's view asked for its children's; a parent without
        // a view (on no form, or shown by nothing) has children without.
        if (view_ || !parent_->view_) return;
    } else if (!dynamic_cast<TForm*>(this)) {
        return;
    }
    view_ = factory->CreateView(*this);
    // view_ is already set here, so a child that requests its view from within ViewCreated finds
    // its parent's view in place.
    if (view_) ViewCreated();
}

// Empties view_ before telling the view, so a property change made during ControlDestroyed is not
// sent back to it. The local pointer keeps the view alive until that call returns.
void TControl::releaseView() {
    if (!view_) return;
    const std::unique_ptr<ControlView> view = std::move(view_);
    view->ControlDestroyed(*this);
}

void TControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (ClearIfFreed(popupMenu_, component, operation)) Changed(ViewChange::PopupMenu);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    // Starts at the new parent itself and climbs, which catches both a control put into itself and
    // one put into its own descendant. The check precedes every change, so a refused move leaves
    // the old parent intact.
    for (const TControl* above = parent; above; above = above->parent_)
        if (above == this) throw EInvalidOperation("A control cannot be its own parent");
    if (parent_) parent_->removeControl(this);
    parent_ = parent;
    if (parent_) {
        parent_->insertControl(this);
        // Inheriting comes before the view request, so a newly created view starts from the values
        // taken over from the parent.
        InheritFromParent();
        RequestView();
    }
    Changed(ViewChange::Parent);
}

// A parent that is not a windowed control is ignored, and so is null: the present parent stays.
void TControl::SetParentComponent(TComponent* parent) {
    if (auto* windowed = dynamic_cast<TWinControl*>(parent)) SetParent(windowed);
}

TComponent* TControl::GetParentComponent() const {
    return parent_;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Clamping comes before the comparison: if a width of 150 is clamped to 100 and the control is
    // 100 wide already, nothing changes and nobody is told.
    width = constraints_.ClampWidth(width);
    height = constraints_.ClampHeight(height);
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed(ViewChange::Bounds);
    // Children are laid out again only for a new size; a mere move leaves their place within this
    // control as it was.
    if (resized)
        if (auto* windowed = dynamic_cast<TWinControl*>(this)) windowed->AlignControls();
    RequestParentLayout();
}

void TControl::RequestParentLayout() {
    if (parent_ && align_ != TAlign::alNone) parent_->AlignControls();
}

void TControl::SetAlign(TAlign align) {
    if (align == align_) return;
    const bool wasAligned = align_ != TAlign::alNone;
    align_ = align;
    Changed(ViewChange::Align);
    // Calls the parent directly because RequestParentLayout skips a control whose alignment is
    // alNone, and one just set to alNone has given up space that its siblings may take.
    if (parent_ && (wasAligned || align_ != TAlign::alNone)) parent_->AlignControls();
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    Changed(ViewChange::Visible);
    RequestParentLayout();
}

// The climb ends at the nearest form, whose own visibility is tested first; parents beyond an
// embedded form do not count. A chain that reaches no form is not showing.
bool TControl::Showing() const {
    for (const TControl* control = this; control; control = control->parent_) {
        if (!control->visible_) return false;
        if (dynamic_cast<const TForm*>(control)) return true;
    }
    return false;
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Changed(ViewChange::Enabled);
}

void TControl::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    Changed(ViewChange::Text);
}

void TControl::SetColor(TColor color) {
    // Cleared before the comparison, so setting the colour the control already has still detaches
    // it from the parent's colour.
    parentColor_ = false;
    if (color == color_) return;
    color_ = color;
    Changed(ViewChange::Color);
    ParentValuesChanged();
}

// Turning the flag on takes the parent's colour at once; turning it off keeps the current colour.
void TControl::SetParentColor(bool parentColor) {
    parentColor_ = parentColor;
    InheritFromParent();
}

void TControl::SetParentFont(bool parentFont) {
    parentFont_ = parentFont;
    InheritFromParent();
}

void TControl::SetHint(const std::string& hint) {
    if (hint == hint_) return;
    hint_ = hint;
    Changed(ViewChange::Hint);
}

void TControl::SetShowHint(bool showHint) {
    // As with the colour, even an unchanged value ends the following of the parent.
    parentShowHint_ = false;
    if (showHint == showHint_) return;
    showHint_ = showHint;
    Changed(ViewChange::Hint);
    ParentValuesChanged();
}

void TControl::SetParentShowHint(bool parentShowHint) {
    parentShowHint_ = parentShowHint;
    InheritFromParent();
}

// Colour and hint display are written to the fields directly, because SetColor and SetShowHint
// would clear the very flags that asked for them. The comparisons stop the spread where a value
// already matches. Without a parent the control keeps what it has.
void TControl::InheritFromParent() {
    if (!parent_) return;
    if (parentFont_) {
        // Marks the copy for the font's change handler, which would otherwise clear parentFont_
        // and end the inheritance after its first use.
        inheritingFont_ = true;
        font_.Assign(parent_->font_);
        inheritingFont_ = false;
    }
    if (parentColor_ && color_ != parent_->color_) {
        color_ = parent_->color_;
        Changed(ViewChange::Color);
        ParentValuesChanged();
    }
    if (parentShowHint_ && showHint_ != parent_->showHint_) {
        showHint_ = parent_->showHint_;
        Changed(ViewChange::Hint);
        ParentValuesChanged();
    }
}

void TControl::SetCursor(TCursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    Changed(ViewChange::Cursor);
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    if (menu == popupMenu_) return;
    // The menu is not owned. Registering for its free notification lets Notification clear
    // popupMenu_ when the menu is destroyed first.
    SetComponentReference(*this, popupMenu_, menu);
    Changed(ViewChange::PopupMenu);
}

void TControl::Click() {
    Fire(onClick_, this);
}

void TControl::DblClick() {
    Fire(onDblClick_, this);
}

void TControl::MouseEnter() {
    Fire(onMouseEnter_, this);
}

void TControl::MouseLeave() {
    Fire(onMouseLeave_, this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    Fire(onMouseDown_, this, button, shift, x, y);
}

// Without a view this does nothing, so setters may call it at any time, even during destruction
// once the view is released.
void TControl::Changed(ViewChange change) {
    if (view_) view_->PropertyChanged(*this, change);
}

TForm* GetParentForm(const TControl* control) {
    // The nearest form: a form the host embeds in its own keeps its focus
    // and key preview.
    for (; control; control = control->Parent())
        if (auto* form = dynamic_cast<const TForm*>(control)) return const_cast<TForm*>(form);
    return nullptr;
}

namespace {

// Must stay above the registration at the end of this source: statics of one source are
// initialised in order of definition, and registrations run before main.
const EnumNames<TAlign> kAlignNames{
    {"alNone", TAlign::alNone}, {"alTop", TAlign::alTop}, {"alBottom", TAlign::alBottom},
    {"alLeft", TAlign::alLeft}, {"alRight", TAlign::alRight}, {"alClient", TAlign::alClient},
};

void registerComponent(ClassRegistry& registry) {
    // Every component class derives its lookup from TComponent; the part
    // that runs first registers it.
    if (registry.Find(std::type_index(typeid(TComponent)))) return;
    registry.Register<TComponent>("TComponent")
        .Property("Tag", &TComponent::SetTag)
        // The place of a non-visual component on the designer's form.
        .Ignored("Left")
        .Ignored("Top")
        .Ignored("DesignSize");
}

void registerGraphics(ClassRegistry& registry) {
    ClassInfo& font = registry.Register<TFont>("TFont");
    font.Property("Name", &TFont::SetName).Property("Height", &TFont::SetHeight).Property("Size", &TFont::SetSize)
        // The character set and pitch pick a Windows font; the name is enough here.
        .Ignored("Charset")
        .Ignored("Pitch");
    // TColor is an alias of a plain integer type, so its C++ type alone cannot mark the property
    // as a colour; the helper does.
    ColorProperty(font, "Color", &TFont::SetColor);
    SetProperty(font, "Style", &TFont::SetStyle,
                EnumNames<TFontStyle>{{"fsBold", TFontStyle::fsBold}, {"fsItalic", TFontStyle::fsItalic},
                                      {"fsUnderline", TFontStyle::fsUnderline},
                                      {"fsStrikeOut", TFontStyle::fsStrikeOut}});
    registry.Register<TSizeConstraints>("TSizeConstraints")
        .Property("MaxHeight", &TSizeConstraints::SetMaxHeight)
        .Property("MaxWidth", &TSizeConstraints::SetMaxWidth)
        .Property("MinHeight", &TSizeConstraints::SetMinHeight)
        .Property("MinWidth", &TSizeConstraints::SetMinWidth);
    registry.Register<TBitmap>("TBitmap")
        .Custom("Data",
                [](TPersistent& object, const ResourceValue& value, const ResourceContext&) {
                    // Built from the range of bytes rather than a C string, so zero bytes inside
                    // the image data are kept.
                    static_cast<TBitmap&>(object).LoadFromResourceData(
                        std::string(value.bytes.begin(), value.bytes.end()));
                },
                {PropertyShape::Kind::Binary})
        // Our form resources may name an embedded image instead of carrying its bytes.
        .Property("ResourceName", &TBitmap::LoadFromResourceName);
}

}  // namespace

void RegisterControlClasses(ClassRegistry& registry) {
    registerComponent(registry);
    registerGraphics(registry);
    ClassInfo& control = registry.Register<TControl, TComponent>("TControl");
    // ClientWidth and ClientHeight end in the same fields as Width and Height, so when both are
    // given, the one applied later wins.
    control.Property("Left", &TControl::SetLeft)
        .Property("Top", &TControl::SetTop)
        .Property("Width", &TControl::SetWidth)
        .Property("Height", &TControl::SetHeight)
        .Property("ClientWidth", &TControl::SetClientWidth)
        .Property("ClientHeight", &TControl::SetClientHeight)
        .Property("Visible", &TControl::SetVisible)
        .Property("Enabled", &TControl::SetEnabled)
        .Property("Caption", &TControl::SetCaption)
        .Property("ParentColor", &TControl::SetParentColor)
        .Property("ParentFont", &TControl::SetParentFont)
        .Property("Hint", &TControl::SetHint)
        .Property("ShowHint", &TControl::SetShowHint)
        .Property("ParentShowHint", &TControl::SetParentShowHint)
        .Reference("PopupMenu", &TControl::SetPopupMenu)
        .SubObject("Font", &TControl::Font)
        .SubObject("Constraints", &TControl::Constraints)
        .Event("OnClick", &TControl::SetOnClick)
        .Event("OnDblClick", &TControl::SetOnDblClick)
        .Event("OnMouseEnter", &TControl::SetOnMouseEnter)
        .Event("OnMouseLeave", &TControl::SetOnMouseLeave)
        .Event("OnMouseDown", &TControl::SetOnMouseDown)
        // Anchors keep a control's distance to its parent's edges while the
        // parent is resized by hand, which headless forms never are; the
        // designer's size, bidirectional mode, docking and help keyword
        // have no effect here either.
        .Ignored("Anchors")
        .Ignored("DesignSize")
        .Ignored("BiDiMode")
        .Ignored("ParentBiDiMode")
        .Ignored("DragCursor")
        .Ignored("DragKind")
        .Ignored("DragMode")
        .Ignored("HelpContext")
        .Ignored("HelpKeyword")
        .Ignored("HelpType");
    EnumProperty(control, "Align", &TControl::SetAlign, kAlignNames);
    ColorProperty(control, "Color", &TControl::SetColor);
    CursorProperty(control, "Cursor", &TControl::SetCursor);

    registry.Register<TWinControl, TControl>("TWinControl")
        .Property("TabStop", &TWinControl::SetTabStop)
        .Property("TabOrder", &TWinControl::SetTabOrder)
        .Event("OnEnter", &TWinControl::SetOnEnter)
        .Event("OnExit", &TWinControl::SetOnExit)
        .Event("OnKeyPress", &TWinControl::SetOnKeyPress)
        .Event("OnKeyDown", &TWinControl::SetOnKeyDown)
        .Ignored("DoubleBuffered")
        .Ignored("ParentDoubleBuffered")
        .Ignored("ImeMode");
}

// RegisterControlClasses comes first, so TComponent, TControl and TWinControl are known before the
// other sources add their classes. A new source of classes needs its call in this list.
VORLIX_REGISTER_CLASSES(Vcl) {
    RegisterControlClasses(registry);
    RegisterFormClasses(registry);
    RegisterLabelClasses(registry);
    RegisterEditClasses(registry);
    RegisterButtonClasses(registry);
    RegisterPanelClasses(registry);
    RegisterScrollBoxClasses(registry);
    RegisterGridPanelClasses(registry);
    RegisterImageClasses(registry);
    RegisterMenuClasses(registry);
    RegisterToolBarClasses(registry);
    RegisterStatusBarClasses(registry);
    RegisterDialogClasses(registry);
}
