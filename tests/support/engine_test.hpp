// A test fixture with a fresh engine, a virtual clock and a helper to run frames. A test fails if any callback threw
// or any asset was missing, unless it says how many such failures it expects.
#pragma once

#include "engine/core/engine.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;

    // Runs frames of kFrame seconds until `seconds` have passed (at least one frame).
    void Run(double seconds, double frame = kFrame);
    void Frames(int count, double frame = kFrame);
    // The test means to provoke this many counted failures.
    void ExpectErrors(int count) { expected_errors_ = count; }

    engine::Engine& engine() { return *engine_; }
    engine::Scene& scene() { return engine_->activeScene(); }

private:
    std::unique_ptr<engine::Engine> engine_;
    int expected_errors_ = 0;
};

}  // namespace testing_support
