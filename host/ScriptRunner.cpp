/*
 * Plays a text script against the live screen, one action per line, the way a person would use it.
 * Each line is split into an action, a target and the rest; the target is found by component name
 * or menu captions, and for user actions it must be shown and enabled before the input is passed
 * on. Answers to dialogs are given to the interaction object by lines of their own, and the
 * dialogs shown are printed after each action. The first line that fails ends the script with its
 * file and line number, except inside a modal form, where the failure is printed and the form
 * cancelled.
 */
#include "host/ScriptRunner.h"

#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "host/ModuleLibrary.h"
#include "host/ScreenDump.h"
#include "platform/dbctrls/DBNavigator.h"
#include "platform/report/ReportExportFilter.h"
#include "platform/report/ReportPreview.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/TVxCmbCodigo.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/DataModule.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/Keys.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/WinControl.h"

namespace {

// NAME is looked up in every form and data module; ROOT.NAME in that one.
TComponent& FindNamed(const std::string& path) {
    // The split is at the first dot, and a path with a dot is looked for in that root alone: when
    // the root or the component is missing, no other form is tried.
    const std::size_t dot = path.find('.');
    if (dot != std::string::npos) {
        TComponent* root = Screen()->FindRoot(path.substr(0, dot));
        TComponent* found = root ? root->FindComponent(path.substr(dot + 1)) : nullptr;
        if (found) return *found;
    } else {
        // A form or data module of that name wins over a component of the same name.
        if (TComponent* root = Screen()->FindRoot(path)) return *root;
        // The form in front first: a modal dialog's controls before those of
        // another form of the same class.
        if (TForm* active = Screen()->ActiveForm())
            if (TComponent* found = active->FindComponent(path)) return *found;
        // Forms come before data modules and the first match wins, so a name used in several of
        // them needs the ROOT.NAME form to be certain.
        for (int i = 0; i < Screen()->FormCount(); ++i)
            if (TComponent* found = Screen()->Forms(i)->FindComponent(path)) return *found;
        for (int i = 0; i < Screen()->DataModuleCount(); ++i)
            if (TComponent* found = Screen()->DataModules(i)->FindComponent(path))
                return *found;
    }
    throw std::runtime_error("no component named " + path);
}

// Casting the address gives null for a wrong class instead of std::bad_cast, so the script's
// author reads which class the component really has.
template <class T>
T& FindAs(const std::string& path) {
    if (auto* typed = dynamic_cast<T*>(&FindNamed(path))) return *typed;
    throw std::runtime_error(path + " cannot do that (it is a " + FindNamed(path).ClassName() + ")");
}

// `shift` is only added to, so the caller passes it in cleared. "shift+tab" returns VK_TAB and
// sets ssShift.
std::uint16_t KeyCode(const std::string& name, TShiftState& shift) {
    static const std::map<std::string, std::uint16_t> keys = {
        {"TAB", VK_TAB}, {"ENTER", VK_RETURN}, {"ESC", VK_ESCAPE}, {"DELETE", VK_DELETE}, {"BACKSPACE", VK_BACK}};
    std::string key = UpperCase(name);
    if (key.starts_with("SHIFT+")) {
        shift |= ssShift;
        key = key.substr(6);
    }
    if (auto found = keys.find(key); found != keys.end()) return found->second;
    // "F5" gives VK_F1 + 4. "F13" is out of range and "FX" counts as 0, so both reach the error
    // below.
    if (key.size() >= 2 && key[0] == 'F') {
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
    // Every semicolon separates, so the text typed by such an action cannot contain one. Blanks
    // after it do no harm, because RunLine skips them. An empty text gives no actions.
    std::vector<std::string> actions;
    std::istringstream parts(text);
    for (std::string action; std::getline(parts, action, ';');) actions.push_back(action);
    return actions;
}

// A person reaches only what is shown and enabled: the control, its
// parents and its form.
// A form that waits modally is shown, whether or not a window shows it.
bool IsShown(const TControl& control) {
    // The climb ends at the first form it meets, so whatever that form is placed in is not asked.
    // A control whose parents lead to no form counts as hidden.
    for (const TControl* at = &control; at; at = at->Parent()) {
        if (!at->Visible() && !(dynamic_cast<const TForm*>(at) && static_cast<const TForm*>(at)->Modal())) return false;
        if (dynamic_cast<const TForm*>(at)) return true;
    }
    return false;
}

template <class T>
T& Usable(T& control, const std::string& path) {
    if (!IsShown(control)) throw std::runtime_error(path + " is hidden");
    // Unlike the check for being shown, this one goes on beyond the form to the topmost parent; a
    // single disabled one is enough to refuse.
    for (const TControl* at = &control; at; at = at->Parent())
        if (!at->Enabled()) throw std::runtime_error(path + " is disabled");
    return control;
}

template <class T>
T& FindUsable(const std::string& path) {
    return Usable(FindAs<T>(path), path);
}

// A caption as a person reads it: without the "&" that marks its access key.
std::string CaptionAsRead(const std::string& caption) {
    std::string text;
    // The character after a mark is copied without being looked at, so "&File" reads "File" and "A
    // && B" reads "A & B". A mark at the very end has nothing to stand for and stays.
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        text += caption[i];
    }
    return Trim(text);
}

// Looks at direct children only and without regard to case. `caption` is compared as it comes, so
// the caller trims it.
TMenuItem* SubItemCaptioned(const TMenuItem& menu, const std::string& caption) {
    for (int i = 0; i < menu.Count(); ++i)
        if (SameText(CaptionAsRead(menu.Items(i)->Caption()), caption)) return menu.Items(i);
    return nullptr;
}

// "First/Second/Third": the item of that path of captions, from the active
// form's main menu, then any form's; the first step may name a menu instead.
TMenuItem* ItemByCaptions(const std::string& path) {
    std::vector<std::string> steps;
    std::istringstream parts(path);
    for (std::string step; std::getline(parts, step, '/');) steps.push_back(Trim(step));
    // Goes down one level per step and yields null as soon as a step has no match. `from` is 1
    // when the first step has already named the menu, and 0 when it is a caption of the top level.
    auto follow = [&steps](TMenuItem* item, std::size_t from) {
        for (std::size_t i = from; item && i < steps.size(); ++i) item = SubItemCaptioned(*item, steps[i]);
        return item;
    };
    // The active form is in the list twice, at the front and in its usual place; the second visit
    // only repeats a search that found nothing.
    std::vector<TForm*> forms;
    if (Screen()->ActiveForm()) forms.push_back(Screen()->ActiveForm());
    for (int i = 0; i < Screen()->FormCount(); ++i) forms.push_back(Screen()->Forms(i));
    for (TForm* form : forms) {
        // Needs at least one step, which holds because the caller sends only paths with a slash.
        // Within a form, a menu component of that name is tried before the captions of the main
        // menu.
        if (auto* menu = dynamic_cast<TMenu*>(form->FindComponent(steps.front())))
            if (TMenuItem* item = follow(menu->Items(), 1)) return item;
        if (form->Menu())
            if (TMenuItem* item = follow(form->Menu()->Items(), 0)) return item;
    }
    return nullptr;
}

// A menu item by name, or by its path of captions; refused when it or a
// menu above it is hidden or disabled.
TMenuItem& UsableMenuItem(const std::string& path) {
    // The slash decides how the path is read. Without one, an unknown name raises in FindNamed,
    // while a component that is no menu item becomes null and is refused just below.
    TMenuItem* item = path.find('/') == std::string::npos ? dynamic_cast<TMenuItem*>(&FindNamed(path))
                                                           : ItemByCaptions(path);
    if (!item) throw std::runtime_error("no menu item " + path);
    // The loop ends before the item without a parent, the root that holds the menu's top level, so
    // that one is not tested.
    for (const TMenuItem* at = item; at && at->Parent(); at = at->Parent()) {
        if (!at->Visible()) throw std::runtime_error("the menu item " + path + " is hidden");
        if (!at->Enabled()) throw std::runtime_error("the menu item " + path + " is disabled");
    }
    return *item;
}

// The item of a list of choices: by its caption, else by its number from 0.
int ItemNamed(const TStringList& items, const std::string& name, const std::string& path) {
    // Captions go first: in a list with an item captioned "2", the name 2 chooses that item and
    // not the third one.
    for (int i = 0; i < items.Count(); ++i)
        if (SameText(CaptionAsRead(items[i]), Trim(name))) return i;
    // The default of -1 makes a text that is no number fail the range test.
    const int index = StrToIntDef(Trim(name), -1);
    if (index >= 0 && index < items.Count()) return index;
    throw std::runtime_error(path + " has no item " + name);
}

// Chooses an item of a radio group or a code combo, as a click on it does.
void ChooseItem(const std::string& path, const std::string& name) {
    TControl& control = FindUsable<TControl>(path);
    // The two kinds share no call for choosing, so the class picks it. The index is worked out
    // before the dispatch, so an unknown item leaves the control untouched.
    if (auto* group = dynamic_cast<TRadioGroup*>(&control)) {
        const int index = ItemNamed(group->Items(), name, path);
        DispatchToApplication(group, [group, index] { group->SetItemIndex(index); });
    } else if (auto* combo = dynamic_cast<TVxCmbCodigo*>(&control)) {
        const int index = ItemNamed(combo->Items(), name, path);
        DispatchToApplication(combo, [combo, index] { combo->Choose(index); });
    } else {
        throw std::runtime_error(path + " has no items to choose (it is a " + control.ClassName() + ")");
    }
}

void Navigate(const std::string& path, const std::string& buttonName) {
    TDBNavigator& navigator = FindUsable<TDBNavigator>(path);
    const TNavigateBtn button = NavigatorButtonNamed(buttonName);
    // FindUsable has checked the navigator as a whole; its buttons are not controls looked up by
    // name, so the one wanted is checked here for itself.
    if (!navigator.ButtonVisible(button)) throw std::runtime_error(path + " shows no " + buttonName + " button");
    if (!navigator.ButtonEnabled(button)) throw std::runtime_error(path + "'s " + buttonName + " button is disabled");
    DispatchToApplication(&navigator, [&navigator, button] { navigator.BtnClick(button); });
}

// The report preview on the screen: the last one shown.
TReportPreviewForm& ShownPreview() {
    for (int i = Screen()->FormCount() - 1; i >= 0; --i)
        if (auto* preview = dynamic_cast<TReportPreviewForm*>(Screen()->Forms(i))) return *preview;
    throw std::runtime_error("no report preview is shown");
}

TReportExportFilter& ExportFilterNamed(const TReportPreviewForm& preview, const std::string& name) {
    for (TReportExportFilter* filter : preview.ExportFilters())
        if (SameText(filter->Name(), name)) return *filter;
    throw std::runtime_error("the preview has no export " + name);
}

// The preview's buttons: first, prior, next, last (each printing the page
// then shown), print, export FILTER, close.
void PressPreviewButton(const std::string& button, const std::string& argument, std::ostream& out) {
    TReportPreviewForm& preview = ShownPreview();
    const std::string name = UpperCase(button);
    // A preview can lack some of its buttons, so each branch asks for its own kind before acting;
    // closing needs none.
    auto offered = [&preview, &button](TPreviewButton kind) {
        if (!preview.Offers(kind)) throw std::runtime_error("the preview offers no " + button + " button");
    };
    // The page numbers are functions so that the preview is asked only for the button pressed.
    // Pages count from 0 here.
    const std::map<std::string, std::function<int()>> pages = {
        {"FIRST", [] { return 0; }},
        {"PRIOR", [&preview] { return preview.PageIndex() - 1; }},
        {"NEXT", [&preview] { return preview.PageIndex() + 1; }},
        {"LAST", [&preview] { return preview.PageCount() - 1; }}};
    if (auto page = pages.find(name); page != pages.end()) {
        offered(TPreviewButton::pbNavigator);
        // The index is read back after it is set, so the line printed tells the page the preview
        // really holds: index 2 of 5 pages prints "preview page 3 of 5".
        preview.SetPageIndex(page->second());
        out << "preview page " << preview.PageIndex() + 1 << " of " << preview.PageCount() << "\n";
    } else if (name == "PRINT") {
        offered(TPreviewButton::pbPrint);
        DispatchToApplication(&preview, [&preview] { preview.PrintButton(); });
    } else if (name == "EXPORT") {
        offered(TPreviewButton::pbExport);
        TReportExportFilter& filter = ExportFilterNamed(preview, argument);
        DispatchToApplication(&preview, [&preview, &filter] { preview.ExportButton(filter); });
    } else if (name == "CLOSE") {
        // Closes by way of the modal result, which ends the preview's modal wait as a cancel.
        preview.SetModalResult(mrCancel);
    } else {
        throw std::runtime_error("unknown preview button " + button);
    }
}

// The session values a script can print, in the order of the session state.
const char* const kSessionTexts[] = {
    "gStProtocolo", "gStParamLogin", "gStServidor", "gStUsuario",  "gStPerfil",   "gStFiltro",
    "gStAcerca1",   "gStAcerca2",    "gStCodUsua",  "gStNumPerfil", "gStTipUsua", "gStNomProg",
    "gStIpCliente", "gStUsuarioRed"};

}  // namespace

// The module and the stream are held by reference, so both have to outlive the runner.
ScriptRunner::ScriptRunner(const ModuleLibrary& module, HeadlessInteraction& interaction, std::ostream& out)
    : module_(module), interaction_(interaction), out_(out) {}

void ScriptRunner::RunFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read the script " + path);
    std::string line;
    // Blank lines and remarks are counted too, so the number in an error is the line's place in
    // the file.
    for (int number = 1; std::getline(file, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + error.what());
        }
    }
}

void ScriptRunner::RunLine(const std::string& line) {
    std::istringstream words(line);
    std::string action, target;
    // "type NAME two words" gives the action type, the target NAME and the rest "two words".
    // Blanks before the rest are dropped, those inside and after it stay. Missing parts are simply
    // empty.
    words >> action >> target;
    if (action.empty() || action[0] == '#') return;
    std::string rest;
    std::getline(words >> std::ws, rest);

    // Focus, type and key ask for a TWinControl, while a click takes any control. For a menu the
    // target and the rest are joined again with one blank, because a path such as "File/Save as"
    // has been cut in two by the split above.
    if (action == "click") UserClick(FindUsable<TControl>(target));
    else if (action == "dblclick") UserDoubleClick(FindUsable<TControl>(target));
    else if (action == "focus") UserFocus(FindUsable<TWinControl>(target));
    else if (action == "type") UserType(FindUsable<TWinControl>(target), rest);
    else if (action == "key") {
        // The key's name stands in the rest, as the target is the control that receives it.
        TShiftState shift = 0;
        const std::uint16_t key = KeyCode(rest, shift);
        UserPressKey(FindUsable<TWinControl>(target), key, shift);
    } else if (action == "menu") UserChoose(UsableMenuItem(target + (rest.empty() ? "" : " " + rest)));
    else if (action == "choose") ChooseItem(target, rest);
    else if (action == "navigate") Navigate(target, rest);
    else if (action == "preview") PressPreviewButton(target, rest, out_);
    else if (action == "answer") {
        // The name is resolved while this line runs, so a misspelt button fails here and not when
        // a dialog asks for its answer.
        if (target == "button") interaction_.AnswerButton(ButtonNamed(rest));
        else if (target == "file") interaction_.AnswerFile(rest);
        else if (target == "date") interaction_.AnswerDate(StrToDate(rest));
        else if (target == "colour") interaction_.AnswerColor(static_cast<TColor>(StrToInt(rest)));
        else if (target == "cancel") interaction_.AnswerCancel();
        else if (target == "modal") answerModal(ModalActions(rest));
        else throw std::runtime_error("unknown answer " + target);
    } else if (action == "print" && target == "session") {
        // A name the module does not export is left out without an error. Neither gStClave nor
        // gStClaUsua is in the list, so the credentials are not printed.
        for (const char* name : kSessionTexts)
            if (const auto* text = module_.SessionText(name)) out_ << name << " = " << *text << "\n";
        // Asked for apart from the texts, since a number's symbol is formed differently and its
        // type is another.
        if (const auto* position = module_.SessionSmallInt("gSmPosTipUsua"))
            out_ << "gSmPosTipUsua = " << *position << "\n";
    } else if (action == "print") out_ << target << " = " << FindAs<TControl>(target).Caption() << "\n";
    else if (action == "dump") DumpScreen(out_);
    else throw std::runtime_error("unknown action " + action);
    // Actions run inside a modal form come through here as well, so their dialogs are printed
    // before the outer action returns.
    PrintDialogs();
}

// The actions are taken by value and moved into the callback, because it runs later, once the form
// waits, when the script line they came from is gone. It also keeps `this`, so the runner must
// still exist then.
void ScriptRunner::answerModal(std::vector<std::string> actions) {
    interaction_.AnswerModal([this, actions = std::move(actions)](TForm& form) {
        // An error is held here and not let out into the code that shows the form. The remaining
        // actions are dropped and the form is cancelled, since nothing else would end its wait;
        // the outer script goes on with its next line.
        try {
            for (const std::string& action : actions) RunLine(action);
        } catch (const std::exception& error) {
            out_ << "[error] in the modal form " << form.Name() << ": " << error.what() << "\n";
            form.SetModalResult(mrCancel);
        }
    });
}

void ScriptRunner::PrintDialogs() {
    for (const ShownDialog& dialog : interaction_.TakeShown()) out_ << "[dialog] " << dialog.Describe() << "\n";
}
