#pragma once

#include <gtest/gtest.h>

class QApplication;

// The Qt application of a test program: started on first use on the
// offscreen platform (no display needed), kept until the program ends.
QApplication& TestApplication();

// Cases that drive real widgets with real Qt events.
class QtTest : public testing::Test {
protected:
    void SetUp() override;
};
