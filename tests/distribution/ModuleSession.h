#pragma once

#include "tests/support/AdminSession.h"

// Makes the module's data module and forms as the load does.
void CreateModuleForms();
// Frees what the load made, the screen first, and withdraws the application
// and screen handlers the screen's start-up installed.
void FreeModuleForms();
