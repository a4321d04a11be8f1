#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/vcl/Application.h"
#include "platform/vcl/HeadlessInteraction.h"

// Frees a component with Free(), as its owner would.
struct FreeComponent {
    void operator()(TComponent* component) const { component->Free(); }
};
template <class T>
using Owned = std::unique_ptr<T, FreeComponent>;

// Every test starts with no scripted answers and fails on a dialog nobody
// expected or an answer nobody asked for.
class VclTest : public ::testing::Test {
protected:
    void SetUp() override {
        Headless().Reset();
        Application()->SetOnException(nullptr);
    }
    void TearDown() override {
        for (const ShownDialog& dialog : Headless().TakeUnexpected()) ADD_FAILURE() << dialog.Describe();
        EXPECT_EQ(Headless().PendingAnswers(), 0) << "answers were queued that no dialog took";
        Application()->ProcessMessages();
    }
};
