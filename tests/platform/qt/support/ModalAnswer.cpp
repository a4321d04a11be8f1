#include "tests/platform/qt/support/ModalAnswer.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace {

// Looks again on each turn of the event loop until the window is up; the
// window's loop runs the action.
void lookForModal(std::function<void(QWidget&)> action, int turnsLeft) {
    QTimer::singleShot(0, [action = std::move(action), turnsLeft]() mutable {
        if (QWidget* window = QApplication::activeModalWidget()) action(*window);
        else if (turnsLeft > 0) lookForModal(std::move(action), turnsLeft - 1);
    });
}

}  // namespace

void WhenModalOpens(std::function<void(QWidget& window)> action) {
    lookForModal(std::move(action), 1000);
}
