// Word-processor merges: a merge is a letter template whose <<FIELD>> marks
// take the values of the grid's fields, saved per program in GN_CWORD with
// the fields its author was allowed to use. Running one writes one letter
// per row into a text file, a page break between letters, and adds the
// file's path to the caller's list.
#include <type_traits>

#include "platform/db/DataSet.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/FreeingPtr.h"
#include "siblings/DynamicOutputsAbi.h"
#include "siblings/support/DefinitionDialog.h"
#include "siblings/support/DefinitionText.h"
#include "siblings/support/EntryArguments.h"
#include "siblings/support/GridData.h"
#include "siblings/support/OutputFile.h"

namespace {

// Key of the list of allowed fields that is stored with each merge. AskMerge writes it; editing
// and running read it back.
constexpr const char* kFields = "CAMPOS";
// Name of the memo in the dialog, needed both to add it and to read it. It is not a key of the
// stored content, where the template is the body.
constexpr const char* kTemplate = "MemPlantilla";

// A mark of the template: the field name between "<<" and ">>".
struct Mark {
    // Offset of the first "<" in the template; `length` counts the delimiters as well, so start
    // plus length is where the plain text goes on.
    std::size_t start;
    std::size_t length;
    std::string field;
};

// Lists the marks in the order in which they open. In "Hola << NOMBRE >>" the mark opens at 5 and
// closes at 15, which gives start 5, length 12 and, once trimmed, the field NOMBRE.
std::vector<Mark> Marks(const std::string& text) {
    std::vector<Mark> marks;
    for (std::size_t open = text.find("<<"); open != std::string::npos; open = text.find("<<", open + 2)) {
        const std::size_t close = text.find(">>", open + 2);
        // With no ">>" after this point no later mark can be closed either, so the scan ends. The
        // unclosed "<<" is no mark and stays in the letter as plain text.
        if (close == std::string::npos) break;
        marks.push_back({open, close + 2 - open, Trim(text.substr(open + 2, close - open - 2))});
    }
    return marks;
}

// Upper and lower case are equal here, so a user may type <<nombre>> for the field NOMBRE. An
// empty list allows nothing.
bool Allowed(const std::string& field, const std::vector<std::string>& allowed) {
    for (const std::string& name : allowed)
        if (SameText(name, field)) return true;
    return false;
}

// Returns the reason to keep the dialog open, or empty text to accept. Only the first mark outside
// the list is reported, so a template with several bad marks is corrected one message at a time. A
// template without marks passes.
std::string TemplateRefusal(const DefinitionDialog& dialog, const std::vector<std::string>& allowed) {
    if (dialog.Name().empty()) return "Escriba el nombre de la combinación.";
    for (const Mark& mark : Marks(dialog.Text(kTemplate)))
        if (!Allowed(mark.field, allowed)) return "El campo " + mark.field + " no está disponible para la combinación.";
    return {};
}

// Gives a new merge a starting text that uses each allowed field once: CODIGO and NOMBRE become
// the lines "CODIGO: <<CODIGO>>" and "NOMBRE: <<NOMBRE>>".
std::string SampleTemplate(const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& field : fields) text += field + ": <<" + field + ">>\r\n";
    return text;
}

// Asks the name and the template; false when cancelled.
bool AskMerge(const std::string& caption, Definition& merge, const std::vector<std::string>& allowed,
              const std::string& templateText) {
    FreeingPtr<DefinitionDialog> dialog(new DefinitionDialog(caption));
    dialog->AddName(merge.name);
    dialog->AddText(kTemplate, templateText);
    const DefinitionDialog& shown = *dialog;
    if (!dialog->Run([&shown, &allowed] { return TemplateRefusal(shown, allowed); })) return false;
    // The content is built anew from the allowed list and the memo. Storing the list beside the
    // template is what lets later edits and runs apply the author's limits, whoever performs them.
    DefinitionText text;
    text.SetList(kFields, allowed);
    text.SetBody(dialog->Text(kTemplate));
    merge.name = dialog->Name();
    merge.content = text.Format();
    return true;
}

// Copies the template piece by piece, with `done` as the offset just after the last mark replaced.
// For "Sr. <<NOMBRE>>:" and the value Ana, "Sr. " is copied, the mark at 4 with length 10 becomes
// Ana, and the rest from 14 on gives "Sr. Ana:".
std::string Letter(const std::string& templateText, const TDataSet& row, const std::vector<std::string>& allowed) {
    std::string letter;
    std::size_t done = 0;
    for (const Mark& mark : Marks(templateText)) {
        letter += templateText.substr(done, mark.start - done);
        // The stored list is checked again for each letter, so a mark outside it shows no data
        // even when the grid has that field. Such a mark, or one whose field the grid lacks, is
        // replaced by nothing instead of being left visible.
        const TField* field = Allowed(mark.field, allowed) ? row.FindField(mark.field) : nullptr;
        letter += field ? field->AsString() : std::string();
        done = mark.start + mark.length;
    }
    return letter + templateText.substr(done);
}

// Parses the definition once and then adds one letter per row that ForEachRow visits.
std::string Letters(const Definition& merge, TDataSet* grid) {
    const DefinitionText text = DefinitionText::Parse(merge.content);
    const std::vector<std::string> allowed = text.List(kFields);
    std::string letters;
    ForEachRow(grid, [&](const TDataSet& row) {
        // The form feed goes in front of a letter, and only once there is some text, so the file
        // does not begin with a page break.
        if (!letters.empty()) letters += "\f";
        letters += Letter(text.Body(), row, allowed);
    });
    return letters;
}

}  // namespace

extern "C" {

void CrearCombinacionWord(std::uint32_t /*window*/, TDCOMConnection* link, std::uint16_t /*company*/, BSTR program,
                          BSTR /*user*/, BSTR /*credential*/, BSTR /*formName*/, BSTR formTitle,
                          TStringList* /*list*/, bool typeA, TDataSet* grid, bool* changed) {
    DefinitionStore store = StoreOf(link, kMergeTable, program);
    // This list has three uses: it limits the marks, fills the sample template and is saved with
    // the merge. `typeA` therefore settles for good whether the merge can show audit fields.
    const std::vector<std::string> allowed = OfferedFields(grid, typeA ? AuditFields::Offered : AuditFields::Withheld);
    Definition merge;
    if (!AskMerge("Nueva combinación - " + BStrToUtf8(formTitle), merge, allowed, SampleTemplate(allowed))) return;
    store.Add(merge.name, merge.content);
    MarkChanged(changed);
}

void EliminarCombinacionWord(std::uint32_t /*window*/, TDCOMConnection* link, std::uint16_t /*company*/,
                             BSTR program, BSTR /*user*/, BSTR /*credential*/, BSTR /*formName*/, BSTR formTitle,
                             TStringList* /*list*/, bool* changed) {
    DefinitionStore store = StoreOf(link, kMergeTable, program);
    const std::string caption = "Eliminar combinación - " + BStrToUtf8(formTitle);
    const std::vector<Definition> merges = store.List();
    const int chosen = ChooseDefinition(caption, merges);
    // Nothing is removed and `changed` stays untouched unless a merge was picked and the deletion
    // confirmed. `chosen` indexes `merges`, so the test for a negative value has to come first.
    if (chosen < 0 || !ConfirmDeletion(caption, merges[chosen])) return;
    store.Remove(merges[chosen]);
    MarkChanged(changed);
}

// The template may use only the fields its author was allowed to use.
void EditarCombinacionWord(std::uint32_t /*window*/, TDCOMConnection* link, std::uint16_t /*company*/,
                           BSTR program, BSTR /*user*/, BSTR /*credential*/, BSTR /*formName*/, BSTR formTitle,
                           TStringList* /*list*/) {
    DefinitionStore store = StoreOf(link, kMergeTable, program);
    const std::string caption = "Editar combinación - " + BStrToUtf8(formTitle);
    const std::vector<Definition> merges = store.List();
    const int chosen = ChooseDefinition(caption, merges);
    if (chosen < 0) return;
    Definition merge = merges[chosen];
    const DefinitionText text = DefinitionText::Parse(merge.content);
    // The list comes from the stored merge and not from a grid, so an edit cannot widen it. Save
    // receives the untouched stored entry together with the edited copy.
    if (AskMerge(caption, merge, text.List(kFields), text.Body())) store.Save(merges[chosen], merge);
}

void AbrirCombinacionWord(std::uint32_t /*window*/, TDCOMConnection* link, std::uint16_t /*company*/, BSTR program,
                          BSTR /*user*/, BSTR /*credential*/, BSTR /*formName*/, std::int16_t number,
                          TStringList* list, TDataSet* grid) {
    const DefinitionStore store = StoreOf(link, kMergeTable, program);
    const Definition merge = StoredDefinition(store, number);
    const auto file = OutputPath(BStrToUtf8(program), "Combinacion", number, ".txt");
    WriteOutput(file, Letters(merge, grid), "Combinación con Word");
    // The path is added after the write, so a write that throws leaves the caller's list without
    // it. The caller may pass no list at all.
    if (list) list->Add(file.string());
}

}

// Callers bind to these procedures by name, where a wrong parameter list would go unnoticed until
// the call; here it stops the build.
static_assert(std::is_same_v<decltype(&CrearCombinacionWord), CrearCombinacionWordFn>);
static_assert(std::is_same_v<decltype(&EliminarCombinacionWord), EliminarCombinacionWordFn>);
static_assert(std::is_same_v<decltype(&EditarCombinacionWord), EditarCombinacionWordFn>);
static_assert(std::is_same_v<decltype(&AbrirCombinacionWord), AbrirCombinacionWordFn>);
