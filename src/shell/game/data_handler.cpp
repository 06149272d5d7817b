#include "shell/game/data_handler.hpp"

#include "economy/gifts/gift_box_controller.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_coin_payments.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "framework/persistence/data_manager.hpp"
#include "map/map_manager.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/game/scenes.hpp"

#include <chrono>

namespace {
std::string_view ActiveSceneName() {
    return engine::Engine::Current().activeScene().name();
}
// Unlike the developer keys that change play, the save key answers with cheats off too: saving harms nothing.
bool SaveKeyPressed() {
    return engine::Input::GetKeyDown(DataHandler::SAVE_KEY);
}
}  // namespace

void DataHandler::Awake() {
    MonoSingleton::Awake();
    if (!registered()) return;
    object().transform().SetParent(nullptr);
    engine::Engine::Current().DontDestroyOnLoad(object());
    savedStats = DataManager::LoadData<SavedStats>(SavedStats::SAVE_KEY).value_or(SavedStats{});
    savedStats.InitializeStats();
}

void DataHandler::Update() {
    timeSinceSave += engine::Time::delta();
    if (timeSinceSave < SAVING_FREQUENCY && !SaveKeyPressed()) return;
    SaveAllData();
    timeSinceSave = 0;
}

void DataHandler::OnApplicationPause(bool _paused) {
    RoomHooks::StopDraggingPet();
    if (_paused) {
        pausedBefore = true;
        pauseTime = engine::WallClock::Now();
        SaveAllData();
        return;
    }
    if (!pausedBefore) return;
    // The start screen and a rewarded ad count the same span themselves when they end.
    if (GameManager::TimeAwayCountedElsewhere()) return;
    double away = std::chrono::duration<double>(engine::WallClock::Now() - pauseTime).count();
    // A clock set back gives no time at all rather than time taken away.
    if (away < 0) away = 0;
    RoomHooks::UpdatePetTimersBy(away);
    if (MapManager* map = MapManager::instance()) map->ReduceBuildTimesBy(away);
}

void DataHandler::OnApplicationQuit() {
    SaveAllData();
}

void DataHandler::SaveAllData() {
    if (ActiveSceneName() == SceneName(Scenes::Norvale_Intro)) return;
    int failedBefore = DataManager::FailedSaves();
    SaveAllPetsData();
    // Coins of an opened gift box that are still on their way count before the wallet is written.
    GiftCoinPayments::PayPending();
    SavePlayer();
    SaveShelfData();
    SaveGiftBoxes();
    // The run's record is refreshed in place; without the handler a record of its own is written.
    SavedStats standIn;
    DataHandler* handler = instance();
    SavedStats& stats = handler ? handler->savedStats : standIn;
    stats.ReadDictionaryToKeyValue();
    DataManager::SaveData(SavedStats::SAVE_KEY, stats);
    // A full or read-only data folder: the records on disk stay as they were, and the next save tries again.
    if (DataManager::FailedSaves() == failedBefore || savingFailedShown) return;
    savingFailedShown = true;
    if (showSavingFailed) showSavingFailed();
}

void DataHandler::SaveAllPetsData() {
    RoomHooks::SavePets();
}

void DataHandler::SaveShelfData() {
    RoomHooks::SaveShelf();
}

void DataHandler::SavePlayer() {
    PlayerController::player.SetSaveDate();
    if (ActiveSceneName() == SceneName(Scenes::MainMap)) PlayerController::SetMapSaveDate();
    DataManager::SaveData(PLAYER_KEY, PlayerController::player);
}

void DataHandler::SaveGiftBoxes() {
    if (GiftBoxController* gifts = GiftBoxController::instance()) gifts->SaveData();
    if (GiftBoxProgressHandler* progress = GiftBoxProgressHandler::instance()) {
        progress->SaveCoinGiftBoxesData();
        progress->SaveClothesGiftBoxesData();
    }
}

Player DataHandler::LoadPlayerData() {
    return DataManager::LoadData<Player>(PLAYER_KEY).value_or(Player(0));
}

std::string DataHandler::FormShelfItemPrefix() {
    return std::string(ActiveSceneName()) + "_";
}
