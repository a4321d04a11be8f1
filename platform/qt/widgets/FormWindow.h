#pragma once

#include "platform/qt/widgets/ControlWidget.h"

class TForm;

// A form as a window: its caption as the title, its main menu's bar above
// the client area, where its controls go. A form inside another control
// (the host shows the module's screen inside its own window) is a plain
// widget there. Closing the window asks the form to close; it may refuse.
class FormWindow : public ControlWidget {
public:
    explicit FormWindow(TForm& form);

    QWidget* Container() const override { return client_; }

protected:
    void Show(ViewChange change) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm& form() const;
    void showMenu();
    void showBounds();
    void showStyle();
    int menuHeight() const;

    QWidget* client_;
};
