/*
 * Gives each test its own silent engine with a fixed seed and a virtual clock, steps it frame by
 * frame, and finally compares the counted errors with the expected number.
 */
#include "support/engine_test.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"

namespace testing_support {

void EngineTest::SetUp() {
    engine::ResetCountedErrors();
    // Tests never open the machine's sound card; those that listen choose the loopback device themselves.
    engine::Audio::UseBackend(engine::AudioBackend::Silent);
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.seed = 1, .virtual_clock = true});
}

void EngineTest::TearDown() {
    // Destroyed before the count is read, so errors raised during shutdown count too.
    engine_.reset();
    EXPECT_EQ(engine::CountedErrors(), expected_errors_) << "callbacks threw or assets were missing";
    engine::ResetCountedErrors();
}

void EngineTest::Run(double seconds, double frame) {
    double passed = 0;
    do {
        engine_->Frame(frame);
        // Sixty steps of 1/60 may add up to just under 1.0; the 1e-9 prevents an extra frame.
        passed += frame;
    } while (passed + 1e-9 < seconds);
}

void EngineTest::Frames(int count, double frame) {
    for (int i = 0; i < count; ++i)
        engine_->Frame(frame);
}

}  // namespace testing_support
