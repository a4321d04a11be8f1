/*
 * Keeps one folder per process, named after its process id, and fills it on demand. A
 * function-local static creates it on the first request and removes it at normal exit.
 */
#include "tests/support/ProcessScratch.h"

#include <unistd.h>

#include <set>

namespace {

class ProcessScratch {
public:
    ProcessScratch()
        : folder_(std::filesystem::temp_directory_path() / ("vorlix-test-scratch-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(folder_);
    }
    ~ProcessScratch() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path File(const std::string& name, const std::function<void(const std::string&)>& make) {
        const std::filesystem::path file = folder_ / name;
        // The name is recorded before `make` runs, so later requests return the path without
        // calling it again, whichever function they pass.
        if (made_.insert(name).second) make(file.string());
        return file;
    }

private:
    std::filesystem::path folder_;
    std::set<std::string> made_;
};

}  // namespace

std::filesystem::path ProcessScratchFile(const std::string& name,
                                         const std::function<void(const std::string& path)>& make) {
    static ProcessScratch scratch;
    return scratch.File(name, make);
}
