/*
 * Loads shared libraries by Windows-style names and checks the handles, error texts and exported
 * functions that result. The tests copy one small prebuilt library into the scratch folder under
 * various names, and its SiblingAnswer export, which returns 42, proves that the loaded file is
 * usable.
 */
#include "platform/win/Libraries.h"

#include "tests/platform/win/ScratchRoot.h"

namespace fs = std::filesystem;

namespace {

using Answer = int (*)();

int answerOf(HMODULE module) {
    auto answer = reinterpret_cast<Answer>(GetProcAddress(module, "SiblingAnswer"));
    // -1 marks a missing export and cannot be mistaken for the expected 42.
    return answer != nullptr ? answer() : -1;
}

}  // namespace

class LibrariesTest : public ScratchRoot {
protected:
    // Copies the stand-in sibling into the scratch folder under `name`.
    fs::path placeSibling(const std::string& name) {
        fs::path file = root / "lib" / name;
        fs::create_directories(file.parent_path());
        fs::copy_file(WIN_TEST_SIBLING, file, fs::copy_options::overwrite_existing);
        return file;
    }
};

TEST_F(LibrariesTest, MissingLibraryGivesZeroAndAReason) {
    EXPECT_EQ(LoadLibrary("VOpNoExiste.dll"), 0u);
    EXPECT_NE(LastLibraryError().find("VOpNoExiste.dll"), std::string::npos) << LastLibraryError();
    EXPECT_EQ(LoadLibrary(""), 0u);
    EXPECT_EQ(GetProcAddress(0, "SiblingAnswer"), nullptr);
    EXPECT_FALSE(FreeLibrary(0));
}

TEST_F(LibrariesTest, DamagedLibraryGivesZero) {
    writeFile("lib/VOpRota.so", "not a shared object");
    EXPECT_EQ(LoadLibrary((root / "lib" / "VOpRota.dll").string()), 0u);
    EXPECT_NE(LastLibraryError(), "");
}

TEST_F(LibrariesTest, FindsTheSiblingBesideTheCallingLibrary) {
    // The caller is itself a library in the scratch folder; its neighbour
    // carries the "lib" prefix and another letter case.
    HMODULE caller = LoadLibrary((root / "lib" / "Llamador.dll").string());
    // The file is not there yet. The same name loads once the copy is placed, so a failed attempt
    // must not be remembered.
    ASSERT_EQ(caller, 0u);
    caller = LoadLibrary(placeSibling("Llamador.so").string());
    ASSERT_NE(caller, 0u) << LastLibraryError();
    placeSibling("libvopprueba.so");

    // An address inside the caller tells LoadLibrary whose folder to search, and there
    // "VOpPrueba.dll" has to match "libvopprueba.so".
    const void* insideCaller = GetProcAddress(caller, "SiblingAnswer");
    HMODULE sibling = LoadLibrary("VOpPrueba.dll", insideCaller);
    ASSERT_NE(sibling, 0u) << LastLibraryError();
    EXPECT_EQ(LastLibraryError(), "");
    EXPECT_EQ(answerOf(sibling), 42);
    EXPECT_EQ(GetProcAddress(sibling, "NoExportada"), nullptr);

    // Without that address the same name is not found, even though the sibling is still loaded.
    EXPECT_EQ(LoadLibrary("VOpPrueba.dll"), 0u) << "the test program's folder has no such library";
    EXPECT_TRUE(FreeLibrary(sibling));
    EXPECT_TRUE(FreeLibrary(caller));
}
