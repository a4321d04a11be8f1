#pragma once

#include <string>

class TDataSet;
class TIniFile;

// A saved query file (".vqb") read back as the two texts that rebuild the
// grid's statement: the conditions of its section "SQL", each entry's value
// turned into a condition on the field its key names, and the order of its
// section "ORDER".

// "Where c1 and c2 ..." in file order; empty when no entry gives a
// condition. Raises the dataset's field-not-found error for a key that
// names no field of `grilla`, when its value needs the field.
std::string CondicionesGuardadas(const TIniFile& archivo, const TDataSet& grilla);

// "ORDER BY N1 D1,N2 D2 ..." from the entries' column names (characters 1
// to 8) and directions (from character 12); empty when there are none.
std::string OrdenGuardado(const TIniFile& archivo);
