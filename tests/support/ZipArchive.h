#pragma once

#include <filesystem>
#include <map>
#include <string>

// The entries of a zip file (stored or deflated) by name, read whole; for
// tests that look inside the spreadsheets they wrote. Raises
// std::runtime_error for a file that is not a readable zip.
std::map<std::string, std::string> ReadZipEntries(const std::filesystem::path& file);
