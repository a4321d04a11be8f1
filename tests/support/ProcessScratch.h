#pragma once

#include <filesystem>
#include <functional>
#include <string>

// A file of the test process, made by `make` on first use, in a folder of the
// process's own that outlives every test's root folder and is removed when the
// process ends: for what is costly to make and only copied by each test.
std::filesystem::path ProcessScratchFile(const std::string& name,
                                         const std::function<void(const std::string& path)>& make);
