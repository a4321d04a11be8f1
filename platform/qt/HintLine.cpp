/*
 * An event filter on the whole application turns the mouse's enter and leave events into the
 * application's hint. The widget is mapped to its control, and the search climbs the control's
 * parents until one has a hint.
 */
#include "platform/qt/HintLine.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "platform/qt/WidgetBinding.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/WinControl.h"

namespace {

std::string hintUnder(const QWidget* widget) {
    for (TControl* control = ControlAt(widget); control; control = control->Parent())
        if (!control->Hint().empty()) return LongHint(control->Hint());
    return {};
}

}  // namespace

std::string LongHint(const std::string& hint) {
    // Only the first bar splits: "Abrir|Abre un archivo" gives "Abre un archivo".
    const auto bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

HintLine::HintLine() {
    qApp->installEventFilter(this);
}

HintLine::~HintLine() {
    qApp->removeEventFilter(this);
}

bool HintLine::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    const auto* widget = static_cast<QWidget*>(watched);
    // Leaving a widget for its parent sends the parent no enter event.
    const QWidget* under = event->type() == QEvent::Enter   ? widget
                           : event->type() == QEvent::Leave ? widget->parentWidget()
                                                            : nullptr;
    // Leaving a widget without a parent makes `under` null, and the leave must still replace the
    // old hint.
    if (under || event->type() == QEvent::Leave) {
        const std::string hint = hintUnder(under);
        DispatchToApplication(Application(), [&] { Application()->SetHint(hint); });
    }
    // False lets the event go on to its widget.
    return false;
}
