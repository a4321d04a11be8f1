#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/rtl/Classes.h"
#include "platform/rtl/Component.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/Font.h"

class TReportDBDataSet;

// The layout of a report: pages hold bands, bands hold objects. Each piece
// is a component of the report's owner (the data module whose resource
// declares it) and names the piece it sits in as its parent, as the
// resource nests them; a piece's children are the owner's components whose
// parent it is, in creation order. Places and sizes are millimetres, the
// objects' relative to their band.

enum class THAlign { haLeft, haRight, haCenter, haBlock };
enum class TVAlign { vaTop, vaCenter, vaBottom };
enum class TFrameLine { ftLeft, ftRight, ftTop, ftBottom };
using TFrameLines = std::set<TFrameLine>;
// How an object of a stretching band grows: not at all, to fit its own
// text, or to the band's height (the tallest object of the band).
enum class TStretchMode { smDontStretch, smActualHeight, smMaxHeight };

class TReportComponent : public TComponent {
public:
    explicit TReportComponent(TComponent* owner) : TComponent(owner) {}

    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override { return parent_; }
    bool HasParent() const override { return true; }

    template <class T>
    std::vector<T*> Children() const {
        std::vector<T*> children;
        if (!Owner()) return children;
        for (int i = 0; i < Owner()->ComponentCount(); ++i)
            if (auto* child = dynamic_cast<T*>(Owner()->Components(i)); child && child->GetParentComponent() == this)
                children.push_back(child);
        return children;
    }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TComponent* parent_ = nullptr;
};

// An object placed on a band.
class TReportView : public TReportComponent {
public:
    explicit TReportView(TComponent* owner) : TReportComponent(owner) {}
    ~TReportView() override;

    double Left() const { return left_; }
    void SetLeft(double value) { left_ = value; }
    double Top() const { return top_; }
    void SetTop(double value) { top_ = value; }
    double Width() const { return width_; }
    void SetWidth(double value) { width_ = value; }
    double Height() const { return height_; }
    void SetHeight(double value) { height_ = value; }

private:
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// A text with expressions in square brackets (ReportText.h).
class TReportMemo : public TReportView {
public:
    explicit TReportMemo(TComponent* owner);

    TStringList& Memo() { return memo_; }
    // The lines joined by line breaks.
    std::string Text() const;
    void SetText(const std::string& text);
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    THAlign HAlign() const { return hAlign_; }
    void SetHAlign(THAlign align) { hAlign_ = align; }
    TVAlign VAlign() const { return vAlign_; }
    void SetVAlign(TVAlign align) { vAlign_ = align; }
    // The fill; clNone leaves the object transparent.
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    const TFrameLines& Frame() const { return frame_; }
    void SetFrame(const TFrameLines& lines) { frame_ = lines; }
    double FrameWidth() const { return frameWidth_; }
    void SetFrameWidth(double width) { frameWidth_ = width; }
    // A Format pattern for numeric values ("%2.2m"); empty: none.
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& format) { displayFormat_ = format; }
    TStretchMode StretchMode() const { return stretchMode_; }
    void SetStretchMode(TStretchMode mode) { stretchMode_ = mode; }
    // While the condition holds for the row being printed, the fill is HighlightColor.
    const std::string& HighlightCondition() const { return highlightCondition_; }
    void SetHighlightCondition(const std::string& condition) { highlightCondition_ = condition; }
    TColor HighlightColor() const { return highlightColor_; }
    void SetHighlightColor(TColor color) { highlightColor_ = color; }
    // The text may hold <b>, <i> and <u> tags, which then mark styles and are not shown.
    bool AllowHTMLTags() const { return allowHtmlTags_; }
    void SetAllowHTMLTags(bool allow) { allowHtmlTags_ = allow; }

private:
    TStringList memo_;
    TFont font_;
    THAlign hAlign_ = THAlign::haLeft;
    TVAlign vAlign_ = TVAlign::vaTop;
    TColor color_ = clNone;
    TFrameLines frame_;
    double frameWidth_ = 0.1;
    std::string displayFormat_;
    TStretchMode stretchMode_ = TStretchMode::smDontStretch;
    std::string highlightCondition_;
    TColor highlightColor_ = clNone;
    bool allowHtmlTags_ = false;
};

// How a picture fills its box: stretched to it (keeping its proportions
// when asked) or at its own size; centred in the box or at its top left.
struct TPictureScaling {
    bool stretched = true;
    bool keepAspectRatio = true;
    bool center = false;
};

// A picture from a blob field of a report dataset.
class TReportPicture : public TReportView {
public:
    explicit TReportPicture(TComponent* owner) : TReportView(owner) {}

    TReportDBDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TReportDBDataSet* dataSet);
    const std::string& DataField() const { return dataField_; }
    void SetDataField(const std::string& field) { dataField_ = field; }
    const TPictureScaling& Scaling() const { return scaling_; }
    void SetCenter(bool center) { scaling_.center = center; }
    void SetStretched(bool stretched) { scaling_.stretched = stretched; }
    void SetKeepAspectRatio(bool keep) { scaling_.keepAspectRatio = keep; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TReportDBDataSet* dataSet_ = nullptr;
    std::string dataField_;
    TPictureScaling scaling_;
};

// A horizontal line of the object's width.
class TReportLine : public TReportView {
public:
    explicit TReportLine(TComponent* owner) : TReportView(owner) {}

    double FrameWidth() const { return frameWidth_; }
    void SetFrameWidth(double width) { frameWidth_ = width; }

private:
    double frameWidth_ = 0.1;
};

enum class TBandKind { PageHeader, GroupHeader, MasterData, GroupFooter, PageFooter };

class TReportBand : public TReportComponent {
public:
    TReportBand(TComponent* owner, TBandKind kind) : TReportComponent(owner), kind_(kind) {}
    ~TReportBand() override;

    TBandKind Kind() const { return kind_; }
    double Height() const { return height_; }
    void SetHeight(double height) { height_ = height; }
    // The band grows to hold its objects' texts.
    bool Stretched() const { return stretched_; }
    void SetStretched(bool stretched) { stretched_ = stretched; }
    std::vector<TReportView*> Objects() const { return Children<TReportView>(); }

private:
    TBandKind kind_;
    double height_ = 0;
    bool stretched_ = false;
};

class TReportPageHeader : public TReportBand {
public:
    explicit TReportPageHeader(TComponent* owner) : TReportBand(owner, TBandKind::PageHeader) {}
};

class TReportPageFooter : public TReportBand {
public:
    explicit TReportPageFooter(TComponent* owner) : TReportBand(owner, TBandKind::PageFooter) {}
};

// Starts a group whenever its condition's value changes from one row of the
// master band to the next. Group headers nest in their order on the page.
class TReportGroupHeader : public TReportBand {
public:
    explicit TReportGroupHeader(TComponent* owner) : TReportBand(owner, TBandKind::GroupHeader) {}

    const std::string& Condition() const { return condition_; }
    void SetCondition(const std::string& condition) { condition_ = condition; }
    // The group starts on a new page when it does not fit in the rest of
    // the current one but would fit on an empty page.
    bool KeepTogether() const { return keepTogether_; }
    void SetKeepTogether(bool keep) { keepTogether_ = keep; }

private:
    std::string condition_;
    bool keepTogether_ = false;
};

// Ends a group: footers pair with headers innermost first.
class TReportGroupFooter : public TReportBand {
public:
    explicit TReportGroupFooter(TComponent* owner) : TReportBand(owner, TBandKind::GroupFooter) {}
};

// Printed once for every row of its dataset.
class TReportMasterData : public TReportBand {
public:
    explicit TReportMasterData(TComponent* owner) : TReportBand(owner, TBandKind::MasterData) {}

    TReportDBDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TReportDBDataSet* dataSet);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TReportDBDataSet* dataSet_ = nullptr;
};

enum class TPrinterOrientation { poPortrait, poLandscape };

class TReportPage : public TReportComponent {
public:
    explicit TReportPage(TComponent* owner) : TReportComponent(owner) {}
    ~TReportPage() override;

    TPrinterOrientation Orientation() const { return orientation_; }
    void SetOrientation(TPrinterOrientation orientation) { orientation_ = orientation; }
    double PaperWidth() const { return paperWidth_; }
    void SetPaperWidth(double width) { paperWidth_ = width; }
    double PaperHeight() const { return paperHeight_; }
    void SetPaperHeight(double height) { paperHeight_ = height; }
    double LeftMargin() const { return leftMargin_; }
    void SetLeftMargin(double margin) { leftMargin_ = margin; }
    double RightMargin() const { return rightMargin_; }
    void SetRightMargin(double margin) { rightMargin_ = margin; }
    double TopMargin() const { return topMargin_; }
    void SetTopMargin(double margin) { topMargin_ = margin; }
    double BottomMargin() const { return bottomMargin_; }
    void SetBottomMargin(double margin) { bottomMargin_ = margin; }

    std::vector<TReportBand*> Bands() const { return Children<TReportBand>(); }

private:
    TPrinterOrientation orientation_ = TPrinterOrientation::poPortrait;
    double paperWidth_ = 210, paperHeight_ = 297;
    double leftMargin_ = 10, rightMargin_ = 10, topMargin_ = 10, bottomMargin_ = 10;
};

void RegisterReportObjectClasses(class ClassRegistry& registry);
