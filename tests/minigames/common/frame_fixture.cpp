/*
 * Prepares the shared mini-game frame for a test and loads the frame-check game as its scene. Gift
 * state is reset before each test and the switches that tests change are put back after it, so one
 * test does not colour the next.
 */
#include "frame_fixture.hpp"

#include "economy/gifts/gift_coin_payments.hpp"
#include "economy/gifts/gift_status.hpp"
#include "engine/core/engine.hpp"
#include "engine/io/files.hpp"
#include "engine/render/sprites.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/scenes/scenes_management.hpp"

namespace minigames_testing {

void FrameTest::SetUp() {
    EconomyTest::SetUp();
    // The frame's pop-ups draw the game's baked pictures.
    static const bool loaded = [] {
        // Runs once per process through the static's initialiser; later tests reuse the loaded
        // atlases.
        engine::Sprites::LoadAtlasFolder(engine::io::AssetsFolder() / "atlases");
        return true;
    }();
    (void)loaded;
    GiftStatus::ResetForNewRun();
    GiftCoinPayments::ResetForNewRun();
}

void FrameTest::TearDown() {
    GameManager::showRewarded = true;
    ScenesManagement::previousRoomName.clear();
    EconomyTest::TearDown();
}

frame_check::FrameCheck& FrameTest::Enter(std::function<void(frame_check::FrameCheck&)> adjust) {
    engine().RegisterScene(std::string(SceneName(frame_check::kScene)), int(frame_check::kScene),
                           [this, adjust](engine::Scene& scene) {
                               // Refilled on each load, so pointers taken from an earlier load are
                               // out of date. The adjustment runs while the scene is being built,
                               // before its first frames.
                               check = frame_check::BuildFrameCheck(scene);
                               if (adjust) adjust(check);
                           });
    engine().LoadScene(std::string(SceneName(frame_check::kScene)));
    Frames(2);
    return check;
}

}  // namespace minigames_testing
