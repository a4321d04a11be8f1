/*
 * Finds a grid column by its field name, using the grid's column collection and no module state.
 */
#include "platform/gnforms/TDtmGnLibre.h"

#include "platform/dbctrls/DBGrid.h"

TDtmGnLibre* DtmGnLibre = nullptr;

TDtmGnLibre::TDtmGnLibre(TComponent* owner) : TDataModule(owner) {}

int TDtmGnLibre::NumeroColumna(const TDBGrid& grid, const std::string& fieldName) {
    return grid.Columns().IndexOfField(fieldName);
}
