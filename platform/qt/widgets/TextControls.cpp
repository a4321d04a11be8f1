/*
 * Shows labels, edits, memos and the code combo through Qt widgets, with the control as the owner
 * of the state. Show copies one changed aspect from control to widget and leaves the aspects it
 * does not handle to ControlWidget. Input goes the other way: keys pass through the base event
 * filter and a combo choice through Choose, and an edit is then shown again from the control's
 * text and selection.
 */
#include "platform/qt/widgets/TextControls.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "platform/qt/widgets/TextOf.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/TVxCmbCodigo.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Label.h"

namespace {

// A memo's text as the widget holds it: its lines, each ended by one "\n"
// but the last.
QString memoText(const std::string& text) {
    // Just one final line end is dropped, so "a\r\n\r\n" becomes "a\n" and keeps its empty last
    // line.
    QString shown = QString::fromStdString(text).remove(QLatin1Char('\r'));
    if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
    return shown;
}

// The widget's place of the memo's caret at that many code points.
int memoPosition(const std::string& text, int codePoints, int length) {
    // Counts the text before the caret as the widget stores it, without "\r" and in UTF-16 units:
    // 3 code points into "a\r\nb" give position 2. The limit matters when the caret stands after
    // the final line end that memoText dropped.
    const QString before = QString::fromStdString(LeftCodePoints(text, codePoints)).remove(QLatin1Char('\r'));
    return std::min(static_cast<int>(before.size()), length);
}

}  // namespace

LabelWidget::LabelWidget(TLabel& label) : ControlWidget(label, new QLabel) {}

TLabel& LabelWidget::label() const {
    return static_cast<TLabel&>(Control());
}

void LabelWidget::Show(ViewChange change) {
    auto* widget = static_cast<QLabel*>(Widget());
    switch (change) {
        case ViewChange::Text:
            widget->setText(PlainCaption(label().Caption()));
            fitText();
            break;
        case ViewChange::Alignment:
            widget->setAlignment(QtAlignment(label().Alignment()) | Qt::AlignTop);
            widget->setWordWrap(label().WordWrap());
            fitText();
            break;
        case ViewChange::Bounds:
        case ViewChange::Font:
            // The base goes first, so that fitText measures with the new font and has the last
            // word on the width.
            ControlWidget::Show(change);
            fitText();
            break;
        case ViewChange::Style: widget->setAutoFillBackground(!label().Transparent()); break;
        case ViewChange::Color: ControlWidget::Show(change); widget->setAutoFillBackground(!label().Transparent()); break;
        default: ControlWidget::Show(change);
    }
}

void LabelWidget::fitText() {
    if (!label().AutoSize() || label().WordWrap()) return;
    auto* widget = static_cast<QLabel*>(Widget());
    // The widget only widens beyond the control: a width of 50 with text needing 63 gives 63, with
    // text needing 40 it stays 50. The label's own Width is not changed.
    widget->resize(std::max(label().Width(), widget->sizeHint().width()), label().Height());
}

// The choice between the two widgets is made once here. Show and showText rely on it: whatever is
// not a QLineEdit they cast to QPlainTextEdit without a check.
EditWidget::EditWidget(TCustomEdit& edit)
    : ControlWidget(edit, dynamic_cast<TMemo*>(&edit) ? static_cast<QWidget*>(new QPlainTextEdit)
                                                       : static_cast<QWidget*>(new QLineEdit)) {}

TCustomEdit& EditWidget::edit() const {
    return static_cast<TCustomEdit&>(Control());
}

void EditWidget::Show(ViewChange change) {
    switch (change) {
        case ViewChange::Text: showText(); break;
        case ViewChange::ReadOnly:
            if (auto* line = qobject_cast<QLineEdit*>(Widget())) line->setReadOnly(edit().ReadOnly());
            else static_cast<QPlainTextEdit*>(Widget())->setReadOnly(edit().ReadOnly());
            break;
        default: ControlWidget::Show(change);
    }
}

void EditWidget::showText() {
    if (auto* line = qobject_cast<QLineEdit*>(Widget())) {
        line->setText(QString::fromStdString(edit().Text()));
        line->setSelection(edit().SelStart(), edit().SelLength());
        // An empty selection does not carry the caret, so it is placed by itself.
        if (edit().SelLength() == 0) line->setCursorPosition(edit().SelStart());
        return;
    }
    auto* memo = static_cast<QPlainTextEdit*>(Widget());
    const std::string text = static_cast<TMemo&>(edit()).Text();
    const QString shown = memoText(text);
    // Setting the text resets a memo's undo history and scroll position, so equal text is left
    // alone.
    if (memo->toPlainText() != shown) memo->setPlainText(shown);
    QTextCursor caret = memo->textCursor();
    // The first call drops the anchor, the second moves the caret away from it. In "ab\r\ncd", a
    // start of 4 and a length of 1 give positions 3 and 4, which selects "c".
    caret.setPosition(memoPosition(text, edit().SelStart(), shown.size()));
    caret.setPosition(memoPosition(text, edit().SelStart() + edit().SelLength(), shown.size()), QTextCursor::KeepAnchor);
    memo->setTextCursor(caret);
}

bool EditWidget::eventFilter(QObject* watched, QEvent* event) {
    // A key can run handlers that destroy this view, so no member may be touched afterwards until
    // this pointer has been checked.
    const QPointer<EditWidget> alive(this);
    const bool handled = ControlWidget::eventFilter(watched, event);
    // The caret and the selection moved with what the control did.
    if (alive && event->type() == QEvent::KeyPress && Widget()) showText();
    return handled;
}

CodeComboWidget::CodeComboWidget(TVxCmbCodigo& combo) : ControlWidget(combo, new QComboBox) {
    // Qt sends activated for a user's choice and not for setCurrentIndex, so showing the control's
    // index does not choose it again.
    connect(static_cast<QComboBox*>(Widget()), &QComboBox::activated, this, [this](int index) {
        DispatchToApplication(&Control(), [this, index] { this->combo().Choose(index); });
    });
}

TVxCmbCodigo& CodeComboWidget::combo() const {
    return static_cast<TVxCmbCodigo&>(Control());
}

void CodeComboWidget::Show(ViewChange change) {
    auto* widget = static_cast<QComboBox*>(Widget());
    switch (change) {
        case ViewChange::Items: {
            // Clearing and refilling moves the current index; the blocker keeps those passing
            // values from any listener.
            const QSignalBlocker quiet(widget);
            widget->clear();
            for (const std::string& item : combo().Items()) widget->addItem(QString::fromStdString(item));
            widget->setMaxVisibleItems(combo().DropDownCount());
            // Set after the items are in, since an index has no meaning in an empty list; -1 shows
            // no choice.
            widget->setCurrentIndex(combo().ItemIndex());
            break;
        }
        case ViewChange::ItemIndex:
        case ViewChange::Text: {
            const QSignalBlocker quiet(widget);
            widget->setCurrentIndex(combo().ItemIndex());
            break;
        }
        default: ControlWidget::Show(change);
    }
}
