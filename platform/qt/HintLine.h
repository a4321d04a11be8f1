#pragma once

#include <QObject>
#include <string>

// While it lives, the application's hint (Application()->Hint(), the text
// that the hint line shows) follows the mouse: the long part of the hint of
// the control under it, or of its nearest parent with a hint; the empty
// text over a widget that shows no control.
class HintLine : public QObject {
public:
    HintLine();
    ~HintLine() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The part of a hint after the first "|", or the whole hint without one.
std::string LongHint(const std::string& hint);
