/*
 * Loads the player record when the controller wakes and turns saved date texts into elapsed
 * seconds. Awake registers the singleton, loads the static record and only then settles the
 * new-player flag, the seconds since the last save and the counter, because these work on the
 * loaded record. The three elapsed-time queries differ in where their date comes from and share
 * SecondsSince.
 */
#include "economy/player_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/io/format.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/data_handler.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/hud/new_content_panel.hpp"

#include <chrono>

void PlayerController::Awake() {
    MonoSingleton::Awake();
    // An instance that did not register stops here, before it could load the saved record over the
    // static one in use.
    if (!registered()) return;
    player = DataHandler::LoadPlayerData();
    if (NewContentPanel* panel = engine::Engine::Current().FindFirst<NewContentPanel>(true)) {
        // Where the panel exists, this stat overrides the flag loaded with the record; in other
        // scenes the loaded flag stands.
        if (SavedStats::GetStat("finished_tutorial_event_sent", 0) != 0) {
            panel->Show();
            player.SetNewPlayer(false);
        } else {
            player.SetNewPlayer(true);
            panel->Remove();
        }
    }
    secondsSinceLastSave = GetPassedTimeSinceLastSave();
    ShowMoney();
    RoomHooks::PreparePetLists();
}

void PlayerController::ShowMoney() {
    previousMoneyAmount = static_cast<float>(player.GetMoney());
    if (playerMoneyTextField) playerMoneyTextField->text = std::to_string(player.GetMoney());
}

int PlayerController::GetPassedTimeSinceLastSave() {
    return SecondsSince(player.GetSaveDate());
}

int PlayerController::GetPassedTimeSinceLastSaveByScene(Scenes _scene) {
    return SecondsSince(player.GetSaveDateByScene(_scene));
}

int PlayerController::GetPassedTimeSinceLastMapSave() {
    return SecondsSince(SavedStats::GetStringStat(MAP_SAVE_DATE_KEY, ""));
}

void PlayerController::SetMapSaveDate() {
    SavedStats::SetStringStat(MAP_SAVE_DATE_KEY, Player::NowText());
}

int PlayerController::SecondsSince(std::string_view _date) {
    if (_date.empty()) return 0;
    std::optional<engine::io::DateTime> date = engine::io::ParseDate(_date, engine::io::kGeneralDatePattern);
    if (!date) return 0;
    auto saved = engine::io::ToTimePoint(*date, engine::io::Zone::Local);
    double seconds = std::chrono::duration<double>(engine::WallClock::Now() - saved).count();
    // Fractions are cut off, so 59.9 seconds count as 59.
    return seconds > 0 ? static_cast<int>(seconds) : 0;
}
