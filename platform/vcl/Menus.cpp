#include "platform/vcl/Menus.h"

#include <algorithm>
#include <array>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ClassRegistration.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Keys.h"

namespace {

struct KeyName {
    std::uint16_t key;
    const char* name;
};

// Order matters for a key listed twice: keyName takes the first entry, so VK_DELETE is written
// "Del", while keyOf accepts both "Del" and "Delete".
constexpr std::array<KeyName, 19> kKeyNames{{
    {VK_BACK, "BkSp"}, {VK_TAB, "Tab"}, {VK_ESCAPE, "Esc"}, {VK_RETURN, "Enter"}, {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"}, {VK_END, "End"}, {VK_HOME, "Home"}, {VK_LEFT, "Left"},
    {VK_UP, "Up"}, {VK_RIGHT, "Right"}, {VK_DOWN, "Down"}, {VK_INSERT, "Ins"}, {VK_DELETE, "Del"},
    {VK_SHIFT, "Shift"}, {VK_CONTROL, "Ctrl"}, {VK_MENU, "Alt"}, {VK_DELETE, "Delete"},
}};

// This order is also the order in which ShortCutToText writes the modifiers.
constexpr std::array<std::pair<TShortCut, const char*>, 3> kModifiers{{
    {scShift, "Shift+"}, {scCtrl, "Ctrl+"}, {scAlt, "Alt+"},
}};

// Gives an empty string for a key without a name, which ShortCutToText passes on as its own
// result.
std::string keyName(std::uint16_t key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
    if (key >= VK_F1 && key <= VK_F12) return "F" + IntToStr(key - VK_F1 + 1);
    for (const KeyName& named : kKeyNames)
        if (named.key == key) return named.name;
    return {};
}

// Returns 0 when the name fits no key. Single letters and digits are tried first, so "f" is the
// letter F, and "F5" gives 0x70 + 5 - 1 = 0x74. A number outside 1 to 12, as in "F13", falls
// through to the table and finds nothing there.
std::uint16_t keyOf(std::string_view name) {
    if (name.size() == 1) {
        const char c = UpperCase(name)[0];
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<std::uint16_t>(c);
    }
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        std::int32_t number = 0;
        if (TryStrToInt(name.substr(1), number) && number >= 1 && number <= 12)
            return static_cast<std::uint16_t>(VK_F1 + number - 1);
    }
    for (const KeyName& named : kKeyNames)
        if (SameText(named.name, name)) return named.key;
    return 0;
}

// Lets Find match "&Open" with "Open", wherever the accelerator mark stands.
std::string withoutAccelerator(std::string_view caption) {
    std::string text(caption);
    std::erase(text, '&');
    return text;
}

}  // namespace

TShortCut ShortCut(std::uint16_t key, TShiftState shift) {
    // A larger code would run into the bits above the low byte, where the modifiers are kept.
    if (key > 0xFF) return scNone;
    TShortCut result = key;
    if (shift & ssShift) result |= scShift;
    if (shift & ssCtrl) result |= scCtrl;
    if (shift & ssAlt) result |= scAlt;
    return result;
}

TShortCut TextToShortCut(std::string_view text) {
    TShortCut modifiers = scNone;
    // Passes are repeated until one finds no prefix, so modifiers may come in any order.
    // "Ctrl+Shift+A" loses "Ctrl+" in the first pass, leaving "Shift+A"; the second pass takes
    // "Shift+", and the third finds nothing and ends the loop with "A".
    for (bool found = true; found;) {
        found = false;
        for (const auto& [flag, prefix] : kModifiers) {
            const std::string_view name(prefix);
            // The text must be longer than the prefix, so a bare "Ctrl+" is not consumed; it then
            // names no key and the result is scNone.
            if (text.size() > name.size() && SameText(text.substr(0, name.size()), name)) {
                modifiers |= flag;
                text.remove_prefix(name.size());
                found = true;
            }
        }
    }
    const std::uint16_t key = keyOf(text);
    // Modifiers without a known key are dropped altogether.
    return key == 0 ? scNone : static_cast<TShortCut>(modifiers | key);
}

std::string ShortCutToText(TShortCut shortCut) {
    // The mask removes the modifiers. Text read as "ctrl+shift+a" comes back as "Shift+Ctrl+A",
    // since case and order are normalised.
    const std::string name = keyName(shortCut & 0xFF);
    if (name.empty()) return {};
    std::string text;
    for (const auto& [flag, prefix] : kModifiers)
        if (shortCut & flag) text += prefix;
    return text + name;
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {
    bitmap_.SetOnChange([this] { changed(ViewChange::Glyph); });
}

TMenuItem::~TMenuItem() {
    if (!Destroying()) BeforeDestruction();
}

void TMenuItem::BeforeDestruction() {
    releaseView();
    if (parent_) parent_->Remove(this);
    while (!items_.empty()) items_.back()->Free();
    TComponent::BeforeDestruction();
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count()) throw EMenuError("Menu index out of range (" + IntToStr(index) + ")");
    return items_[static_cast<std::size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    const auto found = std::find(items_.begin(), items_.end(), item);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

// Gives -1 for an item without a parent, such as a menu's root.
int TMenuItem::MenuIndex() const {
    return parent_ ? parent_->IndexOf(this) : -1;
}

void TMenuItem::Add(TMenuItem* item) {
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item) throw EMenuError("Cannot insert a null menu item");
    if (item->parent_ == this) throw EMenuError("Menu item inserted twice");
    if (index < 0 || index > Count()) throw EMenuError("Menu index out of range (" + IntToStr(index) + ")");
    for (const TMenuItem* above = this; above; above = above->parent_)
        if (above == item) throw EMenuError("A menu item cannot hold itself");
    if (item->parent_) item->parent_->Remove(item);
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    changed(ViewChange::Items);
    item->RequestView();
}

void TMenuItem::Delete(int index) {
    TMenuItem* item = Items(index);
    items_.erase(items_.begin() + index);
    item->parent_ = nullptr;
    changed(ViewChange::Items);
}

void TMenuItem::Remove(TMenuItem* item) {
    const int index = IndexOf(item);
    if (index < 0) throw EMenuError("Menu item not found");
    Delete(index);
}

// Unlike Delete, this frees the children; each takes itself off the list while being destroyed.
void TMenuItem::Clear() {
    while (!items_.empty()) items_.back()->Free();
}

// Searches the direct children only, not their submenus, and returns the first match or null.
TMenuItem* TMenuItem::Find(std::string_view caption) const {
    const std::string wanted = withoutAccelerator(caption);
    for (TMenuItem* item : items_)
        if (SameText(withoutAccelerator(item->caption_), wanted)) return item;
    return nullptr;
}

void TMenuItem::Click() {
    if (!enabled_) return;
    // A handler may rebuild the menu and free this item while it runs, so it runs from a copy.
    const TNotifyEvent handler = onClick_;
    Fire(handler, this);
}

void TMenuItem::AttachView(std::unique_ptr<MenuItemView> view) {
    releaseView();
    view_ = std::move(view);
}

void TMenuItem::RequestView() {
    ViewFactory* factory = CurrentViewFactory();
    if (view_ || !factory || Destroying()) return;
    if (parent_) {
        parent_->RequestView();
        // The parent's view asked for its sub-items'; a parent without a
        // view (in no menu) has sub-items without.
        if (view_ || !parent_->view_) return;
    } else if (!IsMenuRoot()) {
        return;
    }
    view_ = factory->CreateView(*this);
    if (view_)
        for (TMenuItem* item : items_) item->RequestView();
}

void TMenuItem::changed(ViewChange change) {
    if (view_) view_->ItemChanged(*this, change);
}

void TMenuItem::releaseView() {
    if (!view_) return;
    const std::unique_ptr<MenuItemView> view = std::move(view_);
    view->ItemDestroyed(*this);
}

void TMenuItem::SetParentComponent(TComponent* parent) {
    if (auto* item = dynamic_cast<TMenuItem*>(parent)) item->Add(this);
    else if (auto* menu = dynamic_cast<TMenu*>(parent)) menu->Items()->Add(this);
}

bool TMenuItem::IsMenuRoot() const {
    auto* menu = dynamic_cast<const TMenu*>(Owner());
    return menu && menu->Items() == this;
}

// Reports the menu itself for a top-level item, hiding the root. This mirrors SetParentComponent,
// which sends an item given a menu as parent to that menu's root.
TComponent* TMenuItem::GetParentComponent() const {
    if (!parent_) return nullptr;
    auto* menu = dynamic_cast<TMenu*>(parent_->Owner());
    return menu && menu->Items() == parent_ ? static_cast<TComponent*>(menu) : parent_;
}

// The root is owned by the menu; GetParentComponent relies on this to recognise it.
TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(this)) {}

void TMenu::SetImages(TImageList* images) {
    SetComponentReference(*this, images_, images);
}

void TMenu::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    ClearIfFreed(images_, component, operation);
    // The root is a component too, so its pointer is cleared if it is freed before the menu.
    ClearIfFreed(items_, component, operation);
}

TMenuItem* TMenu::FindShortCut(TShortCut shortCut) const {
    // Depth-first search with its own stack. Children are pushed last to first, so they are popped
    // in menu order: with A holding A1 and A2, followed by B, the visit goes A, A1, A2, B. Enabled
    // and visible states are not considered.
    std::vector<TMenuItem*> pending{items_};
    while (!pending.empty()) {
        TMenuItem* item = pending.back();
        pending.pop_back();
        if (item != items_ && item->ShortCut() == shortCut) return item;
        for (int i = item->Count() - 1; i >= 0; --i) pending.push_back(item->Items(i));
    }
    return nullptr;
}

void TPopupMenu::Popup(int, int, TComponent* component) {
    // Set before the event fires, so the handler can already ask which component the menu was
    // opened for. The coordinates are not used.
    SetComponentReference(*this, popupComponent_, component);
    Fire(onPopup_, this);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
    TMenu::Notification(component, operation);
    ClearIfFreed(popupComponent_, component, operation);
}

void RegisterMenuClasses(ClassRegistry& registry) {
    registry.Register<TMenuItem, TComponent>("TMenuItem")
        .Property("Caption", &TMenuItem::SetCaption)
        .Custom("ShortCut",
                [](TPersistent& object, const ResourceValue& value, const ResourceContext&) {
                    static_cast<TMenuItem&>(object).SetShortCut(static_cast<TShortCut>(value.AsInteger()));
                },
                {PropertyShape::Kind::Integer})
        .Property("Visible", &TMenuItem::SetVisible)
        .Property("Enabled", &TMenuItem::SetEnabled)
        .Property("Checked", &TMenuItem::SetChecked)
        .Property("RadioItem", &TMenuItem::SetRadioItem)
        .Property("GroupIndex", &TMenuItem::SetGroupIndex)
        .Property("Hint", &TMenuItem::SetHint)
        .Property("ImageIndex", &TMenuItem::SetImageIndex)
        .SubObject("Bitmap", &TMenuItem::Bitmap)
        .Event("OnClick", &TMenuItem::SetOnClick);
    registry.Register<TMenu, TComponent>("TMenu").Reference("Images", &TMenu::SetImages);
    registry.Register<TMainMenu, TMenu>("TMainMenu");
    registry.Register<TPopupMenu, TMenu>("TPopupMenu")
        .Event("OnPopup", &TPopupMenu::SetOnPopup)
        .Property("AutoPopup", &TPopupMenu::SetAutoPopup);
}
