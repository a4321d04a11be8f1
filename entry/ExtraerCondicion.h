#pragma once

#include <string>

// Reduces the host's start-up filter, in place, to its start-up condition:
// the first token that begins with "AND" (compared in upper case), or the
// empty text when none does. Tokens end at spaces; a token that begins with a
// double quote runs to the next double quote, so a condition with blanks
// survives only when the host quotes it.
void ExtraerCondicion(std::string& filtro);
