#pragma once

#include "platform/qt/widgets/ControlWidget.h"

class TCustomEdit;
class TLabel;
class TVxCmbCodigo;

// A label: its caption at its alignment; an accelerator focuses its
// FocusControl.
class LabelWidget : public ControlWidget {
public:
    explicit LabelWidget(TLabel& label);

protected:
    void Show(ViewChange change) override;

private:
    TLabel& label() const;
    // An auto-sized label is as wide as its text in the face that draws it.
    void fitText();
};

// An edit or memo (data-aware ones too). Every key goes to the control,
// which filters it, keeps MaxLength and runs OnChange; the widget shows the
// control's text and selection after each.
class EditWidget : public ControlWidget {
public:
    explicit EditWidget(TCustomEdit& edit);

protected:
    void Show(ViewChange change) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TCustomEdit& edit() const;
    void showText();
};

// The code combo: its items as a drop-down list; choosing one chooses it
// in the control (Choose), which runs OnClick.
class CodeComboWidget : public ControlWidget {
public:
    explicit CodeComboWidget(TVxCmbCodigo& combo);

protected:
    void Show(ViewChange change) override;
    bool KeepsNativeKeys() const override { return true; }

private:
    TVxCmbCodigo& combo() const;
};
