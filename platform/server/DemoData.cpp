/*
 * Fills a database with demonstration data, from companies and employees to distribution rows and
 * users. One Generator runs the insert steps in a fixed order over prepared statements, and its
 * single random engine feeds every draw, so one build repeats its draws for the same seed and
 * sizes. insertEmployees leaves what it made in employees_, from which insertDistribution picks.
 * InstallDemoDatabase puts the schema and the rows in one transaction, and CreateDemoDatabaseFile
 * does this on a new file.
 */
#include "platform/server/DemoData.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/rtl/DateUtils.h"
#include "platform/server/EngineDatabase.h"
#include "platform/server/Schema.h"
#include "platform/server/SqliteEngine.h"
#include "platform/server/UserDirectory.h"

namespace {

struct Company {
    int code;
    const char* name;
    double taxId;
    // In the order red, green, blue; picture writes the three in reverse.
    std::array<unsigned char, 3> colour;  // of its picture
};

constexpr Company companies[] = {
    {1, "VORLIX COLOMBIA S.A.S.", 900123456, {0x1f, 0x4e, 0x9c}},
    {2, "VORLIX ANDINA LTDA.", 900234567, {0x2e, 0x8b, 0x57}},
    {3, "SERVICIOS INTEGRALES DEL CARIBE S.A.", 800345678, {0xd2, 0x69, 0x1e}},
    {4, "DISTRIBUIDORA PACIFICO S.A.S.", 901456789, {0x8b, 0x00, 0x8b}},
    {5, "CONSULTORES ASOCIADOS DEL SUR LTDA.", 830567890, {0xb2, 0x22, 0x22}},
};

struct CodeAndName {
    int code;
    const char* name;
};

constexpr CodeAndName costCentres[] = {
    {10, "ADMINISTRACION"}, {20, "VENTAS"},         {30, "PRODUCCION"},   {40, "LOGISTICA"},
    {50, "TALENTO HUMANO"}, {60, "SISTEMAS"},       {70, "CONTABILIDAD"}, {80, "MERCADEO"},
};

constexpr CodeAndName concepts[] = {
    {1, "SUELDO BASICO"},          {2, "HORAS EXTRAS DIURNAS"}, {3, "HORAS EXTRAS NOCTURNAS"},
    {5, "AUXILIO DE TRANSPORTE"},  {10, "RECARGO NOCTURNO"},    {20, "BONIFICACION"},
    {30, "COMISIONES"},            {40, "VACACIONES"},          {50, "PRIMA DE SERVICIOS"},
    {60, "CESANTIAS"},             {70, "INTERESES CESANTIAS"}, {80, "APORTES SALUD"},
};

// The code is text here, not a number as in CodeAndName, and is bound as text.
struct Account {
    const char* code;
    const char* name;
};

constexpr Account accounts[] = {
    {"510506", "SUELDOS"},           {"510515", "HORAS EXTRAS Y RECARGOS"},
    {"510527", "AUXILIO DE TRANSPORTE"}, {"510530", "CESANTIAS"},
    {"510533", "INTERESES SOBRE CESANTIAS"}, {"510536", "PRIMA DE SERVICIOS"},
    {"510539", "VACACIONES"},        {"510548", "BONIFICACIONES"},
    {"510569", "APORTES A SEGURIDAD SOCIAL EN SALUD"}, {"510570", "APORTES A FONDOS DE PENSIONES"},
    {"520506", "SUELDOS - VENTAS"},  {"520518", "COMISIONES - VENTAS"},
};

constexpr const char* firstNames[] = {
    "ANA MARIA", "CARLOS", "LUISA FERNANDA", "JUAN PABLO", "SOFIA", "ANDRES FELIPE", "VALENTINA",
    "JORGE", "CAMILA", "DIEGO", "PAULA ANDREA", "MIGUEL ANGEL", "DANIELA", "SANTIAGO", "LAURA",
    "ALEJANDRO", "MARIA JOSE", "RICARDO", "NATALIA", "FELIPE", "GABRIELA", "OSCAR", "CATALINA", "JULIAN",
};

constexpr const char* lastNames[] = {
    "GOMEZ", "RODRIGUEZ", "MARTINEZ", "LOPEZ", "GARCIA", "PEREZ", "SANCHEZ", "RAMIREZ", "TORRES",
    "DIAZ", "VARGAS", "MORENO", "JIMENEZ", "HERRERA", "CASTRO", "ROJAS", "MEDINA", "ORTIZ", "RUIZ",
    "SUAREZ", "MEJIA", "OSORIO", "CARDENAS", "RESTREPO",
};

constexpr const char* programs[] = {"VGnTerce", "VNmEntid", "VNmMreti", "VBiEmple", "VNmContr", "VNmZolta"};

// insertUsers adds one user per entry, and insertDistribution draws the user codes of its rows
// from the same entries.
struct DemoUser {
    const char* code;
    const char* name;
    const char* profile;
    const char* credential;
    bool blocked;
    bool handoverOnly;
};

// Mirrored in DEMO_USERS.md.
constexpr DemoUser demoUsers[] = {
    {"ADMIN", "ADMINISTRADOR DE NOMINA", "1CSSSSSSSSS", "Zolta-Admin-2026", false, false},
    {"DIGITA", "DIGITADOR DE NOMINA", "2DSSSSSNSNS", "Zolta-Digita-2026", false, false},
    {"AUDITOR", "AUDITOR INTERNO", "3ASSSSSSSSS", "Zolta-Auditor-2026", false, false},
    {"CONSULTA", "CONSULTA SIN EDICION", "4CNNNSSNNNN", "Zolta-Consulta-2026", false, false},
    {"MENU", "USUARIO DEL MENU", "1CSSSSSSSSS", "Zolta-Menu-2026", false, true},
    {"BLOQUEO", "USUARIO BLOQUEADO", "1CSSSSSSSSS", "Zolta-Bloqueo-2026", true, false},
};

// What insertEmployees keeps of each person for insertDistribution: the key, the contract and the
// salary the amounts are worked out from.
struct Employee {
    int company;
    double id;
    std::string activeContract;  // empty when every contract has ended
    std::string lastContract;
    double salary;
};

// Keeps a reference to the database, so it must not outlive it. employees_ is only ever appended
// to, so one Generator is meant for one Run.
class Generator {
public:
    Generator(EngineDatabase& db, unsigned seed) : db_(db), random_(seed) {}

    // insertDistribution must come after insertEmployees: it picks from employees_ and writes
    // nothing while that is empty. Both draw from the same random engine, so one more draw in the
    // first changes every row of the second.
    void Run(const DemoDataSize& size) {
        insertCompanies();
        insertLevels();
        insertEmployees(size.employees);
        insertDistribution(size.distributionRows);
        insertPrograms();
        insertDefinitions();
        insertUsers();
    }

private:
    // Gives 0 to count - 1: a draw of 23 with a count of 10 gives 3. The count must be positive,
    // since a remainder by zero is undefined.
    int below(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }

    // Takes the array by reference so that its length N is deduced; a list can grow without a
    // count to update.
    template <class T, std::size_t N>
    const T& pick(const T (&items)[N]) {
        return items[below(static_cast<int>(N))];
    }

    std::unique_ptr<EngineStatement> prepare(const char* sql) { return db_.Prepare(sql, SqlTrust::Server); }

    // Binds the values in list order to the markers from 1 on. The reset comes first because a
    // SQLite statement that has run takes no new bindings until it is reset.
    static void run(EngineStatement& statement, std::initializer_list<Variant> values) {
        statement.Reset();
        int index = 1;
        for (const Variant& value : values) statement.Bind(index++, value);
        statement.Run();
    }

    void insertCompanies() {
        // These inserts name no columns, so the values must follow the column order of the schema,
        // and a column added there needs its value here too.
        auto company = prepare("INSERT INTO GN_EMPRE VALUES (?, ?, ?, 57, NULL)");
        auto logo = prepare("UPDATE GN_EMPRE SET BMP_REPO = ? WHERE COD_EMPR = ?");
        auto centre = prepare("INSERT INTO GN_CCOST VALUES (?, ?, ?)");
        auto payrollConcept = prepare("INSERT INTO NM_CONCE VALUES (?, ?, ?)");
        auto account = prepare("INSERT INTO NM_NCMCO VALUES (?, ?, ?)");
        for (const Company& c : companies) {
            run(*company, {c.code, c.name, c.taxId});
            // Bound by hand because run passes its values to Bind, while the picture goes in
            // through BindBlob.
            logo->Reset();
            logo->BindBlob(1, picture(c.colour));
            logo->Bind(2, c.code);
            logo->Run();
            for (const CodeAndName& cc : costCentres) run(*centre, {c.code, cc.code, cc.name});
            for (const CodeAndName& k : concepts) run(*payrollConcept, {c.code, k.code, k.name});
            for (const Account& a : accounts) run(*account, {c.code, a.code, a.name});
        }
    }

    // Level tree 1 of every company: a direction over two areas and their units.
    void insertLevels() {
        struct Level {
            int level;
            const char* code;
            const char* name;
        };
        // Codes start again at each level, "01" occurring at all three, so a row is told apart by
        // level and code together.
        static constexpr Level levels[] = {
            {1, "01", "DIRECCION GENERAL"}, {2, "01", "ADMINISTRACION"}, {2, "02", "OPERACIONES"},
            {3, "01", "NOMINA"},            {3, "02", "CONTABILIDAD"},   {3, "03", "PLANTA"},
        };
        auto level = prepare("INSERT INTO GN_NIVEL VALUES (?, 1, ?, ?, ?)");
        for (const Company& c : companies)
            for (const Level& l : levels) run(*level, {c.code, l.level, l.code, l.name});
    }

    // A 16 x 16 picture in BMP form: the company's colour with a light band.
    static std::string picture(const std::array<unsigned char, 3>& colour) {
        // A row takes 48 bytes, the pixels 768 and the file 822. BMP rows must fill a multiple of
        // 4 bytes; 48 does, so no padding is written, but a side of 15 would give 45 and need it.
        constexpr int side = 16, rowBytes = side * 3, pixelBytes = rowBytes * side, fileBytes = 54 + pixelBytes;
        // The 54 bytes are the 14-byte file header and the 40-byte information header; fields not
        // set below stay zero.
        std::string bmp(54, '\0');
        // Writes the lowest byte first, as BMP requires: 822 is 0x336 and becomes 36 03 00 00.
        auto put32 = [&bmp](int at, std::uint32_t value) {
            for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
        };
        bmp[0] = 'B';
        bmp[1] = 'M';
        put32(2, fileBytes);
        put32(10, 54);
        put32(14, 40);
        put32(18, side);
        put32(22, side);
        // Two 16-bit fields in one write: 1 colour plane at offset 26 and 24 bits per pixel at
        // offset 28.
        put32(26, 1 | (24u << 16));
        put32(34, pixelBytes);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // BMP stores the bottom row first when the height is positive. Rows 6 to 9 lie in
                // the middle of 16, so the band looks the same either way.
                const bool band = y >= 6 && y < 10;
                for (int channel = 2; channel >= 0; --channel)  // BMP keeps blue, green, red
                    bmp += static_cast<char>(band ? 0xf0 : colour[static_cast<std::size_t>(channel)]);
            }
        }
        return bmp;
    }

    void insertEmployees(int count) {
        auto employee = prepare("INSERT INTO BI_EMPLE VALUES (?, ?, ?, ?, ?)");
        auto contract = prepare("INSERT INTO NM_CONTR VALUES (?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < count; ++i) {
            Employee e;
            // Companies take turns: employees 0, 5 and 10 belong to the first one.
            e.company = companies[i % std::size(companies)].code;
            // The step of 7919 is larger than the greatest random part, 6999, so ids rise and
            // never repeat: employee 0 falls in 10000000 to 10006999, employee 1 in 10007919 to
            // 10014918. Keep the bound of the draw below the step.
            e.id = 10000000.0 + i * 7919.0 + below(7000);
            // From 1300000 to 7200000 in steps of 100000.
            e.salary = 1300000.0 + 100000.0 * below(60);
            const std::string lastName = std::string(pick(lastNames)) + " " + pick(lastNames);
            run(*employee, {e.company, e.id, pick(firstNames), lastName, "E" + std::to_string(1000 + i)});
            // From 2015 to 2023. About one employee in four gets an earlier contract, and about
            // nine in ten still have the later one open.
            const int year = 2015 + below(9);
            const bool hadEarlier = below(4) == 0;
            const bool stillActive = below(10) != 0;
            int serial = 1;
            // Each call raises serial, so the numbers of one employee differ, and the factor of 10
            // keeps them apart from the next one's. Employee 3 with both contracts and year 2018
            // gets "C2015-31" and "C2018-32".
            auto contractNumber = [&](int y) { return "C" + std::to_string(y) + "-" + std::to_string(i * 10 + serial++); };
            if (hadEarlier) {
                e.lastContract = contractNumber(year - 3);
                // Ends on the last day of the year before the next contract's year, so the two
                // never overlap.
                run(*contract, {e.company, e.id, e.lastContract, "I", Variant::FromDate(EncodeDate(year - 3, 2, 1)),
                                Variant::FromDate(EncodeDate(year - 1, 12, 31))});
            }
            // Replaces the earlier number, so distribution rows always refer to the later
            // contract.
            e.lastContract = contractNumber(year);
            if (stillActive) e.activeContract = e.lastContract;
            // The latest possible start is December 2023, so the fixed end in June 2024 falls
            // after every start.
            run(*contract, {e.company, e.id, e.lastContract, stillActive ? "A" : "I",
                            Variant::FromDate(EncodeDate(year, 1 + below(12), 1)),
                            stillActive ? Variant::Null() : Variant::FromDate(EncodeDate(2024, 6, 30))});
            employees_.push_back(e);
        }
    }

    // Dates are day numbers, so the day before the next month's first is the last of this one,
    // leap years included: for February 2024 it is 1 March less 1, the 29th. December stands apart
    // because there is no month 13.
    static double lastDayOfMonth(int year, int month) {
        return month == 12 ? EncodeDate(year, 12, 31) : EncodeDate(year, month + 1, 1) - 1;
    }

    void insertDistribution(int count) {
        // Each row draws its share by itself, so the shares of one employee need not add up to
        // 100.
        static constexpr double shares[] = {100, 50, 50, 25, 75, 30, 70, 40, 60, 20};
        auto row = prepare("INSERT OR IGNORE INTO NM_ZOLTA VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // Counts the rows stored, not the attempts: a row ignored for a key already present adds 0
        // through Changes and is drawn again. The count must therefore stay within the distinct
        // rows the draws can give, or the loop does not end. The test for no employees also keeps
        // below from getting a count of 0.
        for (int made = 0; made < count && !employees_.empty();) {
            const Employee& e = employees_[static_cast<std::size_t>(below(static_cast<int>(employees_.size())))];
            const int month = 1 + below(24);
            // Month 1 is January 2024 and month 24 December 2025: month 14 gives 2024 + 13 / 12 =
            // 2025 and 1 + 13 % 12 = 2, so 28 February 2025.
            const double processed = lastDayOfMonth(2024 + (month - 1) / 12, 1 + (month - 1) % 12);
            const double share = pick(shares);
            // One to three days after the processed date, between 08:00 and 16:59. The minutes
            // become a fraction of the day: draws of 1 and 240 give two days later and 720 / 1440,
            // which is noon.
            const double stamp = processed + 1 + below(3) + (8 * 60 + below(9 * 60)) / 1440.0;
            // The thirteen values follow the markers in order. The amount is the share of the
            // salary: 25 of 2000000 gives 500000. The second company is drawn apart from the
            // employee's own, so costs can go to another company.
            run(*row, {pick(demoUsers).code, Variant::FromDate(stamp), below(5) == 0 ? "M" : "A", e.company, e.id,
                       e.lastContract, companies[below(static_cast<int>(std::size(companies)))].code,
                       pick(costCentres).code, Variant::FromDate(processed), pick(accounts).code,
                       pick(concepts).code, share, e.salary * share / 100.0});
            made += db_.Changes();
        }
    }

    void insertPrograms() {
        auto program = prepare("INSERT INTO GN_PROGR VALUES (?, ?)");
        for (const char* name : programs)
            run(*program, {name, std::string("c:\\Vorlix\\Programas\\") + name + ".dll"});
    }

    // Contents as the report, chart and merge libraries write them: settings, an empty line, a template.
    void insertDefinitions() {
        auto report = prepare("INSERT INTO GN_DREPO VALUES ('VNmZolta', ?, ?, ?)");
        // The first line break ends the setting and the second is the empty line; nothing follows
        // it, so the template is empty.
        run(*report, {1, "DISTRIBUCION POR EMPRESA DESTINO", "CAMPOS=COD_EMPD;COD_CCOS;FEC_PROC;VAL_TRAN\n\n"});
        run(*report, {2, "VALORES POR CENTRO DE COSTOS", "CAMPOS=COD_CCOS;COD_CUEN;VAL_TRAN\n\n"});
        auto chart = prepare("INSERT INTO GN_DGRAF VALUES ('VNmZolta', ?, ?, ?)");
        run(*chart, {1, "Costos", "CATEGORIA=COD_CCOS\nFUNCION=SUMA\nVALOR=VAL_TRAN\n\n"});
        run(*chart, {2, "Horas", "CATEGORIA=COD_CONC\nFUNCION=CONTEO\nVALOR=\n\n"});
        auto merge = prepare("INSERT INTO GN_CWORD VALUES ('VNmZolta', 1, 'CARTA DE DISTRIBUCION', ?)");
        // Every name between double angle brackets in the letter also stands in the CAMPOS list;
        // keep the two in step when editing either.
        run(*merge, {"CAMPOS=COD_EMPO;COD_EMPL;NRO_CONT;COD_EMPD;COD_CCOS;FEC_PROC;VAL_TRAN\n\n"
                     "Empleado <<COD_EMPL>>, contrato <<NRO_CONT>>:\r\n"
                     "se distribuyen <<VAL_TRAN>> al centro de costos <<COD_CCOS>> de la empresa <<COD_EMPD>>.\r\n"});
    }

    // Each user is added before the rows that link it to companies, and gets all of them, the
    // blocked one included.
    void insertUsers() {
        UserDirectory users(db_);
        auto userCompany = prepare("INSERT INTO GN_UEMPR VALUES (?, ?)");
        for (const DemoUser& u : demoUsers) {
            users.Add({u.code, u.name, u.profile, u.blocked, u.handoverOnly}, u.credential);
            for (const Company& c : companies) run(*userCompany, {u.code, c.code});
        }
    }

    EngineDatabase& db_;
    std::mt19937 random_;
    std::vector<Employee> employees_;
};

}  // namespace

// Opens no transaction of its own and expects the tables to exist, so the caller provides both.
void FillDemoData(EngineDatabase& db, const DemoDataSize& size, unsigned seed) {
    Generator(db, seed).Run(size);
}

// The tables must exist before the inserts are prepared. Commit comes last, so an exception in
// either step skips it.
void InstallDemoDatabase(EngineDatabase& db, const DemoDataSize& size) {
    EngineTransaction transaction(db);
    Schema::Create(db);
    FillDemoData(db, size);
    transaction.Commit();
}

void CreateDemoDatabaseFile(const std::string& path, const DemoDataSize& size) {
    // SQLite keeps its write-ahead log and shared memory beside the file under these suffixes.
    // They go too, so that nothing left from an old database is taken as part of the new one.
    // Removing a file that does not exist is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    // Closing the only connection folds its journal back into the file.
    InstallDemoDatabase(*OpenSqliteEngine(path, OpenMode::CreateIfMissing, Schema::PrivateTables()), size);
}
