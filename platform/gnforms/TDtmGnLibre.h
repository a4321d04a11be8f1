#pragma once

#include <string>

#include "platform/vcl/DataModule.h"

class TDBGrid;

// The suite's shared data module. The module creates one instance into
// `DtmGnLibre` after its screen, whose first state changes come earlier,
// so what they call is also a static member.
class TDtmGnLibre : public TDataModule {
public:
    explicit TDtmGnLibre(TComponent* owner);

    // The index, in the grid's column collection, of the first column
    // showing that field (names compared without regard to case); -1 when
    // none does.
    static int NumeroColumna(const TDBGrid& grid, const std::string& fieldName);
};

// The shared instance; null until the module creates it.
extern TDtmGnLibre* DtmGnLibre;
