// The mail and report-manager libraries, loaded by path as their callers do.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/UserInput.h"
#include "platform/win/Paths.h"
#include "siblings/ToolLibrariesAbi.h"

namespace {

// Loads the mail and report-manager libraries by path and checks what they leave behind: draft
// files in the outbox folder, and the lines of a list shown on screen. Answers are queued before
// each library call, since the call does not return until its dialog is closed.
template <class Entry>
Entry Open(const char* path, const char* name) {
    void* library = dlopen(path, RTLD_NOW);
    EXPECT_NE(library, nullptr) << dlerror();
    return reinterpret_cast<Entry>(dlsym(library, name));
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(VOpCorreoTest, EachCallLeavesADraftInTheOutboxWithoutTheCredential) {
    auto generate = Open<FGenerarCorreoFn>(VOPCORREO_PATH, "FGenerarCorreo");
    ASSERT_NE(generate, nullptr);
    Headless().Reset();
    // These values are awkward on purpose. Copied as it stands, the user's line break would start
    // a second mail header; the draft must show two spaces in its place. The "/../" in the program
    // name must become four underscores in the file name, while the subject and body keep it
    // unchanged.
    const WideString program("VNm/../Zolta"), user("ADMIN\r\nBcc: otro@ejemplo"), credential("secreto-2026"),
        statement("SELECT *\r\nFROM NM_ZOLTA");
    for (int call = 0; call < 2; ++call) {
        Headless().AnswerButton(mrOk);
        generate(0, nullptr, program.get(), user.get(), credential.get(), statement.get());
    }
    const std::vector<ShownDialog> shown = Headless().TakeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].icon, DialogIcon::Information);

    const std::filesystem::path outbox = MapWindowsPath("c:\\Vorlix\\Correo\\Salida");
    std::vector<std::filesystem::path> drafts;
    for (const auto& entry : std::filesystem::directory_iterator(outbox)) drafts.push_back(entry.path());
    ASSERT_EQ(drafts.size(), 2u) << "one new file per call";
    for (const auto& draft : drafts) {
        EXPECT_EQ(draft.extension(), ".eml");
        EXPECT_EQ(draft.filename().string().rfind("VNm____Zolta-", 0), 0u) << draft;
        const std::string text = ReadFile(draft);
        EXPECT_NE(text.find("From: ADMIN  Bcc: otro@ejemplo\r\n"), std::string::npos) << "no header of its own";
        EXPECT_NE(text.find("Subject: VorliX - VNm/../Zolta\r\n"), std::string::npos);
        EXPECT_NE(text.find("\r\n\r\nPrograma: VNm/../Zolta\r\n"), std::string::npos);
        EXPECT_NE(text.find("Consulta:\r\nSELECT *\r\nFROM NM_ZOLTA\r\n"), std::string::npos);
        EXPECT_EQ(text.find("secreto"), std::string::npos);
    }
}

TEST(VOpManRepoTest, ListsTheReportFilesUntilClosed) {
    auto show = Open<MostrarPantallaFn>(VOPMANREPO_PATH, "MostrarPantalla");
    ASSERT_NE(show, nullptr);
    Headless().Reset();
    std::vector<std::string> listed;
    // Queues one answer, so it has to be called again before each show().
    const auto answer = [&listed] {
        Headless().AnswerModal([&listed](TForm& screen) {
            // Emptied inside the callback so that the second showing replaces the lines of the
            // first instead of adding to them.
            listed.clear();
            for (const std::string& line : FindComponentAs<TMemo>(screen, "MemReportes")->Lines()) listed.push_back(line);
            UserClick(*FindComponentAs<TButton>(screen, "BtnCerrar"));
        });
    };
    answer();
    show();
    // With no report files the screen shows this single line in place of a list.
    EXPECT_EQ(listed, std::vector<std::string>{"Sin reportes"});

    const std::filesystem::path folder = MapWindowsPath("c:\\Vorlix\\Reportes");
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // screen lists it.
    std::ofstream(folder / "Nomina.fr3") << "x";
    answer();
    show();
    EXPECT_EQ(listed, std::vector<std::string>{"Nomina.fr3"});
    EXPECT_TRUE(Headless().TakeUnexpected().empty());
}

}  // namespace
