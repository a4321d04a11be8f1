/*
 * Shows the controls that hold or group others: panels, group boxes, radio groups, scroll boxes
 * and the status bar. Captions and status panels are painted by two small frames; a change stores
 * what the frame needs, or nothing, and asks for a repaint. The radio group rebuilds its buttons
 * from the items and passes a choice to the control before showing the result. The scroll box puts
 * its children on an inner page and resizes that page as they change.
 */
#include "platform/qt/widgets/Containers.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>

#include "platform/qt/widgets/TextOf.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/StatusBar.h"

namespace {

// A frame that draws a caption inside at an alignment.
class CaptionFrame : public QFrame {
public:
    QString caption;
    Qt::Alignment alignment = Qt::AlignCenter;

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (caption.isEmpty()) return;
        QPainter painter(this);
        // The contents rectangle leaves out the bevel, and two more pixels are kept free at each
        // side: contents 100 wide give the text 96. Vertically the caption is always centred.
        painter.drawText(contentsRect().adjusted(2, 0, -2, 0), static_cast<int>(alignment | Qt::AlignVCenter), caption);
    }
};

QFrame::Shadow shadowOf(TPanelBevel bevel) {
    return bevel == TPanelBevel::bvLowered ? QFrame::Sunken : QFrame::Raised;
}

// Status panels are drawn side by side; the last one takes the rest.
class PanelsFrame : public QFrame {
public:
    // The bar is read anew at each paint and nothing is copied, so the bar must live as long as
    // the frame is painted.
    explicit PanelsFrame(TStatusBar& bar) : bar_(bar) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        if (bar_.SimplePanel()) {
            painter.drawText(rect().adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter,
                             QString::fromStdString(bar_.SimpleText()));
            return;
        }
        int left = 0;
        for (int i = 0; i < bar_.Panels().Count(); ++i) {
            const TStatusPanel& panel = *bar_.Panels().Items(i);
            const bool last = i == bar_.Panels().Count() - 1;
            // A cell is two pixels narrower than its panel, which leaves the gap to the next. In a
            // bar 200 wide with panels of 50 and 80, the first cell covers 48 from 0, and the last
            // starts at 50 and takes 150, whatever its own width.
            const QRect cell(left, 1, last ? width() - left : panel.Width() - 2, height() - 2);
            if (panel.Bevel() != TStatusPanelBevel::pbNone) {
                painter.setPen(palette().color(QPalette::Mid));
                // A one-pixel outline reaches one pixel past the rectangle to the right and below,
                // hence the smaller one.
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
            }
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(cell.adjusted(3, 0, -3, 0), static_cast<int>(QtAlignment(panel.Alignment()) | Qt::AlignVCenter),
                             QString::fromStdString(panel.Text()));
            left += panel.Width();
        }
    }

private:
    TStatusBar& bar_;
};

}  // namespace

PanelWidget::PanelWidget(TControl& control) : ControlWidget(control, new CaptionFrame) {}

void PanelWidget::Show(ViewChange change) {
    auto* frame = static_cast<CaptionFrame*>(Widget());
    // The widget serves other controls than TPanel too; for those the caption stays empty and the
    // bevel is left alone.
    auto* panel = dynamic_cast<TPanel*>(&Control());
    switch (change) {
        case ViewChange::Text:
            frame->caption = panel ? PlainCaption(panel->Caption()) : QString();
            frame->update();
            break;
        case ViewChange::Alignment:
            if (panel) frame->alignment = QtAlignment(panel->Alignment());
            frame->update();
            break;
        case ViewChange::Style:
            if (!panel) break;
            // The outer bevel alone decides the frame. With bvNone the shape is NoFrame, so the
            // raised shadow that shadowOf returns for it has no effect.
            frame->setFrameShape(panel->BevelOuter() == TPanelBevel::bvNone ? QFrame::NoFrame : QFrame::Panel);
            frame->setFrameShadow(shadowOf(panel->BevelOuter()));
            frame->setLineWidth(panel->BevelWidth());
            break;
        default: ControlWidget::Show(change);
    }
}

GroupBoxWidget::GroupBoxWidget(TControl& control) : ControlWidget(control, new QGroupBox) {}

void GroupBoxWidget::Show(ViewChange change) {
    if (change == ViewChange::Text)
        static_cast<QGroupBox*>(Widget())->setTitle(PlainCaption(Control().Caption()));
    else
        ControlWidget::Show(change);
}

RadioGroupWidget::RadioGroupWidget(TRadioGroup& group)
    : ControlWidget(group, new QGroupBox), buttons_(new QButtonGroup(Widget())) {
    // Only a click emits idClicked, not setChecked, so showChoice can set the buttons without
    // coming back here.
    connect(buttons_, &QButtonGroup::idClicked, this, [this](int index) {
        DispatchToApplication(&Control(), [this, index] { this->group().SetItemIndex(index); });
        // The buttons follow the group's ItemIndex as it stands after the call, not the button
        // that Qt has checked.
        showChoice();
    });
    auto* layout = new QGridLayout(Widget());
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setVerticalSpacing(0);
}

TRadioGroup& RadioGroupWidget::group() const {
    return static_cast<TRadioGroup&>(Control());
}

void RadioGroupWidget::Show(ViewChange change) {
    switch (change) {
        case ViewChange::Text: static_cast<QGroupBox*>(Widget())->setTitle(PlainCaption(group().Caption())); break;
        case ViewChange::Items:
        case ViewChange::Columns: showItems(); break;
        case ViewChange::ItemIndex: showChoice(); break;
        default: ControlWidget::Show(change);
    }
}

void RadioGroupWidget::showItems() {
    auto* layout = static_cast<QGridLayout*>(Widget()->layout());
    // The loop runs over a copy of the list, and a deleted button leaves the button group and the
    // layout by itself.
    for (QAbstractButton* button : buttons_->buttons()) delete button;
    const int count = group().Items().Count();
    // Rounds up, and needs at least one column: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
    // Items run down first, so item 4 lands in row 1, column 1 and item 6 in row 0, column 2.
    const int rows = (count + group().Columns() - 1) / group().Columns();
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(PlainCaption(group().Items()[i]), Widget());
        button->setFocusPolicy(Qt::NoFocus);
        // The id is the item's index, which idClicked hands back and showChoice compares.
        buttons_->addButton(button, i);
        layout->addWidget(button, rows ? i % rows : 0, rows ? i / rows : 0);
    }
    showChoice();
}

void RadioGroupWidget::showChoice() {
    const int chosen = group().ItemIndex();
    // An exclusive group does not let its checked button be unchecked, yet an ItemIndex of -1 must
    // leave none checked.
    buttons_->setExclusive(false);
    for (QAbstractButton* button : buttons_->buttons()) button->setChecked(buttons_->id(button) == chosen);
    buttons_->setExclusive(true);
}

ScrollBoxWidget::ScrollBoxWidget(TScrollBox& box)
    : ControlWidget(box, new QScrollArea), area_(static_cast<QScrollArea*>(Widget())), page_(new QWidget) {
    // The area owns the page from here on; as it is not resizable by the area, fitPage alone sets
    // its size.
    area_->setWidget(page_);
    area_->setWidgetResizable(false);
    page_->installEventFilter(this);
}

void ScrollBoxWidget::Show(ViewChange change) {
    switch (change) {
        case ViewChange::Style:
            area_->setFrameShape(static_cast<TScrollBox&>(Control()).BorderStyle() == TBorderStyle::bsNone
                                     ? QFrame::NoFrame
                                     : QFrame::StyledPanel);
            break;
        case ViewChange::Bounds:
        case ViewChange::Scroll:
            // The box takes its new bounds first, since fitPage measures the viewport.
            ControlWidget::Show(change);
            fitPage();
            break;
        default: ControlWidget::Show(change);
    }
}

// The page holds every child; it scrolls when it is larger than the box.
bool ScrollBoxWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_ && (event->type() == QEvent::ChildAdded || event->type() == QEvent::LayoutRequest))
        fitPage();
    return ControlWidget::eventFilter(watched, event);
}

// Makes the page as large as its children reach, but never smaller than the viewport. QRect's
// right() is the last pixel inside, hence the + 1: a child at 10, 200 wide, gives 209 + 1 = 210,
// which scrolls in a viewport of 150 and grows to 300 in one of 300. Qt leaves hidden children out
// of the measure.
void ScrollBoxWidget::fitPage() {
    const QRect used = page_->childrenRect();
    const QSize viewport = area_->viewport()->size();
    page_->resize(std::max(used.right() + 1, viewport.width()), std::max(used.bottom() + 1, viewport.height()));
}

StatusBarWidget::StatusBarWidget(TStatusBar& bar) : ControlWidget(bar, new PanelsFrame(bar)) {}

void StatusBarWidget::Show(ViewChange change) {
    // PanelsFrame reads the bar when it paints, so a repaint is all that is needed.
    if (change == ViewChange::Items || change == ViewChange::Text) Widget()->update();
    else ControlWidget::Show(change);
}
