#pragma once

#include "tests/support/AdminSession.h"

// Frees what the load made, the screen first, and withdraws the application
// and screen handlers the screen's start-up installed.
void FreeModuleForms();
