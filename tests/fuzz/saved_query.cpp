// Saved queries: whatever is typed in the query-by-example dialog, saved
// and read back by the master form's reader, gives the conditions it gave
// when it ran, and every value in them is one literal of its field's type.
//
// The input is what is typed in each edit, in the order of `kCampos` and
// then the order's edit, separated by NUL bytes (no edit holds one).
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "framework/ConsultaGuardada.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/FieldKinds.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/QbeCondition.h"
#include "platform/suite/QbeQuery.h"
#include "platform/win/FileText.h"
#include "platform/win/IniFiles.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

enum class Clase { Texto, Numero, Fecha };

struct Campo {
    const char* nombre;
    Clase clase;
};

const Campo kCampos[] = {
    {"NOM", Clase::Texto}, {"COD", Clase::Numero}, {"NIT", Clase::Numero}, {"FEC", Clase::Fecha}, {"DIA", Clase::Fecha},
};

template <class Field>
void Agregar(TDataSet& grilla, const std::string& nombre, int largo = 0) {
    auto* campo = new Field(&grilla);
    campo->SetFieldName(nombre);
    campo->SetSize(largo);
    campo->SetDataSet(&grilla);
}

TDataSet& Grilla() {
    static TClientDataSet* grilla = [] {
        auto* nueva = new TClientDataSet(nullptr);
        Agregar<TStringField>(*nueva, "NOM", 40);
        Agregar<TSmallintField>(*nueva, "COD");
        Agregar<TFloatField>(*nueva, "NIT");
        Agregar<TDateTimeField>(*nueva, "FEC");
        Agregar<TDateField>(*nueva, "DIA");
        return nueva;
    }();
    return *grilla;
}

// Every save flushes its file to disk, which on a disk takes milliseconds;
// in memory (/dev/shm, when there is one) it takes nothing.
const std::string& Archivo() {
    static const std::string archivo = [] {
        const std::filesystem::path memoria = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(memoria) ? memoria : std::filesystem::temp_directory_path();
        const std::filesystem::path carpeta = base / ("vorlix-fuzz-" + std::to_string(getpid()));
        CreatePrivateFolders(carpeta);
        static const std::filesystem::path borrar = carpeta;
        std::atexit([] { std::filesystem::remove_all(borrar); });
        return (carpeta / "consulta.vqb").string();
    }();
    return archivo;
}

std::vector<std::string> Tecleados(std::string_view texto) {
    std::vector<std::string> piezas(1);
    for (char c : texto) {
        if (c == '\0') piezas.emplace_back();
        else piezas.back() += c;
    }
    piezas.resize(std::size(kCampos) + 1);
    return piezas;
}

// The quoted literal that starts at `desde`: where it ends and the text it
// stands for; nothing when no quote closes it.
struct Literal {
    std::size_t fin;
    std::string texto;
};

std::optional<Literal> LiteralEntreComillas(const std::string& sql, std::size_t desde) {
    if (desde >= sql.size() || sql[desde] != '\'') return std::nullopt;
    std::string texto;
    for (std::size_t i = desde + 1; i < sql.size(); ++i) {
        if (sql[i] != '\'') texto += sql[i];
        else if (i + 1 < sql.size() && sql[i + 1] == '\'') texto += sql[++i];
        else return Literal{i + 1, texto};
    }
    return std::nullopt;
}

// One literal of the field's kind starting at `desde`: a finite number, a
// quoted text, or a quoted date; where it ends, or nothing.
std::optional<Literal> UnLiteral(const std::string& sql, std::size_t desde, Clase clase) {
    if (clase != Clase::Numero) {
        std::optional<Literal> literal = LiteralEntreComillas(sql, desde);
        double fecha = 0;
        if (literal && clase == Clase::Fecha && !TryStrToDate(literal->texto, fecha)) return std::nullopt;
        return literal;
    }
    double numero = 0;
    const char* inicio = sql.data() + std::min(desde, sql.size());
    const auto [fin, error] = std::from_chars(inicio, sql.data() + sql.size(), numero);
    if (error != std::errc() || fin == inicio || !std::isfinite(numero)) return std::nullopt;
    return Literal{static_cast<std::size_t>(fin - sql.data()), std::string(inicio, fin)};
}

// The condition is the field's name, a comparison and one literal, or
// BETWEEN and two literals, with nothing after them; `texto` is the literal
// (the first of BETWEEN).
std::optional<Literal> UnaComparacion(const std::string& sql, const Campo& campo) {
    const std::string nombre = campo.nombre;
    if (!sql.starts_with(nombre)) return std::nullopt;
    for (const std::string comparacion : {" like ", " BETWEEN ", "<>", "<=", ">=", "=", "<", ">"}) {
        const std::size_t desde = nombre.size() + comparacion.size();
        if (sql.compare(nombre.size(), comparacion.size(), comparacion) != 0) continue;
        std::optional<Literal> literal = UnLiteral(sql, desde, campo.clase);
        if (literal && comparacion == " BETWEEN ") {
            const std::optional<Literal> hasta = sql.compare(literal->fin, 5, " AND ") == 0
                                                     ? UnLiteral(sql, literal->fin + 5, campo.clase)
                                                     : std::nullopt;
            if (!hasta) return std::nullopt;
            literal->fin = hasta->fin;
        }
        if (literal && literal->fin == sql.size()) return literal;
        return std::nullopt;
    }
    return std::nullopt;
}

// A text typed in quotes stands for what is between them, its quotes single,
// with every blank kept.
void RequireElTextoEntreComillas(const std::string& texto, const Literal& literal) {
    if (texto.size() < 2 || texto.front() != '\'' || texto.back() != '\'') return;
    const std::string entre = StringReplace(texto.substr(1, texto.size() - 2), "''", "'", ReplaceFlags::All);
    Require(literal.texto == entre, "a text typed in quotes is the text between them");
}

// Every condition but the EXPR form (the user's own expression, by design)
// compares the field with literals only.
void RequireLiterales(const Campo& campo, const std::string& tecleado, const QbeCondition& condicion) {
    const std::string texto = Trim(tecleado);
    if (SameText(texto.substr(0, 5), "EXPR ") || SameText(texto, "EXPR")) return;
    const std::optional<Literal> literal = UnaComparacion(condicion.sql, campo);
    Require(literal.has_value(), "a typed value is one literal of its field's type");
    if (campo.clase == Clase::Texto) RequireElTextoEntreComillas(texto, *literal);
}

std::string Condiciones(const QbeQuery& consulta) {
    std::string condiciones;
    for (const QbeCondition& condicion : consulta.conditions)
        condiciones += (condiciones.empty() ? "Where " : " and ") + condicion.sql;
    return condiciones;
}

std::string SinBlancosRepetidos(const std::string& texto) {
    std::string sin;
    for (char c : texto)
        if (c != ' ' || sin.empty() || sin.back() != ' ') sin += c;
    return sin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> tecleados = Tecleados(FuzzText(data, size));
    QbeQuery consulta;
    std::vector<std::string> nombres;
    for (std::size_t i = 0; i < std::size(kCampos); ++i) {
        const Campo& campo = kCampos[i];
        nombres.push_back(campo.nombre);
        try {
            QbeCondition condicion = ParseQbeCondition(*Grilla().FieldByName(campo.nombre), campo.nombre, tecleados[i]);
            if (condicion.sql.empty()) continue;
            RequireLiterales(campo, tecleados[i], condicion);
            // What the reader would take for another form runs but is not saved.
            if (condicion.savable) consulta.conditions.push_back(std::move(condicion));
        } catch (const EConvertError&) {
            // Refused, as the dialog refuses it: it neither runs nor is saved.
        }
    }
    try {
        consulta.sorts = ParseQbeOrder(tecleados.back(), nombres);
    } catch (const EConvertError&) {
    }

    consulta.SaveToFile(Archivo());
    const TIniFile archivo(Archivo());
    Require(CondicionesGuardadas(archivo, Grilla()) == Condiciones(consulta),
            "a saved query reads back as the conditions it was saved from");
    const std::string orden = QbeQuery{{}, consulta.sorts}.Suffix(false);
    Require(SinBlancosRepetidos(OrdenGuardado(archivo)) == (orden.empty() ? "" : orden.substr(1)),
            "a saved order reads back as the order it was saved from");
    return 0;
}
