// The developer tools of the intro scene: the console with its test ad screen and the self-tests, under the framework's
// root so that they stay for the whole run, and the game's reload that follows a snapshot load or a data reset.
#include "diagnostics/console/debug_console.hpp"
#include "diagnostics/tests/integration_test_controller.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tween.hpp"
#include "framework/persistence/data_manager.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "scenes/intro/intro_scene.hpp"
#include "scenes/prefabs/debug_console.hpp"
#include "shell/game/data_handler.hpp"

namespace scenes {
namespace {
// The records that the game keeps in memory are read again from disk, and the scene is built again without the
// save that a scene change makes, so the data put back or cleared is what the game goes on with.
void ReloadGameRecords() {
    SavedStats::ResetForNewRun();
    SavedStats stats = DataManager::LoadData<SavedStats>(SavedStats::SAVE_KEY).value_or(SavedStats{});
    stats.InitializeStats();
    if (DataHandler* handler = DataHandler::instance()) handler->savedStats = stats;
    PlayerController::player = DataHandler::LoadPlayerData();
    engine::tween::CancelAll();
    engine::Engine& engine = engine::Engine::Current();
    engine.LoadScene(engine.activeScene().name());
}
}  // namespace

void PlaceIntroConsole(engine::Object& kept) {
    prefabs::PlaceDebugConsole(kept);
    prefabs::PlaceTestAds(kept);
    kept.CreateChild("IntegrationTestController").AddComponent<Norvale::IntegrationTestController>();
    Norvale::Utils::Debug::Console::DebugConsole::reloadGame = ReloadGameRecords;
    Norvale::Utils::Debug::Console::DebugConsole::saveGame = [] { DataHandler::SaveAllData(); };
}

}  // namespace scenes
