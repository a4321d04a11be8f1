#pragma once

#include <string>

#include "platform/rtl/Variant.h"
#include "platform/suite/SDCOMConnection.h"

// Connects to the local server on that demo database file and logs in as the
// demo user ADMIN, as the screen's start-up does.
inline void LogInAsDemoAdmin(SDCOMConnection& connection, const std::string& databaseFile) {
    connection.SetConnected(true);
    Variant kind = "SOCKET", server = databaseFile;
    connection.AppServer().Call("Set_Appserver", {&kind, &server});
    Variant request = Variant::ArrayOf({"", "ADMIN", "Zolta-Admin-2026", "C", 1, "VNmZolta", "", "SOCKET"});
    Variant answer, error;
    connection.AppServer().Call("ProgramLogin", {&request, &answer, &error});
}
