/*
 * Builds a small form resource for each of three button classes, places the button under the name
 * the class registry gives it, and checks that its properties and click event arrive. The name
 * comes from the registry, so the test also depends on each class being registered.
 */
#include <gtest/gtest.h>

#include "SuiteForm.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/suite/TVNivel.h"
#include "platform/suite/TVxDivPol.h"
#include "platform/suite/TVxHora.h"

namespace {

// TVxDivPol, TVxHora and TVNivel: speed buttons the resources place by class name.
template <class Button>
class GlyphOnlyButtonTest : public HeadlessTest {};

using GlyphOnlyButtons = ::testing::Types<TVxDivPol, TVxHora, TVNivel>;
TYPED_TEST_SUITE(GlyphOnlyButtonTest, GlyphOnlyButtons);

TYPED_TEST(GlyphOnlyButtonTest, IsASpeedButtonTheResourcesPlace) {
    TComponent root(nullptr);
    const std::string className = ClassRegistry::Instance().Find(typeid(TypeParam))->Name();
    const std::string resource = "object Form: TSuiteTestForm\n  object Button1: " + className +
                                 "\n    Width = 22\n    Flat = True\n    NumGlyphs = 2\n    OnClick = Click\n  end\nend\n";
    // `root` owns the form, so both go when the test ends and no delete is needed.
    auto* form = new TSuiteTestForm(&root, resource);
    auto* button = FindComponentAs<TypeParam>(*form, "Button1");
    EXPECT_EQ(button->Width(), 22);
    EXPECT_EQ(button->NumGlyphs(), 2);
    // `OnClick = Click` was only a name in the resource; the trace entry shows it was bound to the
    // form's published method.
    button->Click();
    EXPECT_EQ(form->trace, "Click(Button1) ");
}

}  // namespace
