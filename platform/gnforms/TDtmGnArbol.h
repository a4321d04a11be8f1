#pragma once

#include <cstdint>

#include "platform/vcl/DataModule.h"

class SClientDataSet;
class TDataSet;
class TDCOMConnection;

// The suite's data module of the organisation's level trees. A company
// keeps numbered trees of up to seven levels; a record places itself in
// one tree (its RMT_NIVE) with one code per level (COD_NIV1 ... COD_NIV7).
// The names live on the server in GN_NIVEL, one row per tree, level and
// code, read through the provider "DtsPGnNivel".
class TDtmGnArbol : public TDataModule {
public:
    explicit TDtmGnArbol(TComponent* owner);

    // Fills the current record's level-name fields "DtfNmbNiv1" ...
    // "DtfNmbNiv7" (those the dataset has) with the names of its codes
    // "COD_NIV1" ... "COD_NIV7" in `tree` of `company`, empty for a code
    // without a name; and "DtfCodNiveles", when present, with the non-empty
    // codes joined by ".". Meant for the dataset's calculated-fields event:
    // one server fetch per record.
    void CalcNomNiveles(TDCOMConnection* remoteServer, TDataSet* dataSet, std::int16_t company, std::int32_t tree);

private:
    SClientDataSet* nombres_;
};

// The package's own instance, made when the package loads.
extern TDtmGnArbol* DtmGnArbol;
