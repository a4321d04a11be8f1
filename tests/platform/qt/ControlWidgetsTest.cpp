/*
 * Checks that Qt widgets and the controls they stand for agree, by sending mouse, key and resize
 * events to the widget and reading the control, or by setting up a form and reading its window. A
 * form is made by newForm, given its controls and properties, and then shown, with pending events
 * run before anything is examined. The view lives for one test and outlasts the forms.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <string>

#include "platform/qt/QtView.h"
#include "platform/qt/WidgetBinding.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "tests/platform/qt/support/QtTestApplication.h"
#include "tests/platform/qt/support/Screenshot.h"

namespace {

// Forms made by hand in the Qt view, shown as windows.
class ControlWidgetsTest : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        int argc = 0;
        view_ = std::make_unique<QtView>(argc, nullptr);
    }
    void TearDown() override {
        // The forms are freed while the view that shows them still exists, and the view goes after
        // them.
        for (TForm* form : forms_) form->Free();
        view_.reset();
        QApplication::processEvents();
    }

    TForm& newForm() {
        // The application owns the form, so it would live on into later tests if it were not
        // recorded here for TearDown to free.
        forms_.push_back(new TForm(Application()));
        forms_.back()->SetBounds(0, 0, 320, 200);
        return *forms_.back();
    }
    template <class T>
    static T& add(TForm& form, int top) {
        auto* control = new T(&form);
        control->SetParent(&form);
        control->SetTop(top);
        return *control;
    }
    static void show(TForm& form) {
        form.Show();
        QApplication::processEvents();
    }

private:
    std::unique_ptr<QtView> view_;
    std::vector<TForm*> forms_;
};

TEST_F(ControlWidgetsTest, KeysInAnEditAndAMemoDoWhatTheyDoForTheScript) {
    TForm& form = newForm();
    auto& edit = add<TEdit>(form, 0);
    auto& memo = add<TMemo>(form, 30);
    auto& accept = add<TButton>(form, 150);
    accept.SetDefault(true);
    int accepted = 0;
    accept.SetOnClick([&accepted](TObject*) { ++accepted; });
    show(form);

    QWidget* editWidget = WidgetOf(edit);
    QTest::mouseClick(editWidget, Qt::LeftButton);
    QTest::keyClicks(editWidget, "abc");
    QTest::keyClick(editWidget, Qt::Key_Backspace);
    EXPECT_EQ(edit.Text(), "ab") << "one key, one character gone";
    QTest::keyClicks(editWidget, "/-.,1");
    EXPECT_EQ(edit.Text(), "ab/-.,1") << "keys without a virtual key of their own type too";

    auto* memoWidget = static_cast<QPlainTextEdit*>(WidgetOf(memo));
    // The click goes to the viewport because a QPlainTextEdit is a scroll area, whose inner widget
    // receives the mouse.
    QTest::mouseClick(memoWidget->viewport(), Qt::LeftButton);
    QTest::keyClicks(memoWidget, "uno");
    QTest::keyClick(memoWidget, Qt::Key_Return);
    QTest::keyClicks(memoWidget, "dos");
    // The control ends every line with CR LF, the last one too, while the widget separates lines
    // with a single LF. The caret position counts in the widget's text: 3 + 1 + 3 = 7.
    EXPECT_EQ(memo.Text(), "uno\r\ndos\r\n");
    EXPECT_EQ(memoWidget->toPlainText(), "uno\ndos");
    EXPECT_EQ(memoWidget->textCursor().position(), 7) << "the caret after what was typed";
    // In the memo, Return starts a new line and must not reach the default button.
    EXPECT_EQ(accepted, 0);

    QTest::mouseClick(editWidget, Qt::LeftButton);
    QTest::keyClick(editWidget, Qt::Key_Return);
    EXPECT_EQ(accepted, 1) << "Enter in an edit clicks the default button";
    GrabToPng(*WidgetOf(form), "edit-and-memo");
}

TEST_F(ControlWidgetsTest, TheWindowsFrameFollowsTheFormsBorderStyleAndIcons) {
    using enum TBorderIcon;
    struct Case {
        TFormBorderStyle style;
        TBorderIcons icons;
        Qt::WindowFlags shown;  // every one of these, and of the buttons no others
        bool sizeable;
    };
    const Qt::WindowFlags buttons = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    // The icons asked for are not always shown: a dialog gets at most the close button, and a form
    // without border gets none.
    const Case cases[] = {
        {TFormBorderStyle::bsDialog, {}, Qt::Dialog, false},
        {TFormBorderStyle::bsDialog, {biSystemMenu, biMinimize, biMaximize}, Qt::Dialog | Qt::WindowCloseButtonHint, false},
        {TFormBorderStyle::bsSingle, {biSystemMenu}, Qt::Window | Qt::WindowCloseButtonHint, false},
        {TFormBorderStyle::bsNone, {biSystemMenu, biMinimize}, Qt::Window | Qt::FramelessWindowHint, false},
        {TFormBorderStyle::bsSizeable, {biSystemMenu, biMinimize, biMaximize}, Qt::Window | buttons, true},
    };
    for (const Case& c : cases) {
        TForm& form = newForm();
        form.SetBorderStyle(c.style);
        form.SetBorderIcons(c.icons);
        show(form);
        const QWidget& window = *WidgetOf(form);
        const int index = static_cast<int>(&c - cases);
        // The mask keeps the expected flags and all three button flags. An unwanted button
        // therefore fails the comparison, while other flags that Qt sets are ignored.
        EXPECT_EQ(window.windowFlags() & (c.shown | buttons), c.shown) << index;
        // Qt::Dialog includes the bit of Qt::Window, so the whole value is compared; a plain
        // window would also pass a test for non-zero.
        EXPECT_EQ(window.windowType(), (c.shown & Qt::Dialog) == Qt::Dialog ? Qt::Dialog : Qt::Window) << index;
        // A window that cannot be sized has equal minimum and maximum sizes.
        EXPECT_EQ(window.minimumSize() == window.maximumSize(), !c.sizeable) << index;
        EXPECT_EQ(window.size(), QSize(320, 200)) << index;
    }
}

TEST_F(ControlWidgetsTest, APersonSizesASizeableWindowWithinTheFormsConstraintsAndTheFormFollows) {
    TForm& form = newForm();
    form.Constraints().SetMinWidth(200);
    form.Constraints().SetMinHeight(120);
    form.Constraints().SetMaxWidth(480);
    form.Constraints().SetMaxHeight(300);
    show(form);
    QWidget& window = *WidgetOf(form);
    EXPECT_EQ(window.minimumSize(), QSize(200, 120));
    EXPECT_EQ(window.maximumSize(), QSize(480, 300));

    // Resizing the widget stands in for dragging its frame; the form takes the new size once the
    // events have run.
    window.resize(400, 250);
    QApplication::processEvents();
    EXPECT_EQ(QSize(form.Width(), form.Height()), QSize(400, 250));
    // Both limits apply at once: the width 900 is cut to 480 and the height 90 is raised to 120.
    window.resize(900, 90);
    QApplication::processEvents();
    EXPECT_EQ(QSize(form.Width(), form.Height()), QSize(480, 120));
}

}  // namespace
