// The frame's fixture with the hidden-cat search loaded as its scene, at a chosen saved level, and the helpers its
// tests share: the scene's singletons, a cat by name, and a tap on it that plays until it has landed in the hat.
#pragma once

#include "../common/frame_fixture.hpp"
#include "Scripts/MiniGames/FindCats/camera_movement_controller.hpp"
#include "Scripts/MiniGames/FindCats/cat.hpp"
#include "Scripts/MiniGames/FindCats/level_manager.hpp"
#include "Scripts/MiniGames/FindCats/magician_bunny_controller.hpp"

#include <string>

namespace findcats_testing {

class FindCatsTest : public minigames_testing::FrameTest {
protected:
    // Seconds from a tap until the cat sits in the hat: its growth, then its flight.
    static constexpr double kToTheHat = 2.7;
    // Seconds of the intro of a level after the second.
    static constexpr double kIntro = 4.5;

    // Loads the scene with the stat of the saved level in place and plays its first frames.
    void Enter(int savedLevel);
    MiniGames::FindCats::LevelManager& Manager() const;
    MiniGames::FindCats::CameraMovementController& Camera() const;
    MagicianBunnyController& Magician() const;
    MiniGames::FindCats::Cat& CatNamed(const std::string& name);
    // Taps the cat as the pointer would and plays until it has landed.
    void Find(MiniGames::FindCats::Cat& cat);
    void FindAll();
};

}  // namespace findcats_testing
