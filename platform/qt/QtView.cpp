#include "platform/qt/QtView.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QThread>

#include "platform/qt/HintLine.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtInteraction.h"
#include "platform/qt/ScreenCursor.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Font.h"

struct QtView::State {
    std::unique_ptr<QApplication> owned;  // null when the application ran before the view
    QApplication* app = nullptr;
    QMetaObject::Connection idle;
    QtInteraction interaction;
    std::unique_ptr<ScreenCursor> cursor;
    std::unique_ptr<HintLine> hintLine;
};

namespace {

// Deferred releases wait for the outermost loop, so a form released inside
// a modal loop is not freed under a handler that is still running.
void freeReleasedForms() {
    if (QThread::currentThread()->loopLevel() <= 1) Application()->ProcessMessages();
}

}  // namespace

QtView::QtView(int& argc, char** argv) : state_(std::make_unique<State>()) {
    state_->app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!state_->app) {
        state_->owned = std::make_unique<QApplication>(argc, argv);
        state_->app = state_->owned.get();
    }
    // Dialogs and windows without a font of their own write as the resources do.
    QApplication::setFont(ToQFont(TFont()));
    state_->idle = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                    &freeReleasedForms);
    SetInteraction(&state_->interaction);
    state_->cursor = std::make_unique<ScreenCursor>();
    state_->hintLine = std::make_unique<HintLine>();
    if (RegisteredQtBackend().install) RegisteredQtBackend().install();
}

QtView::~QtView() {
    if (RegisteredQtBackend().remove) RegisteredQtBackend().remove();
    state_->hintLine.reset();
    state_->cursor.reset();
    SetInteraction(nullptr);
    QObject::disconnect(state_->idle);
}

QApplication& QtView::App() {
    return *state_->app;
}

int QtView::Run() {
    return state_->app->exec();
}
