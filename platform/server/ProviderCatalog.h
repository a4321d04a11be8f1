#pragma once

#include <string>

// A provider of the server: its own statement (run when the client sends no
// command text; empty when it has none) and the tables that rows posted
// through it may be written to, separated by blanks (empty: it only reads).
struct ProviderDefinition {
    const char* name;
    const char* ownStatement;
    const char* writableTables;

    bool Writes(const std::string& table) const;
};

// The provider of that name (without regard to case), or null.
const ProviderDefinition* FindProvider(const std::string& name);
