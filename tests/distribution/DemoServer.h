#pragma once

#include <filesystem>
#include <string>

#include "platform/rtl/Variant.h"

class SDCOMConnection;
class TComponent;

// A fresh demo database of the test's own (a file under VORLIX_ROOT, or a
// database of the PostgreSQL test cluster when the program runs on that
// engine), a connection to the local server over it logged in as ADMIN, and
// reads of the database past the server.
class DemoServer {
public:
    // `name` makes the file's name; `distributionRows` rows of NM_ZOLTA.
    DemoServer(const std::string& name, int distributionRows);

    // Connects `connection` and logs in; the connection is the caller's.
    void LogIn(SDCOMConnection& connection) const;

    // The first column of the first row of a statement, or Null when there is no row.
    Variant Scalar(const std::string& sql) const;
    // A date-time constant in the SQL of the database's engine.
    std::string DateLiteral(double days) const;
    // Runs a statement on the database past the server.
    void Execute(const std::string& sql) const;
    // The server text that names the database.
    const std::string& ServerText() const { return serverText_; }

private:
    std::string serverText_;
};
