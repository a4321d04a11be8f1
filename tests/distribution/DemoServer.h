#pragma once

#include <filesystem>
#include <string>

#include "platform/rtl/Variant.h"

class SDCOMConnection;
class TComponent;

// A fresh demo database of the test's own under VORLIX_ROOT, a connection
// to the local server over it logged in as ADMIN, and reads of the file
// past the server.
class DemoServer {
public:
    // `name` makes the file's name; `distributionRows` rows of NM_ZOLTA.
    DemoServer(const std::string& name, int distributionRows);

    // Connects `connection` and logs in; the connection is the caller's.
    void LogIn(SDCOMConnection& connection) const;

    // The first column of the first row of a statement, or Null when there is no row.
    Variant Scalar(const std::string& sql) const;
    // Runs statements on the file past the server.
    void Execute(const std::string& sql) const;
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};
