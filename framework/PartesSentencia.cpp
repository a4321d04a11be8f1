/*
 * Scans statement text character by character, without parsing it, to find clause words and
 * equality conditions and to put an alias before bare column names. The two searches share one
 * walker that skips quoted stretches and offers only positions at parenthesis depth zero; at each
 * one the words are compared and the neighbouring characters checked. Qualifying makes its own
 * pass, because it must copy all the text and also reaches names inside parentheses. Nothing is
 * kept between calls, and the positions returned are offsets into the text passed in.
 */
#include "framework/PartesSentencia.h"

#include <cctype>

#include "platform/rtl/SysUtils.h"

namespace {

// The cast is needed because isalnum is undefined for negative values, which a plain char above
// 127 can have.
bool EsDeNombre(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

bool EsBlanco(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where the quoted text or name opened at `inicio` ends, just after its closing quote.
std::size_t FinDeComillas(std::string_view texto, std::size_t inicio) {
    const char comilla = texto[inicio];
    std::size_t i = inicio + 1;
    // For 'a''b' opened at 0, the quote at 2 is followed by one at 3, so both are passed and the
    // result is 6. A text that is never closed ends at the end of the string.
    while (i < texto.size()) {
        if (texto[i++] != comilla) continue;
        if (i < texto.size() && texto[i] == comilla) ++i;  // a doubled quote is part of the text
        else break;
    }
    return i;
}

// The length of `palabras` matched at `en`, or 0 when it does not match there.
std::size_t Coincide(std::string_view texto, std::size_t en, std::string_view palabras) {
    std::size_t i = en;
    for (char c : palabras) {
        if (c == ' ') {
            const std::size_t antes = i;
            while (i < texto.size() && EsBlanco(texto[i])) ++i;
            // At least one blank is required here, so "ORDER BY" does not match "ORDERBY".
            if (i == antes) return 0;
        } else if (i >= texto.size() || UpCase(texto[i]) != UpCase(c)) {
            return 0;
        } else {
            ++i;
        }
    }
    return i - en;
}

bool EsNombreSuelto(std::string_view texto, std::size_t inicio, std::size_t fin) {
    // A dot or colon next to the name rules it out as well: the COD in T.COD or :COD is not a bare
    // name.
    const auto separa = [](char c) { return !EsDeNombre(c) && c != '.' && c != ':'; };
    return (inicio == 0 || separa(texto[inicio - 1])) && (fin == texto.size() || separa(texto[fin]));
}

// Calls `visita` with the start of every character outside quotes and
// parentheses until it returns true; gives that position or npos.
template <class Visita>
std::size_t RecorrerNivelSuperior(std::string_view texto, std::size_t desde, Visita visita) {
    int profundidad = 0;
    for (std::size_t i = desde; i < texto.size();) {
        const char c = texto[i];
        if (c == '\'' || c == '"') {
            i = FinDeComillas(texto, i);
            continue;
        }
        if (c == '(') ++profundidad;
        else if (c == ')') --profundidad;
        else if (profundidad == 0 && visita(i)) return i;
        ++i;
    }
    return std::string_view::npos;
}

}  // namespace

std::size_t BuscarPalabra(std::string_view sentencia, std::string_view palabras, std::size_t desde) {
    return RecorrerNivelSuperior(sentencia, desde, [&](std::size_t i) {
        const std::size_t largo = Coincide(sentencia, i, palabras);
        return largo > 0 && EsNombreSuelto(sentencia, i, i + largo);
    });
}

std::size_t BuscarIgualdad(std::string_view condiciones, std::string_view columna, std::string_view valor) {
    for (std::size_t en = BuscarPalabra(condiciones, columna); en != std::string_view::npos;
         en = BuscarPalabra(condiciones, columna, en + 1)) {
        // Adding the column's own length is right as long as `columna` holds no blank, since a
        // blank may match a longer run.
        std::size_t i = en + columna.size();
        while (i < condiciones.size() && EsBlanco(condiciones[i])) ++i;
        // Another operator only ends this attempt: in "COD > 1 AND COD = 3" the first COD is
        // dropped and the search goes on to the one at 12.
        if (i == condiciones.size() || condiciones[i++] != '=') continue;
        while (i < condiciones.size() && EsBlanco(condiciones[i])) ++i;
        const std::size_t largo = Coincide(condiciones, i, valor);
        if (largo > 0 && (i + largo == condiciones.size() || !EsDeNombre(condiciones[i + largo]))) return en;
    }
    return std::string_view::npos;
}

std::string CalificarColumnas(std::string_view condiciones, std::string_view alias,
                              const std::function<bool(std::string_view nombre)>& esColumna) {
    std::string calificadas;
    std::size_t i = 0;
    while (i < condiciones.size()) {
        const char c = condiciones[i];
        if (c == '\'' || c == '"') {
            const std::size_t fin = FinDeComillas(condiciones, i);
            calificadas.append(condiciones.substr(i, fin - i));
            i = fin;
            continue;
        }
        if (!EsDeNombre(c)) {
            calificadas += c;
            ++i;
            continue;
        }
        std::size_t fin = i;
        while (fin < condiciones.size() && EsDeNombre(condiciones[fin])) ++fin;
        // Keywords and plain numbers are cut out as names too and reach `esColumna`; they stay as
        // they are only when it answers false.
        const std::string_view nombre = condiciones.substr(i, fin - i);
        std::size_t despues = fin;
        while (despues < condiciones.size() && EsBlanco(condiciones[despues])) ++despues;
        const bool funcion = despues < condiciones.size() && condiciones[despues] == '(';
        if (EsNombreSuelto(condiciones, i, fin) && !funcion && esColumna(nombre))
            calificadas.append(alias).append(1, '.');
        calificadas.append(nombre);
        i = fin;
    }
    return calificadas;
}
