/*
 * Checks the shortest frame time for each mix of vsync and target rate: a positive target sets it
 * either way, and without one it is zero or a sixtieth of a second.
 */
#include "engine/render/app_loop.hpp"
#include "engine/core/engine.hpp"

#include <gtest/gtest.h>

namespace {

TEST(AppLoopPacing, ATargetRateCapsEveryDisplayAndVsyncAloneWaitsForNothing) {
    EXPECT_DOUBLE_EQ(engine::MinFrameSeconds(true, 0), 0.0);
    EXPECT_DOUBLE_EQ(engine::MinFrameSeconds(false, 0), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(engine::MinFrameSeconds(true, 30), 1.0 / 30.0);
    EXPECT_DOUBLE_EQ(engine::MinFrameSeconds(false, 20), 1.0 / 20.0);
    engine::Engine engine;
    // A negative rate is stored as 0, the value for no target.
    engine.SetTargetFrameRate(-5);
    EXPECT_EQ(engine.targetFrameRate(), 0);
    engine.SetTargetFrameRate(45);
    EXPECT_EQ(engine.targetFrameRate(), 45);
}

}  // namespace
