#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class HeadlessInteraction;
class ModuleLibrary;

// Runs the host's action scripts: one action a line, "#" starts a comment.
//
//   click NAME             click a control (NAME or ROOT.NAME)
//   dblclick NAME          double click a control
//   focus NAME             click into a windowed control without clicking it
//   type NAME TEXT...      type the rest of the line into a windowed control
//   key NAME KEY           press Tab, Shift+Tab, Enter, Esc, Delete or F1..F12
//   menu NAME              choose a menu item
//   navigate NAME BUTTON   click a navigator's button: first, prior, next,
//                          last, insert, delete, edit, post, cancel, refresh
//   answer KIND [VALUE]    answer the next dialog: button Yes|No|OK|Cancel,
//                          file NAME, date TEXT, colour NUMBER, cancel, or
//                          modal ACTION; ACTION... (run in the next modal form)
//   print session          the module's session values
//   print NAME             a control's caption or text
//   dump                   the screen's state
//
// Every dialog shown is printed as it happens. A line that cannot be run
// raises std::runtime_error naming the line.
class ScriptRunner {
public:
    ScriptRunner(const ModuleLibrary& module, HeadlessInteraction& interaction, std::ostream& out);

    void RunFile(const std::string& path);
    void RunLine(const std::string& line);
    // Prints what was shown since the last call.
    void PrintDialogs();

private:
    void answerModal(std::vector<std::string> actions);

    const ModuleLibrary& module_;
    HeadlessInteraction& interaction_;
    std::ostream& out_;
};
