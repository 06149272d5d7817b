// The economy's fixture with the frame-check mini-game loaded as its scene: a one-tap game on the shared frame, with
// its pop-ups, wallet and the room's gift progress, entered straight after a launch.
#pragma once

#include "economy/economy_fixture.hpp"
#include "minigame_frame/scene/frame_check_scene.hpp"

#include <functional>

namespace minigames_testing {

class FrameTest : public economy_testing::EconomyTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Loads the frame-check scene and plays its first frames; `adjust` changes it as it is built.
    frame_check::FrameCheck& Enter(std::function<void(frame_check::FrameCheck&)> adjust = nullptr);
    // Plays until the pop-up has sprung open.
    void Open() { Run(1.0); }

    frame_check::FrameCheck check;
};

}  // namespace minigames_testing
