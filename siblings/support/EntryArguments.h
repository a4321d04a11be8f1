#pragma once

#include <string>

#include "platform/rtl/WideStrings.h"
#include "siblings/support/DefinitionStore.h"

// The definitions of the program named by a caller's BSTR, through the
// caller's connection; raises when the caller gave no connection.
DefinitionStore StoreOf(TDCOMConnection* connection, const DefinitionTable& table, BSTR program);

// Sets the caller's "definitions changed" flag, when it gave one.
void MarkChanged(bool* changed);

// The stored definition of that number; raises naming it when there is none.
Definition StoredDefinition(const DefinitionStore& store, std::int16_t number);
