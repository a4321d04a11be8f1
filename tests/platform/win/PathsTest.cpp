/*
 * Checks how Windows paths under c:\Vorlix turn into host paths below the root folder, and how the
 * file and folder helpers behave on such paths. The fixture points the root at an empty scratch
 * folder, so each test builds the spelling on disk that it needs.
 */
#include "platform/win/Paths.h"

#include "tests/platform/win/ScratchRoot.h"

namespace fs = std::filesystem;

using PathsTest = ScratchRoot;

TEST_F(PathsTest, RootFollowsTheEnvironmentOnEveryCall) {
    EXPECT_EQ(VorlixRoot(), root);
    fs::path other = root / "elsewhere";
    setenv("VORLIX_ROOT", other.c_str(), 1);
    EXPECT_EQ(VorlixRoot(), other);
    // Nothing here created this folder, so asking for the root must have done it.
    EXPECT_TRUE(fs::is_directory(other));
}

TEST_F(PathsTest, MapsUnderTheRootKeepingExistingSpelling) {
    writeFile("Version/Textos.INI", "");
    struct Case { const char* windowsPath; fs::path expected; };
    // Parts that exist take their spelling from disk and missing parts keep the caller's, so
    // version\nuevo.ini becomes Version/nuevo.ini. Steps upwards stop at the root, which leaves
    // etc/passwd below it.
    const Case cases[] = {
        {"c:\\Vorlix\\Version\\textos.ini", root / "Version" / "Textos.INI"},
        {"C:\\VORLIX\\VERSION\\TEXTOS.ini", root / "Version" / "Textos.INI"},
        {"c:\\Vorlix\\version\\nuevo.ini", root / "Version" / "nuevo.ini"},
        {"c:\\Vorlix\\Consultas\\TFrmNmZolta", root / "Consultas" / "TFrmNmZolta"},
        {"c:\\Vorlix\\..\\..\\etc\\passwd", root / "etc" / "passwd"},
        {"c:\\Vorlix\\", root},
    };
    for (const Case& c : cases) EXPECT_EQ(MapWindowsPath(c.windowsPath), c.expected) << c.windowsPath;
}

TEST_F(PathsTest, ChecksAndCreatesFoldersOnMappedPaths) {
    EXPECT_FALSE(DirectoryExists("c:\\Vorlix\\Consultas\\TFrmNmZolta"));
    EXPECT_TRUE(ForceDirectories("c:\\Vorlix\\Consultas\\TFrmNmZolta"));
    EXPECT_TRUE(fs::is_directory(root / "Consultas" / "TFrmNmZolta"));
    EXPECT_TRUE(DirectoryExists("C:\\vorlix\\consultas\\tfrmnmzolta"));

    EXPECT_FALSE(FileExists("c:\\Vorlix\\Version\\help.ini"));
    writeFile("Version/Help.ini", "");
    EXPECT_TRUE(FileExists("c:\\Vorlix\\Version\\help.ini"));
    EXPECT_FALSE(FileExists("c:\\Vorlix\\Version"));
}

TEST_F(PathsTest, ListsMatchingFilesSortedByName) {
    writeFile("Consultas/T/Bajas.vqb", "");
    writeFile("Consultas/T/Activos.VQB", "");
    writeFile("Consultas/T/notas.txt", "");
    // A folder whose name fits the pattern must not be listed.
    fs::create_directories(root / "Consultas" / "T" / "carpeta.vqb");

    std::vector<std::string> expected{"Activos.VQB", "Bajas.vqb"};
    // The pattern ignores case, and the result holds bare names without their folder.
    EXPECT_EQ(ListFiles("c:\\Vorlix\\Consultas\\T", "*.vqb"), expected);
    EXPECT_TRUE(ListFiles("c:\\Vorlix\\Consultas\\Nada", "*.vqb").empty());
}
