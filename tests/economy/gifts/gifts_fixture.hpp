// A fresh engine with empty stats, an empty data folder of the test's own, and a scene that can be named after a
// room or a mini-game, as the gift code asks which scene it is in.
#pragma once

#include "shell/game/scenes.hpp"
#include "support/engine_test.hpp"

#include <filesystem>

namespace gifts_testing {

class GiftsTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads an empty scene of that name and runs a frame, so that it is the active scene.
    engine::Scene& Enter(Scenes scene);

private:
    std::filesystem::path data_;
};

}  // namespace gifts_testing
