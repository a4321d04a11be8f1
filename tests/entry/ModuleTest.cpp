// The module as a host drives it: loaded with dlopen, its exports looked up
// by name, on the demo database of the test's own root folder.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "entry/Exports.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/Screen.h"

namespace {

// Opens the module for each test and closes it afterwards. Export and SessionText reach into it by
// symbol name, so both need module_ to be open, while interaction_ answers and records the
// dialogs. A test that loads the screen calls Unload itself, since TearDown only closes the
// library.
class ModuleTest : public testing::Test {
protected:
    void SetUp() override {
        // RTLD_NOW resolves the library's undefined symbols at once, so a missing one fails here
        // with dlerror's text rather than at a later call.
        module_ = dlopen(MODULE_PATH, RTLD_NOW);
        ASSERT_NE(module_, nullptr) << dlerror();
        SetInteraction(&interaction_);
    }

    void TearDown() override {
        // The interaction is a member of the fixture, so it is withdrawn before it is destroyed.
        SetInteraction(nullptr);
        for (const ShownDialog& dialog : interaction_.TakeUnexpected()) ADD_FAILURE() << dialog.Describe();
        dlclose(module_);
    }

    // The caller supplies the function type, usually as decltype of the declared export, since
    // dlsym returns only an untyped address.
    template <class F>
    F Export(const char* name) {
        auto entry = reinterpret_cast<F>(dlsym(module_, name));
        EXPECT_NE(entry, nullptr) << name;
        return entry;
    }

    std::uint32_t LoadAsAdmin() {
        // The 7 is later expected as the application's handle. The last text is expected to split
        // at its first semicolon only, into Vorlix HCM and Versión 1;extra.
        return Export<decltype(&VOpLoadDllW)>("VOpLoadDllW")(7, u"SQLITE", nullptr, nullptr, u"ADMIN",
                                                             u"Zolta-Admin-2026", u"1CSSSSSSSSS", nullptr,
                                                             u"Vorlix HCM;Versión 1;extra");
    }

    void Unload() { Export<decltype(&VOpUnLoadDll)>("VOpUnLoadDll")(); }

    // Builds the Itanium C++ mangled name of a global std::string with its cxx11 tag: gStCodUsua
    // has 10 characters and gives _Z10gStCodUsuaB5cxx11. The reference points into the module and
    // is invalid once that is closed.
    const std::string& SessionText(const char* name) {
        const std::string symbol = "_Z" + std::to_string(std::string(name).size()) + name + "B5cxx11";
        return *static_cast<const std::string*>(dlsym(module_, symbol.c_str()));
    }

    TForm& TheScreen() {
        auto* screen = dynamic_cast<TForm*>(Screen()->FindRoot("FrmNmZolta"));
        if (!screen) throw std::runtime_error("the screen does not exist");
        return *screen;
    }

    void* module_ = nullptr;
    HeadlessInteraction interaction_;
};

TEST_F(ModuleTest, TheLoadReturnsTheShownScreenAndTheUnloadFreesIt) {
    const std::uint32_t handle = LoadAsAdmin();
    EXPECT_NE(handle, 0u);
    EXPECT_EQ(TheScreen().Handle(), handle);
    EXPECT_TRUE(TheScreen().Visible());
    EXPECT_EQ(Application()->Handle(), 7u);
    EXPECT_EQ(SessionText("gStCodUsua"), "ADMIN");
    EXPECT_EQ(SessionText("gStTipUsua"), "C");
    EXPECT_EQ(SessionText("gStAcerca1"), "Vorlix HCM");
    EXPECT_EQ(SessionText("gStAcerca2"), "Versión 1;extra");

    Unload();
    EXPECT_EQ(Screen()->FindRoot("FrmNmZolta"), nullptr);
    EXPECT_EQ(Screen()->FindRoot("DtmNmZolta"), nullptr);
    EXPECT_EQ(Screen()->FindRoot("FrmTipRepo"), nullptr);
    EXPECT_EQ(SessionText("gStCodUsua"), "ADMIN");  // the session outlives the unload
}

TEST_F(ModuleTest, ResizeSetsTheScreensMaximumSize) {
    LoadAsAdmin();
    TSizeConstraints& limits = TheScreen().Constraints();
    Export<decltype(&CambiarTamano)>("CambiarTamano")(600, 800);
    EXPECT_EQ(limits.MaxHeight(), 582);
    EXPECT_EQ(limits.MaxWidth(), 798);
    Export<decltype(&CambiarAltura)>("CambiarAltura")(518);
    EXPECT_EQ(limits.MaxHeight(), 500);
    EXPECT_EQ(limits.MaxWidth(), 798);

    // Texts of the host runtime: a bad width is shown through the module's
    // error display, changes neither maximum, and both references are released.
    char16_t* height = HostStrFromUtf8("700");
    char16_t* width = HostStrFromUtf8("ancho");
    interaction_.AnswerButton(mrOk);
    Export<decltype(&CambiarTamanoW)>("CambiarTamanoW")(height, width);
    const std::vector<ShownDialog> shown = interaction_.TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "'ancho' is not a valid integer value");
    EXPECT_TRUE(shown[0].caption.ends_with("[C]")) << shown[0].caption;
    EXPECT_EQ(limits.MaxHeight(), 500);
    EXPECT_EQ(HostStrRefCount(height), 1);
    EXPECT_EQ(HostStrRefCount(width), 1);
    HostStrRelease(width);
    width = HostStrFromUtf8("1024");
    Export<decltype(&CambiarTamanoW)>("CambiarTamanoW")(height, width);
    EXPECT_EQ(limits.MaxHeight(), 682);
    EXPECT_EQ(limits.MaxWidth(), 1022);
    HostStrRelease(height);
    HostStrRelease(width);
    Unload();
}

TEST_F(ModuleTest, IdentityGettersInBothForms) {
    const char16_t* first = nullptr;
    const char16_t* second = nullptr;
    // The wide getter gives the same pointer on both calls and the test does not free it, whereas
    // the BSTR getter below gives a separate string per call, which the test frees.
    Export<decltype(&getServerGuidNetW)>("getServerGuidNetW")(&first);
    Export<decltype(&getServerGuidNetW)>("getServerGuidNetW")(&second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Utf16ToUtf8(first), "{B0352240-628B-4BE6-85DA-909FE690D9F4}");

    // Starts with a string already in the variable, to cover a getter that has to replace a value
    // and not just fill a null.
    BSTR copy = SysAllocString(u"held before");
    Export<decltype(&getServerNameNet)>("getServerNameNet")(&copy);
    BSTR another = nullptr;
    Export<decltype(&getServerNameNet)>("getServerNameNet")(&another);
    EXPECT_NE(copy, another);
    EXPECT_EQ(BStrToUtf8(copy), "VNmZoltaBD.VNmZolta");
    EXPECT_EQ(BStrToUtf8(another), "VNmZoltaBD.VNmZolta");
    SysFreeString(copy);
    SysFreeString(another);

    const char16_t* token = nullptr;
    Export<decltype(&getServerPublicTW)>("getServerPublicTW")(&token);
    const std::string text = Utf16ToUtf8(token);
    EXPECT_EQ(text.size(), 16u);
    EXPECT_EQ(text.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(ModuleTest, BadSessionTextsEndTheStartUpWithAMessageAndStillGiveTheHandle) {
    auto load = Export<decltype(&VOpLoadDllW)>("VOpLoadDllW");
    // One OK is queued for the message that the failed start-up shows; the load still returns a
    // handle, and Unload follows as after a normal load.
    interaction_.AnswerButton(mrOk);
    EXPECT_NE(load(7, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0u);
    const std::vector<ShownDialog> shown = interaction_.TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    // No profile, so no profile number: the login request cannot be built.
    EXPECT_EQ(shown[0].text, "'' is not a valid integer value");
    EXPECT_TRUE(shown[0].caption.ends_with("[C]")) << shown[0].caption;
    Unload();

    // A filter of 100,000 characters without any AND token: no condition, the grid opens empty.
    const std::u16string filter(100000, u'x');
    EXPECT_NE(load(7, u"SQLITE", nullptr, nullptr, u"ADMIN", u"Zolta-Admin-2026", u"1CSSSSSSSSS", filter.c_str(),
                   nullptr),
              0u);
    EXPECT_EQ(SessionText("gStFiltro"), "");
    EXPECT_TRUE(interaction_.TakeShown().empty());
    Unload();
}

TEST_F(ModuleTest, TheUnloadGivesTheHostBackItsOwnHandlers) {
    std::string calls;
    Application()->SetOnException([&calls](TObject*, Exception&) { calls += "exception "; });
    Application()->SetOnHint([&calls](TObject*) { calls += "hint "; });
    Screen()->SetOnActiveControlChange([&calls](TObject*) { calls += "control "; });
    LoadAsAdmin();
    Unload();
    Exception error("x");
    Application()->OnException()(nullptr, error);
    Application()->OnHint()(nullptr);
    Screen()->OnActiveControlChange()(nullptr);
    EXPECT_EQ(calls, "exception hint control ");
    Application()->SetOnException(nullptr);
    Application()->SetOnHint(nullptr);
    Screen()->SetOnActiveControlChange(nullptr);

    // A host without handlers has none again.
    LoadAsAdmin();
    Unload();
    EXPECT_FALSE(Application()->OnException());
    EXPECT_FALSE(Application()->OnHint());
    EXPECT_FALSE(Screen()->OnActiveControlChange());
}

TEST_F(ModuleTest, TheUnloadFinishesWhenTheGridColoursCannotBeSaved) {
    LoadAsAdmin();
    interaction_.AnswerColor(clRed);
    UserChoose(*FindComponentAs<TMenuItem>(TheScreen(), "ColorFoco1"));
    const std::filesystem::path root = std::getenv("VORLIX_ROOT");
    std::filesystem::remove_all(root / "Version");
    std::ofstream(root / "Version") << "a file where the folder should be";
    interaction_.TakeShown();
    interaction_.AnswerButton(mrYes);
    interaction_.AnswerButton(mrOk);
    Unload();
    const std::vector<ShownDialog> shown = interaction_.TakeShown();
    ASSERT_EQ(shown.size(), 2u);  // the question, then the error through the module's display
    EXPECT_TRUE(shown[1].caption.ends_with("]")) << shown[1].caption;
    EXPECT_EQ(Screen()->FindRoot("FrmNmZolta"), nullptr);
    EXPECT_EQ(Screen()->FindRoot("Captura"), nullptr);
    EXPECT_EQ(Screen()->FindRoot("DtmNmZolta"), nullptr);
}

// Under the sanitizers this also shows that no cycle leaks.
TEST_F(ModuleTest, RepeatedLoadsAndUnloads) {
    // Stops at the first cycle whose load gives no handle.
    for (int cycle = 0; cycle < 100; ++cycle) {
        ASSERT_NE(LoadAsAdmin(), 0u) << "cycle " << cycle;
        Unload();
    }
}

}  // namespace
