/*
 * Interprets action scripts against the running screen. RunFile feeds lines to RunLine, which
 * splits off an action word and a target, finds the target by name among the live forms and data
 * modules, and passes the action to the user input helpers or to the HeadlessInteraction. Answers
 * are stored there ahead of the dialog they are meant for, so an answer line comes before the
 * action that opens the dialog. Actions for a modal form come back into RunLine while the outer
 * action is still running.
 */
#include "host/ScriptRunner.h"

#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "host/ModuleLibrary.h"
#include "host/ScreenDump.h"
#include "platform/dbctrls/DBNavigator.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/DataModule.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/Keys.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/WinControl.h"

namespace {

// NAME is looked up in every form and data module; ROOT.NAME in that one.
TComponent& FindNamed(const std::string& path) {
    // Only the first dot separates: the rest of the path goes to FindComponent whole. An unknown
    // root and an unknown component both end in the error at the bottom.
    const std::size_t dot = path.find('.');
    if (dot != std::string::npos) {
        TComponent* root = Screen()->FindRoot(path.substr(0, dot));
        TComponent* found = root ? root->FindComponent(path.substr(dot + 1)) : nullptr;
        if (found) return *found;
    } else {
        // A form or data module of that name wins over a component inside one. After that, forms
        // are searched before data modules and the first match is returned, so a name used twice
        // needs the ROOT.NAME form.
        if (TComponent* root = Screen()->FindRoot(path)) return *root;
        for (int i = 0; i < Screen()->FormCount(); ++i)
            if (TComponent* found = Screen()->Forms(i)->FindComponent(path)) return *found;
        for (int i = 0; i < Screen()->DataModuleCount(); ++i)
            if (TComponent* found = Screen()->DataModules(i)->FindComponent(path))
                return *found;
    }
    throw std::runtime_error("no component named " + path);
}

template <class T>
T& FindAs(const std::string& path) {
    // The cast checks that the component supports the action, so "type" on a label is refused with
    // the component's real class in the message.
    if (auto* typed = dynamic_cast<T*>(&FindNamed(path))) return *typed;
    throw std::runtime_error(path + " cannot do that (it is a " + FindNamed(path).ClassName() + ")");
}

// Returns the key's code and adds ssShift to the caller's shift, which it never clears, so the
// caller starts from 0. Case does not matter: "Shift+F5" becomes "SHIFT+F5", sets the flag, and
// leaves "F5", which gives VK_F1 + 4.
std::uint16_t KeyCode(const std::string& name, TShiftState& shift) {
    static const std::map<std::string, std::uint16_t> keys = {
        {"TAB", VK_TAB}, {"ENTER", VK_RETURN}, {"ESC", VK_ESCAPE}, {"DELETE", VK_DELETE}};
    std::string key = UpperCase(name);
    if (key.starts_with("SHIFT+")) {
        shift |= ssShift;
        key = key.substr(6);
    }
    if (auto found = keys.find(key); found != keys.end()) return found->second;
    if (key.size() >= 2 && key[0] == 'F') {
        // Text that is no number becomes 0 and falls outside 1..12, so "F0", "F13" and "Fx" all
        // end as unknown keys.
        const int number = StrToIntDef(key.substr(1), 0);
        if (number >= 1 && number <= 12) return static_cast<std::uint16_t>(VK_F1 + number - 1);
    }
    throw std::runtime_error("unknown key " + name);
}

TModalResult ButtonNamed(const std::string& name) {
    static const std::map<std::string, TModalResult> buttons = {
        {"YES", mrYes}, {"NO", mrNo}, {"OK", mrOk}, {"CANCEL", mrCancel}};
    if (auto found = buttons.find(UpperCase(name)); found != buttons.end()) return found->second;
    throw std::runtime_error("unknown button " + name);
}

TNavigateBtn NavigatorButtonNamed(const std::string& name) {
    static const std::map<std::string, TNavigateBtn> buttons = {
        {"FIRST", TNavigateBtn::nbFirst},   {"PRIOR", TNavigateBtn::nbPrior},   {"NEXT", TNavigateBtn::nbNext},
        {"LAST", TNavigateBtn::nbLast},     {"INSERT", TNavigateBtn::nbInsert}, {"DELETE", TNavigateBtn::nbDelete},
        {"EDIT", TNavigateBtn::nbEdit},     {"POST", TNavigateBtn::nbPost},     {"CANCEL", TNavigateBtn::nbCancel},
        {"REFRESH", TNavigateBtn::nbRefresh}};
    if (auto found = buttons.find(UpperCase(name)); found != buttons.end()) return found->second;
    throw std::runtime_error("unknown navigator button " + name);
}

// The actions of "answer modal", separated by ";".
std::vector<std::string> ModalActions(const std::string& text) {
    std::vector<std::string> actions;
    std::istringstream parts(text);
    // "click A; key B TAB" gives two actions. The blank after the semicolon stays in the text but
    // is skipped when RunLine reads its words. There is no escape, so a text typed inside a modal
    // form cannot contain a semicolon.
    for (std::string action; std::getline(parts, action, ';');) actions.push_back(action);
    return actions;
}

// The session values a script can print, in the order of the session state.
const char* const kSessionTexts[] = {
    "gStProtocolo", "gStParamLogin", "gStServidor", "gStUsuario",  "gStPerfil",   "gStFiltro",
    "gStAcerca1",   "gStAcerca2",    "gStCodUsua",  "gStNumPerfil", "gStTipUsua", "gStNomProg",
    "gStIpCliente", "gStUsuarioRed"};

}  // namespace

ScriptRunner::ScriptRunner(const ModuleLibrary& module, HeadlessInteraction& interaction, std::ostream& out)
    : module_(module), interaction_(interaction), out_(out) {}

void ScriptRunner::RunFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read the script " + path);
    std::string line;
    // Blank lines and comments are counted too, so the number in an error matches the one an
    // editor shows.
    for (int number = 1; std::getline(file, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            // Adds the place to the message, as in "demo.txt:3: unknown key X", and stops the
            // script at the first line that fails.
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + error.what());
        }
    }
}

void ScriptRunner::RunLine(const std::string& line) {
    std::istringstream words(line);
    std::string action, target;
    // A one-word action such as "dump" leaves target empty, which is harmless because it is not
    // used there.
    words >> action >> target;
    if (action.empty() || action[0] == '#') return;
    std::string rest;
    // Drops the blanks before the value but keeps those inside and after it. With nothing left on
    // the line, rest stays empty.
    std::getline(words >> std::ws, rest);

    if (action == "click") UserClick(FindAs<TControl>(target));
    else if (action == "dblclick") UserDoubleClick(FindAs<TControl>(target));
    else if (action == "focus") UserFocus(FindAs<TWinControl>(target));
    else if (action == "type") UserType(FindAs<TWinControl>(target), rest);
    else if (action == "key") {
        TShiftState shift = 0;
        const std::uint16_t key = KeyCode(rest, shift);
        UserPressKey(FindAs<TWinControl>(target), key, shift);
    } else if (action == "menu") UserChoose(FindAs<TMenuItem>(target));
    else if (action == "navigate") {
        TDBNavigator& navigator = FindAs<TDBNavigator>(target);
        const TNavigateBtn button = NavigatorButtonNamed(rest);
        // The click goes through DispatchToApplication instead of being called directly, like an
        // event that reaches the application.
        DispatchToApplication(&navigator, [&navigator, button] { navigator.BtnClick(button); });
    }
    else if (action == "answer") {
        if (target == "button") interaction_.AnswerButton(ButtonNamed(rest));
        else if (target == "file") interaction_.AnswerFile(rest);
        else if (target == "date") interaction_.AnswerDate(StrToDate(rest));
        else if (target == "colour") interaction_.AnswerColor(static_cast<TColor>(StrToInt(rest)));
        else if (target == "cancel") interaction_.AnswerCancel();
        else if (target == "modal") answerModal(ModalActions(rest));
        else throw std::runtime_error("unknown answer " + target);
    } else if (action == "print" && target == "session") {
        // This branch stands before the plain print, which would look for a control called
        // "session". Names the module does not export come back null and are skipped.
        for (const char* name : kSessionTexts)
            if (const auto* text = module_.SessionText(name)) out_ << name << " = " << *text << "\n";
        if (const auto* position = module_.SessionSmallInt("gSmPosTipUsua"))
            out_ << "gSmPosTipUsua = " << *position << "\n";
    } else if (action == "print") out_ << target << " = " << FindAs<TControl>(target).Caption() << "\n";
    else if (action == "dump") DumpScreen(out_);
    else throw std::runtime_error("unknown action " + action);
    // Reached only when the action did not throw; after an error, the host's Run prints the
    // pending dialogs itself.
    PrintDialogs();
}

void ScriptRunner::answerModal(std::vector<std::string> actions) {
    // The callback runs later, after answerModal has returned, so it owns the list of actions. It
    // also holds this, so the runner must still exist when the modal form opens.
    interaction_.AnswerModal([this, actions = std::move(actions)](TForm& form) {
        try {
            for (const std::string& action : actions) RunLine(action);
        } catch (const std::exception& error) {
            // The error is reported here and not passed on, so it does not unwind through the code
            // that is showing the form. The remaining actions are dropped and mrCancel asks the
            // form to close.
            out_ << "[error] in the modal form " << form.Name() << ": " << error.what() << "\n";
            form.SetModalResult(mrCancel);
        }
    });
}

void ScriptRunner::PrintDialogs() {
    // TakeShown hands over what has gathered since the previous call, so nested calls from a modal
    // form do not print a dialog twice.
    for (const ShownDialog& dialog : interaction_.TakeShown()) out_ << "[dialog] " << dialog.Describe() << "\n";
}
