#include "platform/qt/ModalLoop.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QEventLoop>
#include <QWidget>
#include <memory>

#include "platform/qt/WidgetBinding.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"

namespace {

class StandInWindow : public QWidget {
public:
    explicit StandInWindow(TForm& form) : form_(form) {
        setWindowTitle(QString::fromStdString(form.Caption()));
        resize(form.ClientWidth(), form.ClientHeight());
    }

protected:
    // The form decides: its close events may refuse.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        DispatchToApplication(&form_, [this] { form_.Close(); });
    }

private:
    TForm& form_;
};

// Window modality only takes effect on a window that is shown afresh.
void showModally(QWidget& window) {
    if (window.windowModality() != Qt::ApplicationModal) {
        window.hide();
        window.setWindowModality(Qt::ApplicationModal);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

void RunModalLoop(TForm& form) {
    std::unique_ptr<StandInWindow> standIn;
    QWidget* window = WidgetOf(form);
    if (!window) {
        standIn = std::make_unique<StandInWindow>(form);
        window = standIn.get();
    }
    showModally(*window);
    QEventLoop loop;
    // Whatever a person does is handled before the loop waits again, so
    // the loop sees a modal result as soon as a handler sets it.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     [&form, &loop] {
                         if (form.ModalResult() != mrNone) loop.quit();
                     });
    if (form.ModalResult() == mrNone) loop.exec(QEventLoop::DialogExec);
}
