// A fresh engine with empty stats and a sound manager holding the game's baked clips.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "support/engine_test.hpp"

#include <string>
#include <vector>

namespace shell_testing {

class ShellTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A sound manager with a main source and the named clips, awake.
    Sounds::SoundsController& Sounds(const std::vector<std::string>& clips);
    engine::AudioSource& Source(const std::string& name);
};

}  // namespace shell_testing
