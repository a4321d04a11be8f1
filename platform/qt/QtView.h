#pragma once

#include <memory>

class QApplication;

// The Qt view of the platform, one per process. Starting it starts the Qt
// application (or takes the one that runs), makes the controls' default
// font the application's, installs the Qt interaction in
// place of the headless one, shows the screen's cursor as the override
// cursor, lets the hint line follow the mouse, and installs the controls'
// widget backend when one is registered (QtBackend.h); stopping it, in the
// destructor, removes them all and puts the headless interaction back.
// While its event loop runs idle, the forms released since are freed, as
// the platform's message loop does.
class QtView {
public:
    QtView(int& argc, char** argv);
    ~QtView();
    QtView(const QtView&) = delete;
    QtView& operator=(const QtView&) = delete;

    QApplication& App();
    // Runs the event loop until the application quits; returns its exit code.
    int Run();

private:
    struct State;
    std::unique_ptr<State> state_;
};
