/*
 * Writes the live state of the application as indented text, walking the Screen's lists of data
 * modules and then of forms. A form is printed in three passes: its tree of controls, its main
 * menu, and the components it owns that are neither controls nor menu items. Data modules get only
 * the last of these passes. The helpers pass a depth down, and each level adds two spaces to the
 * indentation.
 */
#include "host/ScreenDump.h"

#include <ostream>
#include <string>
#include <utility>

#include "platform/db/DataSet.h"
#include "platform/dbctrls/DBGrid.h"
#include "platform/dbctrls/DBNavigator.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/DataModule.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/WinControl.h"

namespace {

std::string Indent(int depth) {
    return std::string(static_cast<std::size_t>(depth) * 2, ' ');
}

// What the user's rights change in data controls: a navigator's visible
// buttons, a grid's columns when they were given.
void DumpDataControl(std::ostream& out, const TControl& control) {
    // Indexed by the numeric value of TNavigateBtn, so the names must stay in the order of that
    // enumeration.
    static constexpr const char* buttonNames[] = {"first", "prior", "next", "last", "insert",
                                                  "delete", "edit",  "post", "cancel", "refresh"};
    if (const auto* navigator = dynamic_cast<const TDBNavigator*>(&control)) {
        out << " buttons [";
        // Empty for the first button only: std::exchange hands out the old text and leaves a space
        // for the next, which gives "[first prior next]" with no stray blank.
        const char* separator = "";
        for (TNavigateBtn button : navigator->VisibleButtons())
            out << std::exchange(separator, " ") << buttonNames[static_cast<int>(button)];
        out << "]";
    }
    // Columns that were not customised are left out, since they add nothing to the dataset's own
    // list of fields.
    if (const auto* grid = dynamic_cast<const TDBGrid*>(&control); grid && grid->Columns().Customized()) {
        out << " columns [";
        for (int c = 0; c < grid->Columns().Count(); ++c) out << (c ? " " : "") << grid->Columns().Items(c)->FieldName();
        out << "]";
    }
}

void DumpControl(std::ostream& out, const TControl& control, int depth) {
    out << Indent(depth) << control.Name() << ": " << control.ClassName();
    if (!control.Caption().empty()) out << " \"" << control.Caption() << "\"";
    if (!control.Visible()) out << " [hidden]";
    if (!control.Enabled()) out << " [disabled]";
    DumpDataControl(out, control);
    out << "\n";
    // Only windowed controls hold children, so any other control ends the recursion.
    if (const auto* windowed = dynamic_cast<const TWinControl*>(&control))
        for (int i = 0; i < windowed->ControlCount(); ++i) DumpControl(out, *windowed->Controls(i), depth + 1);
}

void DumpMenuItem(std::ostream& out, const TMenuItem& item, int depth) {
    out << Indent(depth) << item.Name() << " \"" << item.Caption() << "\"";
    if (item.ShortCut() != scNone) out << " " << ShortCutToText(item.ShortCut());
    if (!item.Visible()) out << " [hidden]";
    if (!item.Enabled()) out << " [disabled]";
    out << "\n";
    // Submenus are the items of an item; one without items ends the recursion.
    for (int i = 0; i < item.Count(); ++i) DumpMenuItem(out, *item.Items(i), depth + 1);
}

void DumpRows(std::ostream& out, TDataSet& dataSet, int depth) {
    out << Indent(depth) << dataSet.Name() << ": " << dataSet.ClassName();
    if (dataSet.ReadOnly()) out << " [read-only]";
    // A closed dataset ends its line here, before the record count and the fields are asked for.
    if (!dataSet.Active()) {
        out << " [closed]\n";
        return;
    }
    out << " " << dataSet.RecordCount() << " rows\n";
    std::string header;
    for (int f = 0; f < dataSet.FieldCount(); ++f) header += (f ? " | " : "") + dataSet.Fields(f)->FieldName();
    out << Indent(depth + 1) << header << "\n";
    for (int row = 0; row < dataSet.RecordCount(); ++row) {
        // Built before the fields are read and kept until the line is complete, because the texts
        // below must come from this row. It takes the dataset as non-const, which is why DumpRows
        // does too.
        TDataSet::ListedRow listed(dataSet, row);
        std::string line;
        // Uses the display text, so the output shows values as the screen formats them, not as
        // they are stored.
        for (int f = 0; f < dataSet.FieldCount(); ++f) line += (f ? " | " : "") + dataSet.Fields(f)->DisplayText();
        out << Indent(depth + 1) << line << "\n";
    }
}

// Components that are neither controls nor menu items: datasets with their
// rows, data sources, connections, dialogs.
void DumpNonVisual(std::ostream& out, const TComponent& root, int depth) {
    for (int i = 0; i < root.ComponentCount(); ++i) {
        TComponent* component = root.Components(i);
        // Controls and menu items have their own passes, and fields already appear as the columns
        // of their dataset; without this test they would be listed twice.
        if (dynamic_cast<TControl*>(component) || dynamic_cast<TMenuItem*>(component) ||
            dynamic_cast<TField*>(component))
            continue;
        if (auto* dataSet = dynamic_cast<TDataSet*>(component)) DumpRows(out, *dataSet, depth);
        else out << Indent(depth) << component->Name() << ": " << component->ClassName() << "\n";
    }
}

}  // namespace

void DumpScreen(std::ostream& out) {
    for (int i = 0; i < Screen()->DataModuleCount(); ++i) {
        TDataModule& module = *Screen()->DataModules(i);
        out << "data module " << module.Name() << ": " << module.ClassName() << "\n";
        DumpNonVisual(out, module, 1);
    }
    for (int i = 0; i < Screen()->FormCount(); ++i) {
        TForm& form = *Screen()->Forms(i);
        out << "form " << form.Name() << ": " << form.ClassName() << " \"" << form.Caption() << "\""
            << (form.Visible() ? "" : " [hidden]") << "\n";
        for (int c = 0; c < form.ControlCount(); ++c) DumpControl(out, *form.Controls(c), 1);
        // A form may have no main menu; the null test then leaves the menu section out.
        if (TMainMenu* menu = form.Menu()) {
            out << Indent(1) << "menu " << menu->Name() << "\n";
            for (int m = 0; m < menu->Items()->Count(); ++m) DumpMenuItem(out, *menu->Items()->Items(m), 2);
        }
        DumpNonVisual(out, form, 1);
    }
}
