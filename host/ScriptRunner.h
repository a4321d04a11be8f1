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
//   key NAME KEY           press Tab, Shift+Tab, Enter, Esc, Delete,
//                          Backspace or F1..F12
//   menu NAME              choose a menu item, by name or by its path of
//                          captions ("Herramientas/Calculadora"; the first
//                          step may name a pop-up menu)
//   choose NAME ITEM...    choose an item of a radio group or a code combo,
//                          by its caption or its number from 0
//   navigate NAME BUTTON   click a navigator's button: first, prior, next,
//                          last, insert, delete, edit, post, cancel, refresh
//   preview BUTTON [NAME]  a button of the report preview shown: first,
//                          prior, next, last, print, export FILTER, close
//   answer KIND [VALUE]    answer the next dialog: button Yes|No|OK|Cancel,
//                          file NAME, date TEXT, colour NUMBER, cancel, or
//                          modal ACTION; ACTION... (run in the next modal form)
//   print session          the module's session values
//   print NAME             a control's caption or text
//   dump                   the screen's state
//
// Only what a person could do is done: an action on a control, menu item
// or button that is hidden or disabled is refused. Every dialog shown is
// printed as it happens. A line that cannot be run raises
// std::runtime_error naming the line.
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
