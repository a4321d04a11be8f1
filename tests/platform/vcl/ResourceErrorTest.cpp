/*
 * Feeds faulty resource texts to the reader and checks the error it raises. Each case is
 * registered as a resource under its own name and then read by the constructor of a small probe
 * form. The EResourceError must carry the resource, line and column, and its message must name
 * what was wrong. After the failure no half-built form may remain with the application.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "VclTest.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/ResourceError.h"
#include "platform/vcl/Resources.h"

namespace {

class TfrmProbe : public TForm {
public:
    // Reading here means that a faulty resource makes the constructor throw. The language then
    // destroys the finished TForm part and releases the memory, so no caller ever gets a pointer
    // to the form.
    TfrmProbe(TComponent* owner, const std::string& resource) : TForm(owner) { ReadResources({resource}); }

    void PublishMethods(MethodTable& table) override {
        TForm::PublishMethods(table);
        table.Add("ButtonClick", this, &TfrmProbe::ButtonClick);
        table.Add("KeyHandler", this, &TfrmProbe::KeyHandler);
    }
    void ButtonClick(TObject*) {}
    // Published under a valid name but with an extra parameter that a button's OnClick does not
    // have. It lets a case tell a wrong signature from an unknown name.
    void KeyHandler(TObject*, char32_t&) {}
};

struct BrokenResource {
    // Becomes part of both the resource name and the test name, so it must be unique and use only
    // characters that GoogleTest accepts there.
    const char* title;
    const char* text;
    // Line and column both count from 1: an object on the second line, indented by two spaces, is
    // at 2, 3.
    int line;
    int column;
    const char* named;  // what the message must name
};

class ResourceErrorTest : public VclTest, public ::testing::WithParamInterface<BrokenResource> {};

TEST_P(ResourceErrorTest, NamesTheResourceThePlaceAndWhatFailed) {
    const BrokenResource& broken = GetParam();
    const std::string resource = std::string("Broken_") + broken.title + ".dfm";
    RegisterResource(resource, broken.text, std::strlen(broken.text));
    try {
        Owned<TfrmProbe> form(new TfrmProbe(Application(), resource));
        // Reached only if the constructor did not throw; without it a text that is wrongly
        // accepted would pass the test.
        FAIL() << "the resource was read";
    } catch (EResourceError& error) {
        EXPECT_EQ(error.Resource, resource);
        EXPECT_EQ(error.Line, broken.line) << error.Message;
        EXPECT_EQ(error.Column, broken.column) << error.Message;
        // The place is searched for only up to the line number, as in "Broken_WrongValue.dfm(2";
        // the column is checked through its field above.
        EXPECT_NE(error.Message.find(resource + "(" + std::to_string(broken.line)), std::string::npos) << error.Message;
        EXPECT_NE(error.Message.find(broken.named), std::string::npos) << error.Message;
    }
    // The form was created with the application as owner, so a failed construction has to take it
    // out of the owner's list again.
    EXPECT_EQ(Application()->FindComponent("frmProbe"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Resources, ResourceErrorTest,
    ::testing::Values(
        BrokenResource{"UnknownClass", "object frmProbe: TfrmProbe\n  object x: TNoSuchThing\n  end\nend\n", 2, 3,
                       "TNoSuchThing"},
        BrokenResource{"UnknownProperty", "object frmProbe: TfrmProbe\n  object b: TButton\n    Colour = clRed\n  end\nend\n",
                       3, 5, "Colour"},
        BrokenResource{"UnknownSubProperty", "object frmProbe: TfrmProbe\n  Font.Weight = 3\nend\n", 2, 3, "Weight"},
        BrokenResource{"UnknownHandler",
                       "object frmProbe: TfrmProbe\n  object b: TButton\n    OnClick = NoSuchHandler\n  end\nend\n", 3, 5,
                       "NoSuchHandler"},
        BrokenResource{"HandlerOfAnotherSignature",
                       "object frmProbe: TfrmProbe\n  object b: TButton\n    OnClick = KeyHandler\n  end\nend\n", 3, 5,
                       "KeyHandler"},
        BrokenResource{"UnknownReference",
                       "object frmProbe: TfrmProbe\n  object l: TLabel\n    FocusControl = edtNone\n  end\nend\n", 3, 5,
                       "edtNone"},
        BrokenResource{"AmendsNothing", "inherited frmProbe: TfrmProbe\n  inherited pnlGone: TPanel\n  end\nend\n", 2, 3,
                       "pnlGone"},
        BrokenResource{"WrongValue", "object frmProbe: TfrmProbe\n  Width = 'wide'\nend\n", 2, 3, "Width"},
        BrokenResource{"UnknownEnumValue", "object frmProbe: TfrmProbe\n  Position = poNowhere\nend\n", 2, 3,
                       "poNowhere"},
        BrokenResource{"BadCollectionItem",
                       "object frmProbe: TfrmProbe\n  object s: TStatusBar\n    Panels = <\n      item\n"
                       "        Txt = 'x'\n      end>\n  end\nend\n",
                       5, 15, "Txt"},
        BrokenResource{"UnterminatedString", "object frmProbe: TfrmProbe\n  Caption = 'open\nend\n", 2, 13,
                       "Unterminated string"},
        BrokenResource{"MissingEnd", "object frmProbe: TfrmProbe\n  Caption = 'x'\n", 3, 1, "'end' expected"},
        BrokenResource{"DuplicateName",
                       "object frmProbe: TfrmProbe\n  object b: TButton\n  end\n  object b: TButton\n  end\nend\n", 4, 3,
                       "b"}),
    [](const ::testing::TestParamInfo<BrokenResource>& info) { return std::string(info.param.title); });

TEST_F(VclTest, AMissingResourceIsAnError) {
    // Here the lookup itself fails, before there is any text to read, and the error has the same
    // type as one found while reading.
    EXPECT_THROW(Owned<TfrmProbe>(new TfrmProbe(Application(), "NoSuch.dfm")), EResourceError);
}

}  // namespace
