// SPDX-License-Identifier: GPL-3.0-or-later

// A fixture that fails a test which leaves a drawing object or a surface alive: every drawing
// call must delete what it created.
#pragma once

#include "gdi.h"

#include <gtest/gtest.h>

class GdiLeakCheck : public ::testing::Test {
protected:
    void SetUp() override {
        objects_ = GdiLiveObjects();
        surfaces_ = GdiLiveSurfaces();
    }
    void TearDown() override {
        EXPECT_EQ(GdiLiveObjects(), objects_) << "drawing objects left alive";
        EXPECT_EQ(GdiLiveSurfaces(), surfaces_) << "surfaces left alive";
    }

private:
    int objects_ = 0;
    int surfaces_ = 0;
};
