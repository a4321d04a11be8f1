#include "platform/vcl/Buttons.h"

#include "platform/vcl/ClassRegistration.h"
#include "platform/vcl/Form.h"

TButton::TButton(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

void TButton::Click() {
    // A button with mrNone leaves the form's result as it was. The form is the nearest one, so a
    // button on an embedded form sets that form's result, not the host's.
    if (TForm* form = GetParentForm(this); form && modalResult_ != mrNone) form->SetModalResult(modalResult_);
    TWinControl::Click();
}

// Kind overwrites ModalResult, so when both are set the later one wins.
void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    switch (kind) {
        case TBitBtnKind::bkOK: SetModalResult(mrOk); SetDefault(true); break;
        case TBitBtnKind::bkCancel: SetModalResult(mrCancel); SetCancel(true); break;
        // With mrNone, Click passes no result to the form.
        case TBitBtnKind::bkClose: SetModalResult(mrNone); break;
        case TBitBtnKind::bkYes: SetModalResult(mrYes); SetDefault(true); break;
        case TBitBtnKind::bkNo: SetModalResult(mrNo); SetCancel(true); break;
        case TBitBtnKind::bkAbort: SetModalResult(mrAbort); break;
        case TBitBtnKind::bkRetry: SetModalResult(mrRetry); break;
        case TBitBtnKind::bkIgnore: SetModalResult(mrIgnore); break;
        case TBitBtnKind::bkAll: SetModalResult(mrAll); SetDefault(true); break;
        // These two kinds keep the ModalResult, Default and Cancel set before.
        case TBitBtnKind::bkCustom:
        case TBitBtnKind::bkHelp: break;
    }
}

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner) {
    SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetFlat(bool flat) {
    if (flat == flat_) return;
    flat_ = flat;
    Changed(ViewChange::Style);
}

// The group state is settled before OnClick runs, so a handler reads the new Down. With group
// index 0, a click leaves Down alone.
void TSpeedButton::Click() {
    if (groupIndex_ > 0) {
        // An up button always goes down. A down button comes up only if AllowAllUp is set;
        // otherwise it stays down, so a click cannot leave the group with none pressed.
        down_ = !down_ || !allowAllUp_;
        if (down_ && Parent()) {
            for (int i = 0; i < Parent()->ControlCount(); ++i) {
                auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
                // Only siblings under the same parent form a group. Writing down_ directly
                // releases them without running their OnClick.
                if (other && other != this && other->groupIndex_ == groupIndex_) other->down_ = false;
            }
        }
    }
    TControl::Click();
}

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetState(TCheckBoxState state) {
    if (state == state_) return;
    state_ = state;
    Changed(ViewChange::State);
    if (!Loading()) TWinControl::Click();
}

// OnClick comes from SetState, so it is not fired here. A grayed box counts as not checked, so a
// click makes it checked.
void TCheckBox::Click() {
    SetChecked(!Checked());
}

namespace {

const EnumNames<TButtonLayout> kLayoutNames{{"blGlyphLeft", TButtonLayout::blGlyphLeft},
                                           {"blGlyphRight", TButtonLayout::blGlyphRight},
                                           {"blGlyphTop", TButtonLayout::blGlyphTop},
                                           {"blGlyphBottom", TButtonLayout::blGlyphBottom}};

// The glyph's setters are called directly, not through member pointers to
// the TGlyphed base, which would need converting to the button's class.
template <class T>
void registerGlyph(ClassInfo& info) {
    info.SubObject("Glyph", &T::Glyph)
        .Custom("NumGlyphs",
                [](TPersistent& object, const ResourceValue& value, const ResourceContext&) {
                    static_cast<T&>(object).SetNumGlyphs(static_cast<int>(value.AsInteger()));
                },
                {PropertyShape::Kind::Integer})
        .Custom("Layout",
                [](TPersistent& object, const ResourceValue& value, const ResourceContext&) {
                    static_cast<T&>(object).SetLayout(EnumValue(kLayoutNames, value));
                },
                {PropertyShape::Kind::Choice, ChoiceNames(kLayoutNames)})
        .Ignored("Margin")
        .Ignored("Spacing");
}

// A number is taken as it stands, so a form may use results that have no name here; anything else
// is looked up by name.
TModalResult modalResultOf(const ResourceValue& value) {
    if (value.kind == ResourceValue::Kind::Integer) return static_cast<TModalResult>(value.integer);
    return EnumValue(EnumNames<TModalResult>{{"mrNone", mrNone}, {"mrOk", mrOk}, {"mrCancel", mrCancel},
                                             {"mrAbort", mrAbort}, {"mrRetry", mrRetry}, {"mrIgnore", mrIgnore},
                                             {"mrYes", mrYes}, {"mrNo", mrNo}, {"mrAll", mrAll}},
                     value);
}

}  // namespace

void RegisterButtonClasses(ClassRegistry& registry) {
    registry.Register<TButton, TWinControl>("TButton")
        .Custom("ModalResult",
                [](TPersistent& object, const ResourceValue& value, const ResourceContext&) {
                    static_cast<TButton&>(object).SetModalResult(modalResultOf(value));
                },
                {PropertyShape::Kind::Integer})
        .Property("Default", &TButton::SetDefault)
        .Property("Cancel", &TButton::SetCancel);

    ClassInfo& bitBtn = registry.Register<TBitBtn, TButton>("TBitBtn");
    registerGlyph<TBitBtn>(bitBtn);
    EnumProperty(bitBtn, "Kind", &TBitBtn::SetKind,
                 EnumNames<TBitBtnKind>{{"bkCustom", TBitBtnKind::bkCustom}, {"bkOK", TBitBtnKind::bkOK},
                                        {"bkCancel", TBitBtnKind::bkCancel}, {"bkHelp", TBitBtnKind::bkHelp},
                                        {"bkYes", TBitBtnKind::bkYes}, {"bkNo", TBitBtnKind::bkNo},
                                        {"bkClose", TBitBtnKind::bkClose}, {"bkAbort", TBitBtnKind::bkAbort},
                                        {"bkRetry", TBitBtnKind::bkRetry}, {"bkIgnore", TBitBtnKind::bkIgnore},
                                        {"bkAll", TBitBtnKind::bkAll}});

    ClassInfo& speed = registry.Register<TSpeedButton, TControl>("TSpeedButton");
    registerGlyph<TSpeedButton>(speed);
    speed.Property("Flat", &TSpeedButton::SetFlat)
        .Property("GroupIndex", &TSpeedButton::SetGroupIndex)
        .Property("Down", &TSpeedButton::SetDown)
        .Property("AllowAllUp", &TSpeedButton::SetAllowAllUp)
        .Ignored("Transparent");

    registry.Register<TCheckBox, TWinControl>("TCheckBox")
        .Property("Checked", &TCheckBox::SetChecked)
        .Ignored("Alignment")
        .Ignored("Ctl3D")
        .Ignored("ParentCtl3D");
}
