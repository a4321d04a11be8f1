#pragma once

#include "platform/qt/widgets/ControlWidget.h"

class TButton;
class TCheckBox;
class TDBNavigator;
class TSpeedButton;
class TToolButton;

// A push button (a bitmap button with its glyph); a click clicks it.
class PushButtonWidget : public ControlWidget {
public:
    explicit PushButtonWidget(TButton& button);

protected:
    void Show(ViewChange change) override;
    bool KeepsNativeKeys() const override { return true; }
};

// A speed button (and the suite's buttons over it): flat or raised, its
// glyph, pressed down while Down; it takes no focus.
class SpeedButtonWidget : public ControlWidget {
public:
    explicit SpeedButtonWidget(TSpeedButton& button);

protected:
    void Show(ViewChange change) override;

private:
    TSpeedButton& button() const;
};

// A tool bar's button: its image from the bar's image list, a separator
// for the separator styles. A drop-down button draws its arrow; a press on
// the arrow drops its menu down (DropDown, then the menu shows below).
class ToolButtonWidget : public ControlWidget {
public:
    explicit ToolButtonWidget(TToolButton& button);

protected:
    void Show(ViewChange change) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TToolButton& button() const;
    bool onArrow(const QPoint& at) const;
    void dropDown();
};

// A check box; a click toggles it in the control.
class CheckBoxWidget : public ControlWidget {
public:
    explicit CheckBoxWidget(TCheckBox& box);

protected:
    void Show(ViewChange change) override;
    bool KeepsNativeKeys() const override { return true; }
};

// A data navigator: one button per visible button of the control, with
// its picture and hint, enabled as the dataset allows; a click is BtnClick.
// Only a navigator that is a tab stop takes the focus from the click.
class NavigatorWidget : public ControlWidget {
public:
    explicit NavigatorWidget(TDBNavigator& navigator);

protected:
    void Show(ViewChange change) override;
    bool TakesFocusOnClick() const override;

private:
    TDBNavigator& navigator() const;
    void showButtons();
};
