/*
 * Resolves the level codes of a record into names with one query on a client dataset that is
 * reused between calls. The constructor declares the query's parameters; CalcNomNiveles fills them
 * from the record, opens the query, gathers the names by level and writes them back to the record.
 * Since nombres_ is shared state, each call starts by closing it.
 */
#include "platform/gnforms/TDtmGnArbol.h"

#include <array>
#include <string>

#include "platform/rtl/SysUtils.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"

namespace {

// Sets the number of parameters created, codes read and fields filled, so these loops stay in
// step.
constexpr int kNiveles = 7;

std::string Nivel(const char* prefix, int level) {
    return prefix + std::to_string(level);
}

}  // namespace

TDtmGnArbol* DtmGnArbol = new TDtmGnArbol(nullptr);

TDtmGnArbol::TDtmGnArbol(TComponent* owner) : TDataModule(owner), nombres_(new SClientDataSet(this)) {
    SetName("DtmGnArbol");
    nombres_->SetName("CdsNombresNivel");
    nombres_->SetProviderName("DtsPGnNivel");
    nombres_->Params().CreateParam(TFieldType::ftSmallint, "PSM_COD_EMPR");
    nombres_->Params().CreateParam(TFieldType::ftInteger, "PIN_RMT_NIVE");
    for (int level = 1; level <= kNiveles; ++level)
        nombres_->Params().CreateParam(TFieldType::ftString, Nivel("PST_COD_NIV", level));
}

void TDtmGnArbol::CalcNomNiveles(TDCOMConnection* remoteServer, TDataSet* dataSet, std::int16_t company,
                                 std::int32_t tree) {
    // One element more than there are levels, so that the level number is the index; element 0
    // stays unused.
    std::array<std::string, kNiveles + 1> codes;
    // Closed before the parameters change, so that the Open below fetches for this record and not
    // the previous one.
    nombres_->Close();
    nombres_->SetRemoteServer(remoteServer);
    nombres_->Params().ParamByName("PSM_COD_EMPR").SetAsSmallInt(company);
    nombres_->Params().ParamByName("PIN_RMT_NIVE").SetAsInteger(tree);
    for (int level = 1; level <= kNiveles; ++level) {
        const TField* code = dataSet->FindField(Nivel("COD_NIV", level));
        codes[level] = code ? Trim(code->AsString()) : std::string();
        TParam& param = nombres_->Params().ParamByName(Nivel("PST_COD_NIV", level));
        // A missing field and a blank code are treated alike: the parameter is cleared and not
        // sent as an empty text.
        if (codes[level].empty()) param.Clear();
        else param.SetAsString(codes[level]);
    }
    nombres_->Open();

    std::array<std::string, kNiveles + 1> names;
    for (nombres_->First(); !nombres_->Eof(); nombres_->Next()) {
        const int level = nombres_->FieldByName("NIV_NIVE")->AsInteger();
        // The level comes from the server and indexes the array, so values outside 1 to 7 are
        // skipped.
        if (level >= 1 && level <= kNiveles) names[level] = Trim(nombres_->FieldByName("NOM_NIVE")->AsString());
    }
    std::string joined;
    for (int level = 1; level <= kNiveles; ++level) {
        // Written even when no name came back, which blanks a name left from earlier codes.
        if (TField* name = dataSet->FindField(Nivel("DtfNmbNiv", level))) name->SetAsString(names[level]);
        // Empty levels leave no gap: codes "01", "" and "03" give "01.03".
        if (!codes[level].empty()) joined += (joined.empty() ? "" : ".") + codes[level];
    }
    if (TField* joinedCodes = dataSet->FindField("DtfCodNiveles")) joinedCodes->SetAsString(joined);
}
