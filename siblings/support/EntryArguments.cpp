/*
 * Turns a caller's raw arguments into a store or a definition, raising a message where the
 * connection or the definition is missing.
 */
#include "siblings/support/EntryArguments.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

DefinitionStore StoreOf(TDCOMConnection* connection, const DefinitionTable& table, BSTR program) {
    // Checked before the pointer is dereferenced to give the store its reference.
    if (!connection) throw Exception("No hay conexión con el servidor de aplicaciones.");
    return DefinitionStore(*connection, table, BStrToUtf8(program));
}

void MarkChanged(bool* changed) {
    if (changed) *changed = true;
}

Definition StoredDefinition(const DefinitionStore& store, std::int16_t number) {
    std::optional<Definition> found = store.Find(number);
    if (!found) throw Exception("No existe la definición número " + IntToStr(number) + ".");
    return *found;
}
