#pragma once

#include <string>
#include <vector>

#include "platform/db/RowSet.h"
#include "platform/rtl/Variant.h"

// A parameter of a client's statement: its name (without the colon), its
// declared type and its value.
struct ProviderParam {
    std::string name;
    TFieldType type = TFieldType::ftUnknown;
    Variant value;
};

// What a connection reaches: a server object whose methods are called by
// name, and its providers, the named datasets that client datasets open and
// post their rows to. Every refusal raises EDatabaseError.
class AppServer {
public:
    virtual ~AppServer() = default;

    // Arguments go by reference: what the server writes into them replaces
    // the caller's variables. A method the server does not have raises.
    virtual Variant Call(const std::string& method, std::vector<Variant*> arguments) = 0;

    // Runs the client's statement (its command text; empty runs the
    // provider's own statement) with its parameters and returns the rows.
    virtual RowSet Fetch(const std::string& provider, const std::string& commandText,
                         const std::vector<ProviderParam>& params) = 0;

    // Applies one posted or deleted row at once, through the statement it was read with.
    virtual void Apply(const std::string& provider, const std::string& commandText, const RowChange& change) = 0;
};
