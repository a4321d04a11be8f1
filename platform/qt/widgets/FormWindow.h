#pragma once

#include "platform/qt/widgets/ControlWidget.h"

class TForm;

// A form as a window: its caption as the title, its main menu's bar above
// the client area, where its controls go. A form inside another control
// (the host shows the module's screen inside its own window) is a plain
// widget there. Closing the window asks the form to close; it may refuse.
// The border style and icons make the title bar's buttons; only a sizeable
// window can be sized by a person, within the form's constraints, and the
// form then takes the new size.
class FormWindow : public ControlWidget {
public:
    explicit FormWindow(TForm& form);

    QWidget* Container() const override { return client_; }

protected:
    void Show(ViewChange change) override;
    bool TakesFocusOnClick() const override { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm& form() const;
    void showMenu();
    void showBounds();
    void showSizeLimits(const QSize& size, int menu);
    void showStyle();
    Qt::WindowFlags windowFlags() const;
    bool sizeable() const;
    void takeSize(const QSize& size);
    int menuHeight() const;

    QWidget* client_;
    bool showingBounds_ = false;
};
