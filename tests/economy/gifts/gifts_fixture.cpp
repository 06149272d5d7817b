/*
 * Gives each gift test a clean start: a data folder of its own, and static stats, gift counts,
 * pending payments, room hooks and player put back to empty. SetUp points the engine at the folder
 * before it initialises the stats, and TearDown waits for background work before the folder goes.
 */
#include "gifts_fixture.hpp"

#include "economy/gifts/gift_coin_payments.hpp"
#include "economy/gifts/gift_status.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/scene.hpp"
#include "engine/io/files.hpp"
#include "engine/io/tasks.hpp"
#include "engine/render/sprites.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/room_hooks.hpp"

#include <fmt/format.h>
#include <unistd.h>

namespace gifts_testing {

void GiftsTest::SetUp() {
    EngineTest::SetUp();
    data_ = std::filesystem::temp_directory_path() / fmt::format("norvale-gifts-{}", ::getpid());
    // A folder left by an earlier process with the same id would otherwise hand its saves to this
    // test.
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    engine::io::SetDataFolder(data_);
    // The boxes' rig and confetti draw the game's baked pictures.
    static const bool loaded = [] {
        // The static makes this run in the first test of the process only.
        engine::Sprites::LoadAtlasFolder(engine::io::AssetsFolder() / "atlases");
        return true;
    }();
    (void)loaded;
    SavedStats::ResetForNewRun();
    SavedStats{}.InitializeStats();
    GiftStatus::ResetForNewRun();
    GiftCoinPayments::ResetForNewRun();
    RoomHooks::Clear();
    PlayerController::player = Player(0);
}

void GiftsTest::TearDown() {
    // A task still writing could put files back into the folder while it is being removed.
    engine::io::Tasks::WaitIdle();
    EngineTest::TearDown();
    RoomHooks::Clear();
    SavedStats::ResetForNewRun();
    std::filesystem::remove_all(data_);
}

engine::Scene& GiftsTest::Enter(Scenes scene) {
    std::string name(SceneName(scene));
    if (!engine().HasScene(name)) engine().RegisterScene(name, int(scene), [](engine::Scene&) {});
    engine().LoadScene(name);
    Frames(1);
    return engine().activeScene();
}

}  // namespace gifts_testing
