#include "platform/suite/TVNotas.h"

#include "platform/rtl/ClassRegistry.h"

#include "platform/db/DataSet.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/FreeingPtr.h"
#include "platform/suite/TVNotasDialog.h"

namespace {

constexpr const char* kNotesProvider = "DtsPTemporal";
constexpr const char* kNoteColumns = "SELECT FOR_NOTA, LLA_NOTA, USU_NOTA, FEC_NOTA, TEX_NOTA FROM GN_NOTAS";
// Notas reads these columns by position, so their order must match its row[0] to row[3].
constexpr const char* kNotesStatement =
    "SELECT NUM_NOTA, USU_NOTA, FEC_NOTA, TEX_NOTA FROM GN_NOTAS "
    "WHERE FOR_NOTA = :FORMA AND LLA_NOTA = :LLAVE ORDER BY NUM_NOTA";

}  // namespace

TVNotas::TVNotas(TComponent* owner) : TSpeedButton(owner) {}

// Fetches the whole list from the server at each call; nothing is cached.
bool TVNotas::ExistenNotas() const {
    return !Notas().empty();
}

std::vector<TNota> TVNotas::Notas() const {
    std::string key;
    if (!Servidor() || !recordKey(key)) return {};
    const RowSet rows = Servidor()->GetAppServer().Fetch(
        kNotesProvider, kNotesStatement,
        {{"FORMA", TFieldType::ftString, Variant(forma_)}, {"LLAVE", TFieldType::ftString, Variant(key)}});
    std::vector<TNota> notas;
    // A null date becomes 0. The user code is trimmed, while the note's text keeps its spaces.
    for (const std::vector<Variant>& row : rows.rows)
        notas.push_back({row[0].AsInteger(), Trim(VarToStr(row[1])), row[2].IsNull() ? 0 : row[2].AsDateTime(),
                         VarToStr(row[3])});
    return notas;
}

void TVNotas::AgregarNota(const std::string& texto) {
    std::string key;
    if (!Servidor() || !recordKey(key)) throw Exception("No hay un registro al que agregar la nota");
    // The values in the last list follow the order of the fields above them: form, key, user,
    // time, text. NUM_NOTA is not among them, so no number is sent with a new note.
    RowChange note{UpdateKind::Insert,
                   {{"FOR_NOTA", TFieldType::ftString, 30},
                    {"LLA_NOTA", TFieldType::ftString, 200},
                    {"USU_NOTA", TFieldType::ftString, 8},
                    {"FEC_NOTA", TFieldType::ftDateTime},
                    {"TEX_NOTA", TFieldType::ftMemo}},
                   {},
                   {forma_, key, usuario_, Variant::FromDate(Now()), texto}};
    Servidor()->GetAppServer().Apply(kNotesProvider, kNoteColumns, note);
}

bool TVNotas::recordKey(std::string& key) const {
    key.clear();
    // An empty key with a true result stands for the form as a whole, unlike the false below,
    // which means there is no current record.
    if (!DataSet() || campo_.empty()) return true;
    if (!DataSet()->Active() || DataSet()->IsEmpty()) return false;
    key = Trim(DataSet()->FieldByName(campo_)->AsString());
    return true;
}

void TVNotas::Click() {
    // The dialog has no owner, so the FreeingPtr is what frees it, also when ShowModal raises.
    FreeingPtr<TVNotasDialog> dialog(new TVNotasDialog(nullptr, *this));
    dialog->ShowModal();
    TSpeedButton::Click();
}

void TVNotas::Notification(TComponent* component, TOperation operation) {
    TSpeedButton::Notification(component, operation);
    ClearIfFreed(dataSet_, component, operation);
    ClearIfFreed(servidor_, component, operation);
}

VORLIX_REGISTER_CLASSES(SuiteNotas) {
    registry.Register<TVNotas, TSpeedButton>("TVNotas")
        .Reference("DataSet", &TVNotas::SetDataSet)
        .Property("Campo", &TVNotas::SetCampo)
        .Property("Forma", &TVNotas::SetForma)
        .Property("TituloForma", &TVNotas::SetTituloForma);
}
