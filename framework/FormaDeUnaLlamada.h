#pragma once

#include "platform/rtl/Component.h"

// A form of the suite's form package made for one call: created with its
// owner into the package's variable, freed and the variable cleared when
// the scope ends, also when the call raises.
template <class Forma>
class FormaDeUnaLlamada {
public:
    FormaDeUnaLlamada(Forma*& variable, TComponent* owner) : variable_(variable) { variable_ = new Forma(owner); }
    ~FormaDeUnaLlamada() { FreeAndNil(variable_); }
    FormaDeUnaLlamada(const FormaDeUnaLlamada&) = delete;
    FormaDeUnaLlamada& operator=(const FormaDeUnaLlamada&) = delete;

    Forma* operator->() const { return variable_; }

private:
    Forma*& variable_;
};
