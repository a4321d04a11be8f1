#pragma once

#include <QFrame>

#include "platform/qt/widgets/ControlWidget.h"

class QButtonGroup;
class QScrollArea;
class TPanel;
class TRadioGroup;
class TScrollBox;
class TStatusBar;

// A panel (and a grid panel, a tool bar): a frame with its bevels and its
// caption drawn at its alignment; its children go inside. Containers take
// no focus from a click.
class PanelWidget : public ControlWidget {
public:
    explicit PanelWidget(TControl& control);

protected:
    void Show(ViewChange change) override;
    bool TakesFocusOnClick() const override { return false; }
};

// A group box: its frame with the caption on it.
class GroupBoxWidget : public ControlWidget {
public:
    explicit GroupBoxWidget(TControl& control);

protected:
    void Show(ViewChange change) override;
    bool TakesFocusOnClick() const override { return false; }
};

// A radio group: a group box of radio buttons in its columns; choosing one
// sets the group's ItemIndex as a person's choice does.
class RadioGroupWidget : public ControlWidget {
public:
    explicit RadioGroupWidget(TRadioGroup& group);

protected:
    void Show(ViewChange change) override;

private:
    TRadioGroup& group() const;
    void showItems();
    void showChoice();

    QButtonGroup* buttons_;
};

// A scroll box: its children on a page that scrolls.
class ScrollBoxWidget : public ControlWidget {
public:
    explicit ScrollBoxWidget(TScrollBox& box);
    QWidget* Container() const override { return page_; }

protected:
    void Show(ViewChange change) override;
    bool TakesFocusOnClick() const override { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitPage();

    QScrollArea* area_;
    QWidget* page_;
};

// A status bar: its panels side by side, or its simple text.
class StatusBarWidget : public ControlWidget {
public:
    explicit StatusBarWidget(TStatusBar& bar);

protected:
    void Show(ViewChange change) override;
    bool TakesFocusOnClick() const override { return false; }
};
