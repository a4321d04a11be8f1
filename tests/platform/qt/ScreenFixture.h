#pragma once

#include <QWidget>
#include <memory>

#include "tests/platform/qt/support/QtTestApplication.h"

class QtView;

// The distribution screen in the Qt view, over the default demo database,
// logged in as ADMIN, made as the load makes it and shown.
class ScreenTest : public QtTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The screen's window.
    static QWidget& Window();

private:
    std::shared_ptr<QtView> view_;
};
