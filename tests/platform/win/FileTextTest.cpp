#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchRoot.h"
#include "platform/win/FileText.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryFile.h"

namespace {

namespace fs = std::filesystem;

fs::perms PermissionsOf(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::all;
}

constexpr fs::perms kUserFile = fs::perms::owner_read | fs::perms::owner_write;

using FileTextTest = ScratchRoot;

TEST_F(FileTextTest, NewFilesAndTheirFoldersAreTheUsersAlone) {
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
    EXPECT_EQ(PermissionsOf(RegistryFilePath()), kUserFile);
}

}  // namespace
