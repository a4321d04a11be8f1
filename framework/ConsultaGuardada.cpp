#include "framework/ConsultaGuardada.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/IniFiles.h"

namespace {

constexpr int kAnchoColumnaOrden = 8;   // column names sit in characters 1 to 8
constexpr int kInicioDireccionOrden = 12;

bool Contiene(const std::string& texto, const std::string& parte) {
    return Pos(UpperCase(parte), UpperCase(texto)) > 0;
}

// The dialog's date pattern (yyyy/mm/dd, dd/mm/yy...) saved as a value: no condition.
bool EsMascaraFecha(const std::string& valor) {
    return Pos("yyyy", valor) > 0 || Pos("/yy", valor) > 0 || Pos("yy/", valor) > 0;
}

bool EsCampoFecha(const TField& campo) {
    return campo.DataType() == TFieldType::ftDate || campo.DataType() == TFieldType::ftDateTime;
}

std::string Comillas(const std::string& valor) {
    return "'" + valor + "'";
}

// The condition one saved entry gives; empty when the entry gives none.
std::string CondicionGuardada(const TDataSet& grilla, const std::string& campo, const std::string& valor) {
    if (EsMascaraFecha(valor)) return "";
    if (valor.starts_with('<') || valor.starts_with('>')) return campo + valor;
    const TField& field = *grilla.FieldByName(campo);
    // An empty value is the empty text of a text field ('' typed in the
    // dialog); no other field has an empty literal, so there it is none.
    if (valor.empty() && !IsTextFieldType(field.DataType())) return "";
    if (EsCampoFecha(field)) return Contiene(valor, "BETWEEN") ? campo + " " + valor : campo + "=" + Comillas(valor);
    if (Contiene(valor, "EXPR")) return Copy(valor, 5, static_cast<int>(valor.size()));
    if (Contiene(valor, "BETWEEN")) return campo + " " + valor;
    if (IsTextFieldType(field.DataType()))
        return campo + (valor.find('%') != std::string::npos ? " like " : "=") + Comillas(valor);
    return campo + "=" + valor;
}

}  // namespace

std::string CondicionesGuardadas(const TIniFile& archivo, const TDataSet& grilla) {
    TStringList entradas;
    archivo.ReadSectionValues("SQL", entradas);
    std::string condicion;
    for (int i = 0; i < entradas.Count(); ++i) {
        const std::string una = CondicionGuardada(grilla, entradas.Names(i), entradas.ValueFromIndex(i));
        if (!una.empty()) condicion += (condicion.empty() ? "Where " : " and ") + una;
    }
    return condicion;
}

std::string OrdenGuardado(const TIniFile& archivo) {
    TStringList entradas;
    archivo.ReadSectionValues("ORDER", entradas);
    std::string orden;
    for (int i = 0; i < entradas.Count(); ++i) {
        const std::string valor = entradas.ValueFromIndex(i);
        orden += (orden.empty() ? "ORDER BY " : ",") + Copy(valor, 1, kAnchoColumnaOrden) + " " +
                 Copy(valor, kInicioDireccionOrden, static_cast<int>(valor.size()));
    }
    return orden;
}
