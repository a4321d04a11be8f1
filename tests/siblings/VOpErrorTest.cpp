/*
 * Passes an exception object to the error library's exported function and checks the single box it
 * shows: the exception's message as text, and the title with the kind in brackets as caption.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/WideStrings.h"
#include "platform/vcl/HeadlessInteraction.h"

namespace {

using ShowError = void (*)(uint32_t, BSTR, BSTR, int32_t, Exception*);

TEST(VOpErrorTest, ShowsTheMessageInAnErrorBoxWithTitleAndKind) {
    void* library = dlopen(VOPERROR_PATH, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    auto show = reinterpret_cast<ShowError>(dlsym(library, "PGnMostrarError"));
    ASSERT_NE(show, nullptr);

    HeadlessInteraction interaction;
    SetInteraction(&interaction);
    interaction.AnswerButton(mrOk);
    EConvertError error("'x' is not a valid integer value");
    WideString title("Histórico"), kind("C");
    show(7, title.get(), kind.get(), 0, &error);
    // The interaction is a local object, so it is unregistered before the test ends and the
    // pointer would dangle.
    SetInteraction(nullptr);

    const auto shown = interaction.TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "'x' is not a valid integer value");
    EXPECT_EQ(shown[0].caption, "Histórico [C]");
    EXPECT_EQ(shown[0].icon, DialogIcon::Error);
    EXPECT_FALSE(shown[0].unexpected);
    dlclose(library);
}

}  // namespace
