/*
 * Makes labels start programs when the mouse goes down on them. Pairing labels with paths and
 * naming their keys both write to one list of links, found or extended by linkOf, so the two calls
 * may come in either order. A press looks the link up again, reads the field's value at that
 * moment and starts the program with quoted arguments. Lifetimes are guarded both ways: a
 * destroyed label loses its link, and a destroyed component takes its handlers off the labels.
 */
#include "platform/suite/TVInfoAyuda.h"

#include <algorithm>

#include "platform/db/DataSource.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Label.h"
#include "platform/win/Machine.h"
#include "platform/win/WindowTable.h"

namespace {

constexpr unsigned kProgramStarted = 33;

// One argument of a Windows command line, quoted so that the splitter gives
// it back unchanged: backslashes before a quote (or the closing quote) are
// doubled and quotes escaped.
std::string quotedArgument(const std::string& argument) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // A run of backslashes is held back until the next character decides it. Before a quote it
        // is doubled and one more escapes the quote, so one backslash and a quote become three
        // backslashes and a quote; before other characters it is written unchanged.
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // A path ending in one backslash gets two here, so that the closing quote is not read as
    // escaped.
    quoted.append(backslashes * 2, '\\');
    return quoted + "\"";
}

}  // namespace

void TVInfoAyuda::AsignarEventosMouseDown(const std::vector<TLabel*>& labels, const Variant& paths) {
    // A variant that is not an array counts as no paths, so no label is linked.
    const int pathCount = paths.IsArray() ? paths.HighBound() - paths.LowBound() + 1 : 0;
    for (int i = 0; i < static_cast<int>(labels.size()) && i < pathCount; ++i) {
        TLabel* label = labels[static_cast<std::size_t>(i)];
        // Offsetting by the low bound lets the array start at an index other than 0.
        linkOf(label).program = paths[paths.LowBound() + i].AsString();
        label->SetOnMouseDown([this, label](TObject*, TMouseButton, TShiftState, int, int) { AbrirInformacion(label); });
    }
}

void TVInfoAyuda::CrearLlavesInformacion(const std::string& keyName, const std::string& fieldName, TLabel* label) {
    Link& link = linkOf(label);
    link.keyName = keyName;
    link.fieldName = fieldName;
}

void TVInfoAyuda::AbrirInformacion(TLabel* label) {
    const Link& link = linkOf(label);
    // A label that was given a key but no path ends here without an error.
    if (link.program.empty()) return;
    std::string commandLine = quotedArgument(link.program);
    // With a key name but no value to read, the program still gets "KEY=".
    if (!link.keyName.empty()) commandLine += " " + quotedArgument(link.keyName + "=" + keyValue(link.fieldName));
    if (WinExec(commandLine, SW_SHOWNORMAL) != kProgramStarted)
        throw Exception("No se pudo iniciar el programa " + link.program);
}

// The reference points into the vector, so a later call that adds a link may invalidate it.
// FreeNotification is asked for once per link, when it is created.
TVInfoAyuda::Link& TVInfoAyuda::linkOf(TLabel* label) {
    auto found = std::find_if(links_.begin(), links_.end(), [label](const Link& link) { return link.label == label; });
    if (found != links_.end()) return *found;
    label->FreeNotification(this);
    links_.push_back(Link{label, {}, {}, {}});
    return links_.back();
}

std::string TVInfoAyuda::keyValue(const std::string& fieldName) const {
    if (!Owner()) return {};
    for (int i = 0; i < Owner()->ComponentCount(); ++i) {
        auto* source = dynamic_cast<TDataSource*>(Owner()->Components(i));
        if (!source || !source->DataSet()) continue;
        // The first dataset that has the field decides the result: if it is closed the value is
        // empty, and later sources are not tried.
        if (TField* field = source->DataSet()->FindField(fieldName))
            return source->DataSet()->Active() ? Trim(field->AsString()) : std::string();
    }
    return {};
}

void TVInfoAyuda::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove)
        std::erase_if(links_, [component](const Link& link) { return link.label == component; });
}

void TVInfoAyuda::BeforeDestruction() {
    // The labels may outlive this component; their handlers must not call it.
    for (const Link& link : links_) link.label->SetOnMouseDown(nullptr);
    links_.clear();
    TComponent::BeforeDestruction();
}

VORLIX_REGISTER_CLASSES(SuiteInfoAyuda) {
    registry.Register<TVInfoAyuda, TComponent>("TVInfoAyuda");
}
