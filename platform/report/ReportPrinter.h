#pragma once

#include <filesystem>
#include <string>

#include "platform/report/PreparedReport.h"

// The printer stand-in: a printed report becomes a text file in the
// printer's spool folder under the root folder,
//   <root>/spool/<printer>/<report>-<n>.txt
// one page after another, each line a row of the page's texts placed by
// their left edge, pages separated by a form feed. n counts up from 1.
// Returns the file written.
std::filesystem::path PrintToSpool(const PreparedReport& report, const std::string& printer);

// The spool folder of a printer; a name that could leave the folder
// (separators, "..") has those characters replaced.
std::filesystem::path SpoolFolder(const std::string& printer);
