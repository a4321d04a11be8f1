/*
 * Keeps the hive in one text file under the root folder. Reads take no lock; a change runs load,
 * edit and replace under one exclusive lock, because two writers starting from the same text would
 * lose one of the edits.
 */
#include "platform/win/RegistryFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/win/FileText.h"
#include "platform/win/Paths.h"

namespace {

// Holds an exclusive lock on a file beside the hive for its lifetime.
class WriterLock {
public:
    explicit WriterLock(const std::filesystem::path& file)
        : descriptor_(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        // Each instance opens the file itself, so flock also excludes other threads of this
        // process, and a `change` that called UpdateRegistryHive again would wait forever.
        locked_ = descriptor_ >= 0 && flock(descriptor_, LOCK_EX) == 0;
    }
    ~WriterLock() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    bool locked() const { return locked_; }

private:
    int descriptor_;
    bool locked_ = false;
};

}  // namespace

std::filesystem::path RegistryFilePath() { return VorlixRoot() / "HKEY_CURRENT_USER.registry"; }

RegistryHive LoadRegistryHive() {
    std::optional<std::string> text = ReadFileText(RegistryFilePath());
    return text ? RegistryHive::Parse(*text) : RegistryHive();
}

bool UpdateRegistryHive(const std::function<bool(RegistryHive&)>& change) {
    std::filesystem::path file = RegistryFilePath();
    std::filesystem::path lockFile = file;
    lockFile += ".lock";
    WriterLock lock(lockFile);
    if (!lock.locked()) return false;

    RegistryHive hive = LoadRegistryHive();
    // True here means nothing had to be saved, so callers that may change nothing keep a flag of
    // their own.
    if (!change(hive)) return true;
    return ReplaceFileText(file, hive.Serialise());
}
