#pragma once

#include <functional>
#include <string>
#include <string_view>

// Reading the clauses of a grid's statement text: keywords found as whole
// words outside quoted texts and outside parentheses, so that a column
// named NOWHERE, a text 'ORDER BY' or a sub-select's own WHERE are never
// taken for the statement's clauses.

// The first position at or after `desde` where `palabras` stands as a whole
// word, without regard to case; a blank in `palabras` stands for any run of
// blanks and line ends ("ORDER BY"). npos when it is not there.
std::size_t BuscarPalabra(std::string_view sentencia, std::string_view palabras, std::size_t desde = 0);

// The position of the condition "columna = valor" (blanks around "=" as
// they come) where `valor` is the whole number: "COD_EMPR = 30" is no
// condition for the value 3. npos when there is none.
std::size_t BuscarIgualdad(std::string_view condiciones, std::string_view columna, std::string_view valor);

// `condiciones` with every bare name for which `esColumna` is true written
// as alias + "." + name; names already qualified, parameters (:NAME),
// functions and quoted texts stay as they are.
std::string CalificarColumnas(std::string_view condiciones, std::string_view alias,
                              const std::function<bool(std::string_view nombre)>& esColumna);
