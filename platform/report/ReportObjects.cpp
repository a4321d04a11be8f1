/*
 * Carries the parts of the report layout objects that go beyond plain setters: links to parents
 * and datasets, the memo's change between lines and one string, and the registration that ties
 * property names to setters. The links are raw pointers, set through SetComponentReference and
 * dropped in Notification, so a new link needs both halves. RegisterReportObjectClasses is the way
 * in to the registration.
 */
#include "platform/report/ReportObjects.h"

#include "platform/report/ReportDataSet.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/PropertyKinds.h"

// Storing the pointer is all that places a piece: Children finds it by comparing each of the
// owner's components with its parent, so no child list needs updating.
void TReportComponent::SetParentComponent(TComponent* parent) { SetComponentReference(*this, parent_, parent); }

// Without the second step, GetParentComponent would go on returning a parent that has been freed.
void TReportComponent::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    ClearIfFreed(parent_, component, operation);
}

TReportView::~TReportView() = default;

// These are starting values that the "Font" sub-object overwrites one by one, so a resource giving
// only a size keeps Arial and black.
TReportMemo::TReportMemo(TComponent* owner) : TReportView(owner) {
    font_.SetName("Arial");
    font_.SetSize(10);
    font_.SetColor(clBlack);
}

std::string TReportMemo::Text() const {
    std::string text;
    for (const std::string& line : memo_) {
        // The first line is told by its address, not its value, so a later line with the same text
        // still gets its break. This relies on the iteration yielding the stored strings
        // themselves.
        if (&line != &*memo_.begin()) text += '\n';
        text += line;
    }
    return text;
}

// Replaces all lines, cutting at each '\n': "a\n\nb" becomes "a", "" and "b".
void TReportMemo::SetText(const std::string& text) {
    memo_.Clear();
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        memo_.Add(text.substr(start, end - start));
        start = end + 1;
    }
    // The rest is added even when empty, so "a\n" gives "a" and "", which Text joins back to
    // "a\n". An empty text therefore leaves one empty line, not none. At most start equals the
    // text's size, which substr accepts.
    memo_.Add(text.substr(start));
}

void TReportPicture::SetDataSet(TReportDBDataSet* dataSet) { SetComponentReference(*this, dataSet_, dataSet); }

// The inherited call clears the parent link; skipping it would leave the picture pointing at a
// freed band.
void TReportPicture::Notification(TComponent* component, TOperation operation) {
    TReportView::Notification(component, operation);
    ClearIfFreed(dataSet_, component, operation);
}

TReportBand::~TReportBand() = default;

void TReportMasterData::SetDataSet(TReportDBDataSet* dataSet) { SetComponentReference(*this, dataSet_, dataSet); }

// After the parent link, the dataset gets the same check, so DataSet() gives null once its dataset
// is freed.
void TReportMasterData::Notification(TComponent* component, TOperation operation) {
    TReportBand::Notification(component, operation);
    ClearIfFreed(dataSet_, component, operation);
}

TReportPage::~TReportPage() = default;

namespace {

// Place and size are registered once, on TReportView; the memo, picture and line name it as their
// base and add only their own properties.
void registerViews(ClassRegistry& registry) {
    registry.Register<TReportView, TComponent>("TReportView")
        .Property("Left", &TReportView::SetLeft)
        .Property("Top", &TReportView::SetTop)
        .Property("Width", &TReportView::SetWidth)
        .Property("Height", &TReportView::SetHeight);

    ClassInfo& memo = registry.Register<TReportMemo, TReportView>("TReportMemo");
    // Memo and Text end in the same list: Memo works on the lines directly, Text replaces them
    // through SetText.
    StringsProperty(memo, "Memo", &TReportMemo::Memo);
    // Font is overloaded on const, so the cast is needed to pick the getter that returns a
    // writable font.
    memo.Property("Text", &TReportMemo::SetText)
        .SubObject("Font", static_cast<TFont& (TReportMemo::*)()>(&TReportMemo::Font))
        .Property("FrameWidth", &TReportMemo::SetFrameWidth)
        .Property("DisplayFormat", &TReportMemo::SetDisplayFormat)
        .Property("HighlightCondition", &TReportMemo::SetHighlightCondition)
        .Property("AllowHTMLTags", &TReportMemo::SetAllowHTMLTags);
    // A value added to THAlign needs its pair here too before it can be set by name.
    EnumProperty(memo, "HAlign", &TReportMemo::SetHAlign,
                 EnumNames<THAlign>{{"haLeft", THAlign::haLeft}, {"haRight", THAlign::haRight},
                                    {"haCenter", THAlign::haCenter}, {"haBlock", THAlign::haBlock}});
    EnumProperty(memo, "VAlign", &TReportMemo::SetVAlign,
                 EnumNames<TVAlign>{{"vaTop", TVAlign::vaTop}, {"vaCenter", TVAlign::vaCenter},
                                    {"vaBottom", TVAlign::vaBottom}});
    EnumProperty(memo, "StretchMode", &TReportMemo::SetStretchMode,
                 EnumNames<TStretchMode>{{"smDontStretch", TStretchMode::smDontStretch},
                                         {"smActualHeight", TStretchMode::smActualHeight},
                                         {"smMaxHeight", TStretchMode::smMaxHeight}});
    // Frame is a set, so ftLeft and ftTop together reach SetFrame as one value holding both.
    SetProperty(memo, "Frame", &TReportMemo::SetFrame,
                EnumNames<TFrameLine>{{"ftLeft", TFrameLine::ftLeft}, {"ftRight", TFrameLine::ftRight},
                                      {"ftTop", TFrameLine::ftTop}, {"ftBottom", TFrameLine::ftBottom}});
    ColorProperty(memo, "Color", &TReportMemo::SetColor);
    ColorProperty(memo, "HighlightColor", &TReportMemo::SetHighlightColor);

    // The last three properties each write one flag of the same TPictureScaling, so their order
    // does not matter.
    registry.Register<TReportPicture, TReportView>("TReportPicture")
        .Reference("DataSet", &TReportPicture::SetDataSet)
        .Property("DataField", &TReportPicture::SetDataField)
        .Property("Center", &TReportPicture::SetCenter)
        .Property("Stretched", &TReportPicture::SetStretched)
        .Property("KeepAspectRatio", &TReportPicture::SetKeepAspectRatio);
    registry.Register<TReportLine, TReportView>("TReportLine").Property("FrameWidth", &TReportLine::SetFrameWidth);
}

void registerBands(ClassRegistry& registry) {
    // The band's kind is no property: each concrete class fixes it in its constructor.
    registry.Register<TReportBand, TComponent>("TReportBand")
        .Property("Height", &TReportBand::SetHeight)
        .Property("Stretched", &TReportBand::SetStretched);
    registry.Register<TReportPageHeader, TReportBand>("TReportPageHeader");
    registry.Register<TReportPageFooter, TReportBand>("TReportPageFooter");
    registry.Register<TReportGroupHeader, TReportBand>("TReportGroupHeader")
        .Property("Condition", &TReportGroupHeader::SetCondition)
        .Property("KeepTogether", &TReportGroupHeader::SetKeepTogether);
    registry.Register<TReportGroupFooter, TReportBand>("TReportGroupFooter");
    registry.Register<TReportMasterData, TReportBand>("TReportMasterData")
        .Reference("DataSet", &TReportMasterData::SetDataSet);

    ClassInfo& page = registry.Register<TReportPage, TComponent>("TReportPage");
    page.Property("PaperWidth", &TReportPage::SetPaperWidth)
        .Property("PaperHeight", &TReportPage::SetPaperHeight)
        .Property("LeftMargin", &TReportPage::SetLeftMargin)
        .Property("RightMargin", &TReportPage::SetRightMargin)
        .Property("TopMargin", &TReportPage::SetTopMargin)
        .Property("BottomMargin", &TReportPage::SetBottomMargin);
    // SetOrientation only stores the value; it does not swap PaperWidth and PaperHeight, which
    // stay 210 by 297 unless set.
    EnumProperty(page, "Orientation", &TReportPage::SetOrientation,
                 EnumNames<TPrinterOrientation>{{"poPortrait", TPrinterOrientation::poPortrait},
                                                {"poLandscape", TPrinterOrientation::poLandscape}});
}

}  // namespace

// Neither group uses a class of the other as its base, so the two calls do not depend on their
// order.
void RegisterReportObjectClasses(ClassRegistry& registry) {
    registerViews(registry);
    registerBands(registry);
}
