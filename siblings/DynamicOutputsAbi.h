#pragma once

// The entry points of the three libraries that keep and run the user-made
// outputs of a program: dynamic reports (VOpDReport), charts (VOprGrafica)
// and word-processor merges (VOpGnFunci). All are procedures exported by
// name. Texts are BSTRs that the caller owns for the call; the company code
// is 16 bits unsigned, definition numbers 16 bits signed, flags one byte.
// `changed` points at a flag that the caller set false; the library sets it
// true when it changed the stored definitions.
//
// `link` is the connection through which the grid's dataset reaches the
// application server; the report library receives the form's connection in
// the same place. `list` is an empty list of texts that the caller creates
// and frees; its contents are not read back.

#include <cstdint>

#include "platform/rtl/WideStrings.h"

class TDCOMConnection;
class TDataSet;
class TStringList;

using CrearReporteDinamicoFn = void (*)(TDCOMConnection* connection, std::uint16_t company, BSTR program, BSTR user,
                                        BSTR credential, BSTR formName, BSTR formTitle, bool typeA,
                                        TDataSet* master, BSTR masterStatement, bool* changed);
using EliminarReporteDinamicoFn = void (*)(TDCOMConnection* connection, std::uint16_t company, BSTR program,
                                           BSTR user, BSTR credential, BSTR formName, BSTR formTitle, bool* changed);
using EditarReporteDinamicoFn = void (*)(TDCOMConnection* connection, std::uint16_t company, BSTR program, BSTR user,
                                         BSTR credential, BSTR formName, BSTR formTitle);
using AbrirReporteDinamicoFn = void (*)(TDCOMConnection* connection, std::uint16_t company, BSTR program, BSTR user,
                                        BSTR credential, BSTR formTitle, std::int16_t number, TDataSet* grid,
                                        BSTR gridStatement);

using FGenerarGraficaFn = void (*)(std::uint32_t window, TDCOMConnection* link, TDataSet* grid, BSTR program,
                                   BSTR user);
using FEliminarGraficaDinamicaFn = void (*)(std::uint32_t window, TDCOMConnection* link, BSTR program);
using FEditarGraficaDinamicaFn = void (*)(std::uint32_t window, TDCOMConnection* link, BSTR program);
using FAbrirGraficaDinamicaFn = void (*)(std::uint32_t window, TDCOMConnection* link, std::int16_t number,
                                         BSTR program, TDataSet* grid);

using CrearCombinacionWordFn = void (*)(std::uint32_t window, TDCOMConnection* link, std::uint16_t company,
                                        BSTR program, BSTR user, BSTR credential, BSTR formName, BSTR formTitle,
                                        TStringList* list, bool typeA, TDataSet* grid, bool* changed);
using EliminarCombinacionWordFn = void (*)(std::uint32_t window, TDCOMConnection* link, std::uint16_t company,
                                           BSTR program, BSTR user, BSTR credential, BSTR formName,
                                           BSTR formTitle, TStringList* list, bool* changed);
using EditarCombinacionWordFn = void (*)(std::uint32_t window, TDCOMConnection* link, std::uint16_t company,
                                         BSTR program, BSTR user, BSTR credential, BSTR formName, BSTR formTitle,
                                         TStringList* list);
using AbrirCombinacionWordFn = void (*)(std::uint32_t window, TDCOMConnection* link, std::uint16_t company,
                                        BSTR program, BSTR user, BSTR credential, BSTR formName,
                                        std::int16_t number, TStringList* list, TDataSet* grid);
