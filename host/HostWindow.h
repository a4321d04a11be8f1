#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <string>

class ModuleLibrary;
class TForm;

// The menu program's main window in the Qt view. The module's screen shows
// inside its client area as a child window, at the area's top left; when
// the area changes size, the module's resize export gets the area's height
// and width, as the menu program passes them, and a screen aligned to its
// client fills the area as far as its maximum size (which that export
// sets) allows. Where the screen's menu bar is taller than the room the
// module leaves for it, the height passed is less by the difference, so
// nothing of the screen is cut. Closing the window unloads the module
// first: the screen's own close handler runs and may ask its questions.
class HostWindow : public QMainWindow {
public:
    HostWindow(const TForm& menu, ModuleLibrary& module);
    ~HostWindow() override;

    // Shows the window with the screen of that window handle inside.
    void ShowScreen(std::uint32_t screenHandle);
    // False when the picture cannot be written.
    bool SaveScreenshot(const std::string& file);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void areaResized();
    int menuRoom() const;

    ModuleLibrary& module_;
    QWidget* area_;
    TForm* screen_ = nullptr;
    QPointer<QWidget> screenWidget_;
};
