#pragma once

#include <string>

// What the loader finds for a sibling library while a test runs: the test
// program stands in front of the system's dlopen. A library named by its
// stem ("VOpDReport") can be made missing, or be answered by another file.
void SimularLibreriaAusente(const std::string& nombre);
void SimularLibreriaReemplazada(const std::string& nombre, const std::string& archivo);
// Every library is found as it is again.
void RestaurarLibrerias();
