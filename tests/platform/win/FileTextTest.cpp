/*
 * Checks how ReplaceFileText leaves files on disk: who may read them, and what remains when a save
 * is cut short. New files and folders must be closed to other users, while an existing file keeps
 * the permissions it had. The last test kills a saving child process at varying moments and
 * accepts nothing but one of the two complete texts.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "ScratchRoot.h"
#include "platform/win/FileText.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryFile.h"

namespace {

namespace fs = std::filesystem;

fs::perms PermissionsOf(const fs::path& path) {
    // The mask drops the set-user, set-group and sticky bits, so comparisons see only read, write
    // and execute.
    return fs::status(path).permissions() & fs::perms::all;
}

constexpr fs::perms kUserFile = fs::perms::owner_read | fs::perms::owner_write;

using FileTextTest = ScratchRoot;

TEST_F(FileTextTest, NewFilesAndTheirFoldersAreTheUsersAlone) {
    // Neither folder exists yet, so both must be created along the way.
    const fs::path file = fs::path(root) / "Consultas" / "Nomina" / "activos.vqb";
    ASSERT_TRUE(ReplaceFileText(file, "[SQL]\r\n"));
    EXPECT_EQ(PermissionsOf(file), kUserFile);
    for (const fs::path& folder : {file.parent_path(), file.parent_path().parent_path()})
        EXPECT_EQ(PermissionsOf(folder), fs::perms::owner_all) << folder;
}

TEST_F(FileTextTest, AReplacedFileKeepsItsPermissions) {
    const fs::path file = writeFile("shared.ini", "[A]\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(ReplaceFileText(file, "[B]\n"));
    EXPECT_EQ(PermissionsOf(file), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                       fs::perms::others_read);
    EXPECT_EQ(ReadFileText(file), "[B]\n");
}

TEST_F(FileTextTest, TheRegistryFileIsTheUsersAlone) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\VORLIX", true));
    registry.WriteString("Ruta", "C:\\Datos");
    // Checked while the registry is still open, so the write must already have reached the disk.
    EXPECT_EQ(PermissionsOf(RegistryFilePath()), kUserFile);
}

// The colours and other settings are saved through ReplaceFileText: a
// process killed at any point of a save leaves the former text or the new.
TEST_F(FileTextTest, ASaveKilledAtRandomLeavesTheFormerTextOrTheNew) {
    const fs::path file = fs::path(root) / "VNmZolta.ini";
    // The texts differ in both length and letter, so a cut or mixed file equals neither.
    const std::string texts[] = {"[Colores]\r\n" + std::string(200000, 'a'), "[Colores]\r\n" + std::string(300000, 'b')};
    ASSERT_TRUE(ReplaceFileText(file, texts[0]));
    // A fixed seed gives the same delays on each run, though not the same point within a save.
    std::mt19937 random(7);
    for (int trial = 0; trial < 5; ++trial) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Never returns, so the child can't run on into the test framework; only the kill ends
            // it. It starts with texts[1], unlike the file's first content.
            for (int save = 1;; ++save) ReplaceFileText(file, texts[save % 2]);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 200)(random)));
        // SIGKILL can't be caught, so the child gets no chance to tidy up.
        kill(child, SIGKILL);
        // Waits until the child is really gone; before that the file could still change while it
        // is read.
        waitpid(child, nullptr, 0);
        const std::optional<std::string> text = ReadFileText(file);
        ASSERT_TRUE(text.has_value());
        // Compared inside EXPECT_TRUE so that a failure prints the size and not hundreds of
        // thousands of letters.
        EXPECT_TRUE(*text == texts[0] || *text == texts[1]) << "trial " << trial << ": " << text->size() << " bytes";
    }
}

}  // namespace
