#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>

// The distribution rows with their seven names in one statement straight on
// SQLite: the yardstick of the data module's rows and of what is made of
// them. Its columns: the thirteen columns of NM_ZOLTA in the grid's order,
// then the origin company's, the employee's first and last, the destination
// company's, the cost centre's, the concept's and the account's names.
constexpr int kNamesJoinValues = 13;
constexpr int kNamesJoinNames = 7;

inline std::string NamesJoinStatement(const std::string& order = "") {
    return "SELECT H.ACT_USUA, H.ACT_HORA, H.ACT_ESTA, H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.COD_EMPD, H.COD_CCOS,"
           " H.FEC_PROC, H.COD_CUEN, H.COD_CONC, H.POR_DIST, H.VAL_TRAN, O.NOM_EMPR, E.NOM_EMPL, E.APE_EMPL, D.NOM_EMPR,"
           " C.NOM_CCOS, N.NOM_CONC, A.NOM_CUEN FROM NM_ZOLTA H"
           " LEFT JOIN GN_EMPRE O ON O.COD_EMPR = H.COD_EMPO"
           " LEFT JOIN BI_EMPLE E ON E.COD_EMPR = H.COD_EMPO AND E.COD_EMPL = H.COD_EMPL"
           " LEFT JOIN GN_EMPRE D ON D.COD_EMPR = H.COD_EMPD"
           " LEFT JOIN GN_CCOST C ON C.COD_EMPR = H.COD_EMPD AND C.COD_CCOS = H.COD_CCOS"
           " LEFT JOIN NM_CONCE N ON N.COD_EMPR = H.COD_EMPO AND N.COD_CONC = H.COD_CONC"
           " LEFT JOIN NM_NCMCO A ON A.COD_EMPR = H.COD_EMPD AND A.COD_CUEN = H.COD_CUEN" +
           (order.empty() ? "" : " ORDER BY " + order);
}

// The database opened read-only and the statement prepared once; finalized
// before the database closes.
class NamesJoin {
public:
    NamesJoin(const std::string& databaseFile, const std::string& order = "") {
        sqlite3* handle = nullptr;
        sqlite3_open_v2(databaseFile.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
        database_.reset(handle);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v3(handle, NamesJoinStatement(order).c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr);
        statement_.reset(statement);
    }

    sqlite3_stmt* Statement() const { return statement_.get(); }
    bool Step() const { return sqlite3_step(statement_.get()) == SQLITE_ROW; }
    void Reset() const { sqlite3_reset(statement_.get()); }
    // A name column's text, "" for a name that was not found.
    const char* Name(int name) const {
        const unsigned char* text = sqlite3_column_text(statement_.get(), kNamesJoinValues + name);
        return text ? reinterpret_cast<const char*>(text) : "";
    }

private:
    struct Close {
        void operator()(sqlite3* database) const { sqlite3_close(database); }
    };
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    std::unique_ptr<sqlite3, Close> database_;
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;  // declared last: finalized first
};
