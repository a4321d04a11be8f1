#include "platform/vcl/WinControl.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Form.h"

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    if (!Destroying()) BeforeDestruction();
}

// The loop relies on Free taking the child out of controls_; a child that stayed there would keep
// it running forever.
void TWinControl::BeforeDestruction() {
    TControl::BeforeDestruction();
    // Children owned elsewhere go with their parent window.
    while (!controls_.empty()) controls_.back()->Free();
}

void TWinControl::ViewCreated() {
    for (TControl* control : std::vector<TControl*>(controls_)) control->RequestView();
}

TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount()) throw EListError("Control index out of bounds (" + IntToStr(index) + ")");
    return controls_[static_cast<std::size_t>(index)];
}

void TWinControl::insertControl(TControl* control) {
    controls_.push_back(control);
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) tabList_.push_back(windowed);
    if (control->Align() != TAlign::alNone) AlignControls();
}

void TWinControl::removeControl(TControl* control) {
    // The form is told while the control is still in both lists, before its place in the tab order
    // is lost.
    if (TForm* form = GetParentForm(this)) form->ControlLeaving(control);
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), control), tabList_.end());
    if (control->Align() != TAlign::alNone) AlignControls();
}

// Builds a new list on each call, so callers can keep walking it while controls come and go,
// though its pointers may then be out of date.
std::vector<TWinControl*> TWinControl::TabOrderList() const {
    std::vector<TWinControl*> list;
    for (TWinControl* child : tabList_) {
        list.push_back(child);
        const std::vector<TWinControl*> inner = child->TabOrderList();
        list.insert(list.end(), inner.begin(), inner.end());
    }
    return list;
}

int TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    const auto& siblings = Parent()->tabList_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void TWinControl::SetTabOrder(int order) {
    if (Loading()) {
        loadedTabOrder_ = order;
        return;
    }
    if (!Parent()) return;
    auto& siblings = Parent()->tabList_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const auto place = std::clamp(order, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + place, this);
    Changed(ViewChange::TabOrder);
}

void TWinControl::Loaded() {
    TControl::Loaded();
    // Both steps were put off during loading: SetTabOrder only stored its value and AlignControls
    // returned at once.
    applyLoadedTabOrders();
    AlignControls();
}

void TWinControl::applyLoadedTabOrders() {
    // Children are loaded after their parent, so their places are still the
    // ones the resource gave; those without one keep their child order, last.
    auto place = [](const TWinControl* control) {
        // A missing order sorts last: loaded orders 2, none, 0 put the third child first, then the
        // first, then the second.
        return control->loadedTabOrder_ < 0 ? INT32_MAX : control->loadedTabOrder_;
    };
    std::stable_sort(tabList_.begin(), tabList_.end(),
                     [&](const TWinControl* a, const TWinControl* b) { return place(a) < place(b); });
}

bool TWinControl::CanFocus() const {
    if (!GetParentForm(this)) return false;
    // Starts at the control itself and goes up through the form, so one hidden or disabled
    // ancestor is enough to refuse the focus.
    for (const TControl* control = this; control; control = control->Parent())
        if (!control->Visible() || !control->Enabled()) return false;
    return true;
}

bool TWinControl::Focused() const {
    const TForm* form = GetParentForm(this);
    return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    GetParentForm(this)->FocusControl(this);
}

void TWinControl::DoEnter() {
    Fire(onEnter_, this);
}

void TWinControl::DoExit() {
    Fire(onExit_, this);
}

void TWinControl::KeyPress(char32_t key) {
    TForm* form = GetParentForm(this);
    // The test against `this` keeps a form that receives the key itself from running its handler
    // twice. A handler cancels the key by setting it to 0, which skips the later steps.
    if (form && form != this && form->KeyPreview()) Fire(form->OnKeyPress(), form, key);
    if (key != 0) Fire(onKeyPress_, this, key);
    if (key != 0) KeyPressed(key);
}

std::uint16_t TWinControl::KeyDown(std::uint16_t key, TShiftState shift) {
    TForm* form = GetParentForm(this);
    if (form && form != this && form->KeyPreview()) Fire(form->OnKeyDown(), form, key, shift);
    if (key != 0) Fire(onKeyDown_, this, key, shift);
    // A key used by the control is reported as 0, the same as one cancelled by a handler.
    if (key != 0 && KeyDownUnhandled(key, shift)) key = 0;
    return key;
}

bool TWinControl::KeyDownUnhandled(std::uint16_t, TShiftState) {
    return false;
}

void TWinControl::KeyPressed(char32_t key) {
    if (key != U'\t') return;
    if (TForm* form = GetParentForm(this)) form->SelectNext(this, true, true);
}

void TWinControl::ParentValuesChanged() {
    for (TControl* control : controls_) control->InheritFromParent();
}

void TWinControl::AlignControls() {
    // The flag stops a nested call, made while a child is being resized, from starting the layout
    // over.
    if (aligning_ || Loading()) return;
    aligning_ = true;
    // These four edges bound the area still free. In a 300 by 200 parent, a top child 29 high and
    // a bottom child 19 high leave 29 to 181, so left and right children get a height of 152.
    int left = 0;
    int top = 0;
    int right = Width();
    int bottom = Height();
    auto aligned = [this](TAlign align) {
        std::vector<TControl*> list;
        for (TControl* control : controls_)
            if (control->Align() == align && control->Visible()) list.push_back(control);
        return list;
    };
    auto byTop = [](const TControl* a, const TControl* b) { return a->Top() < b->Top(); };
    auto byLeft = [](const TControl* a, const TControl* b) { return a->Left() < b->Left(); };

    std::vector<TControl*> tops = aligned(TAlign::alTop);
    // Sorting by current position keeps the visible order of children on the same side; the stable
    // sort leaves ties in child order.
    std::stable_sort(tops.begin(), tops.end(), byTop);
    for (TControl* control : tops) {
        control->SetBounds(left, top, right - left, control->Height());
        // Height is read again after SetBounds, so the next child starts below the height the
        // control really took.
        top += control->Height();
    }
    std::vector<TControl*> bottoms = aligned(TAlign::alBottom);
    // Reversed order: the lowest child is placed first and gets the bottom edge, and the others
    // stack upwards.
    std::stable_sort(bottoms.begin(), bottoms.end(), [&](auto* a, auto* b) { return byTop(b, a); });
    for (TControl* control : bottoms) {
        bottom -= control->Height();
        control->SetBounds(left, bottom, right - left, control->Height());
    }
    std::vector<TControl*> lefts = aligned(TAlign::alLeft);
    std::stable_sort(lefts.begin(), lefts.end(), byLeft);
    for (TControl* control : lefts) {
        control->SetBounds(left, top, control->Width(), bottom - top);
        left += control->Width();
    }
    std::vector<TControl*> rights = aligned(TAlign::alRight);
    // Reversed like the bottom ones, so the rightmost child gets the right edge.
    std::stable_sort(rights.begin(), rights.end(), [&](auto* a, auto* b) { return byLeft(b, a); });
    for (TControl* control : rights) {
        right -= control->Width();
        control->SetBounds(right, top, control->Width(), bottom - top);
    }
    // Every client child gets the same remaining area, and sizes stop at 0 when the sides already
    // use up the space.
    for (TControl* control : aligned(TAlign::alClient))
        control->SetBounds(left, top, std::max(0, right - left), std::max(0, bottom - top));
    aligning_ = false;
}
