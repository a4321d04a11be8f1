/*
 * Keeps a fixed table of provider definitions and answers two questions about it. FindProvider
 * turns a name into a pointer to its entry, and Writes, asked of that entry, tells whether a table
 * is on its list of writable ones. The entries are constants built into the program, so a pointer
 * handed out stays valid while the program runs and the caller must not free it.
 */
#include "platform/server/ProviderCatalog.h"

#include <iterator>

#include "platform/rtl/SysUtils.h"

namespace {

// In DtsPGnNivel each level number is paired with its own parameter, so a code matches only at its
// own level. DtsPNmZoltaAgr joins NM_NCMCO, so rows whose COD_CUEN has no match there are left out
// of the sums.
constexpr ProviderDefinition providers[] = {
    {"DtsPNmZolta",
     "SELECT H.ACT_USUA, H.ACT_HORA, H.ACT_ESTA, H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.COD_EMPD, H.COD_CCOS, "
     "H.FEC_PROC, H.COD_CUEN, H.COD_CONC, H.POR_DIST, H.VAL_TRAN FROM NM_ZOLTA H",
     "NM_ZOLTA"},
    {"DtsPGnEmpre", "SELECT COD_EMPR, NOM_EMPR, NIT_EMPR, PAI_EMPR, BMP_REPO FROM GN_EMPRE WHERE (COD_EMPR = :PSM_COD_EMPR)", ""},
    {"DtsPBiEmple",
     "SELECT COD_EMPL, NOM_EMPL, APE_EMPL, COD_INTE FROM BI_EMPLE "
     "WHERE (COD_EMPR = :PSM_COD_EMPR) AND (COD_EMPL = :PFL_COD_EMPL)",
     ""},
    {"DtsPNmContr",
     "SELECT COD_EMPL, NRO_CONT FROM NM_CONTR "
     "WHERE (COD_EMPR = :PSM_COD_EMPR) AND (COD_EMPL = :PFL_COD_EMPL) AND (IND_ACTI = 'A')",
     ""},
    {"DtsPGnCcost", "SELECT COD_CCOS, NOM_CCOS FROM GN_CCOST WHERE (COD_EMPR = :PSM_COD_EMPR) AND (COD_CCOS = :PSM_COD_CCOS)", ""},
    {"DtsPNmConce", "SELECT COD_CONC, NOM_CONC FROM NM_CONCE WHERE (COD_EMPR = :PSM_COD_EMPR) AND (COD_CONC = :PSM_COD_CONC)", ""},
    {"DtsPNmNcmco", "SELECT COD_CUEN, NOM_CUEN FROM NM_NCMCO WHERE (COD_EMPR = :PSM_COD_EMPR) AND (COD_CUEN = :PST_COD_CUEN)", ""},
    {"DtsPNmZoltaAgr",
     "SELECT CONCAT(CONCAT(RTRIM(H.COD_CUEN), ' '), C.NOM_CUEN) AS COD_CUEN, H.COD_EMPO, H.COD_EMPL, H.COD_EMPD, "
     "H.COD_CCOS, SUM(H.VAL_TRAN) AS VAL_TRAN FROM NM_ZOLTA H, NM_NCMCO C "
     "WHERE (H.COD_EMPO = C.COD_EMPR) AND (H.COD_CUEN = C.COD_CUEN) "
     "GROUP BY H.COD_CUEN, C.NOM_CUEN, H.COD_EMPO, H.COD_EMPL, H.COD_EMPD, H.COD_CCOS",
     ""},
    // The names of one record's codes in a level tree of a company.
    {"DtsPGnNivel",
     "SELECT NIV_NIVE, NOM_NIVE FROM GN_NIVEL WHERE (COD_EMPR = :PSM_COD_EMPR) AND (RMT_NIVE = :PIN_RMT_NIVE) "
     "AND ((NIV_NIVE = 1 AND COD_NIVE = :PST_COD_NIV1) OR (NIV_NIVE = 2 AND COD_NIVE = :PST_COD_NIV2) "
     "OR (NIV_NIVE = 3 AND COD_NIVE = :PST_COD_NIV3) OR (NIV_NIVE = 4 AND COD_NIVE = :PST_COD_NIV4) "
     "OR (NIV_NIVE = 5 AND COD_NIVE = :PST_COD_NIV5) OR (NIV_NIVE = 6 AND COD_NIVE = :PST_COD_NIV6) "
     "OR (NIV_NIVE = 7 AND COD_NIVE = :PST_COD_NIV7))",
     ""},
    // The log rows of group operations, the notes of records and the saved
    // dynamic reports, charts and merges of the programs.
    {"DtsPTemporal", "", "GN_LOGBO GN_NOTAS GN_DREPO GN_DGRAF GN_CWORD"},
    {"DtsPExpExcel", "", ""},
    {"DtsPGnUempr", "select * from gn_uempr where cod_usua = :P_COD_USUA", ""},
    {"DtsGnEmpre", "SELECT * FROM GN_EMPRE", ""},
    {"DtsPPermiso", "", ""},
    {"DtsPError", "", ""},
};

}  // namespace

bool ProviderDefinition::Writes(const std::string& table) const {
    // The blanks at both ends let the first and last names match like those in the middle, so that
    // whole names are compared: GN_NOTAS is found, GN_NOTA is not.
    const std::string tables = " " + UpperCase(writableTables) + " ";
    // The test for an empty name is needed: an empty list becomes two blanks here, and so does an
    // empty name, so the search would succeed for a provider that only reads.
    return !table.empty() && tables.find(" " + UpperCase(table) + " ") != std::string::npos;
}

const ProviderDefinition* FindProvider(const std::string& name) {
    // Clients name their providers as the catalogue spells them; any other
    // spelling is looked for without regard to case.
    for (const ProviderDefinition& provider : providers) {
        if (name == provider.name) return &provider;
    }
    for (const ProviderDefinition& provider : providers) {
        if (SameText(provider.name, name)) return &provider;
    }
    // Callers must test for null before they use the entry.
    return nullptr;
}
