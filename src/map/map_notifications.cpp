/*
 * Decides whether each badge shows by switching the badge's own object on or off. The map badge
 * checks the count of map visits each time it is enabled, while the ready badge checks its rooms
 * once, in Awake, and stops at the first that qualifies.
 */
#include "map/map_notifications.hpp"

#include "economy/player_controller.hpp"
#include "engine/core/object.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "map/map_manager.hpp"
#include "shell/ui/pulsate.hpp"

void MapUnlockedNotification::OnEnable() {
    if (SavedStats::GetStat(MapManager::MAP_ENTER_TIMES_STAT, 0) != 0) {
        CloseNotification();
        return;
    }
    if (mapBtnPulsate) mapBtnPulsate->StartPulsate(true);
    ShowNotification();
}

void RoomBuiltEventNotification::Awake() {
    for (RoomsEnum room : rooms) {
        if (!PlayerController::WasRoomUnlocked(room)) continue;
        // A build time of 300 with 340 passed gives -40, so the house is ready; with 100 passed,
        // 200 remain and the room is skipped.
        float left = PlayerController::GetBuildTime(room) -
                     static_cast<float>(PlayerController::GetPassedTimeSinceLastMapSave());
        if (left > 0 || PlayerController::IsRoomBuilt(room)) continue;
        ShowNotification();
        return;
    }
    CloseNotification();
}

void MapUnlockedNotification::ShowNotification() {
    object().SetActive(true);
}

void MapUnlockedNotification::CloseNotification() {
    object().SetActive(false);
}

void RoomBuiltEventNotification::ShowNotification() {
    object().SetActive(true);
}

void RoomBuiltEventNotification::CloseNotification() {
    object().SetActive(false);
}
