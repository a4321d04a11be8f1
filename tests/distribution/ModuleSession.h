#pragma once

#include <string>

// The session texts the load would store for the demo user ADMIN of type C
// on that database file ("" for the default demo database).
void SetAdminSession(const std::string& serverFile);

// Frees what the load made, the screen first, and withdraws the application
// and screen handlers the screen's start-up installed.
void FreeModuleForms();
