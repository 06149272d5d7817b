/*
 * Changes and queries the player record in memory, while the gold total and its milestone flags go
 * to SavedStats. Room methods look their entry up with Find, and a room that was never unlocked
 * gives false, 0 or no change. Save dates are texts in local time, one per room scene, and the
 * active scene decides which one is stamped.
 */
#include "economy/player.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/io/format.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/google_events_manager.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace {
// Empty when SceneByName finds no match; SetSaveDate then does nothing and GetSaveDate returns an
// empty text.
std::optional<Scenes> ActiveScene() {
    return SceneByName(engine::Engine::Current().activeScene().name());
}
}  // namespace

void Player::IncreaseMoneyBy(int _money) {
    money += _money;
    // This total is separate from `money`, and spending does not lower it. With 180 stored, a gain
    // of 30 stores 210.
    int gained = SavedStats::GetStat(GOLD_GAINED_STAT, 0) + _money;
    SavedStats::SetStat(GOLD_GAINED_STAT, gained);
    SendGoldGainedEvent(gained);
}

void Player::AddPurchasedItem(std::string_view _itemName) {
    if (std::find(purchasedItems.begin(), purchasedItems.end(), _itemName) == purchasedItems.end())
        purchasedItems.emplace_back(_itemName);
}

void Player::UnlockRoom(RoomsEnum _roomEnum, float _buildTime) {
    // A repeated unlock is ignored, so it cannot reset the build time or the built flag of a house
    // already bought.
    if (Find(_roomEnum)) return;
    unlockedRooms.push_back({_roomEnum, false, _buildTime});
}

bool Player::IsRoomBuilt(RoomsEnum _roomEnum) const {
    const UnlockedRooms* room = Find(_roomEnum);
    return room && room->isBuilt;
}

void Player::SetBuildTime(RoomsEnum _roomEnum, float _buildTimeLeft) {
    if (UnlockedRooms* room = Find(_roomEnum)) room->buildTimeLeft = _buildTimeLeft;
}

void Player::SetRoomToBuilt(RoomsEnum _roomEnum) {
    if (UnlockedRooms* room = Find(_roomEnum)) room->isBuilt = true;
}

// 0 is also the answer for a room that was never unlocked; WasRoomUnlocked tells the two cases
// apart.
float Player::GetBuildTime(RoomsEnum _roomEnum) const {
    const UnlockedRooms* room = Find(_roomEnum);
    return room ? room->buildTimeLeft : 0.0f;
}

void Player::SetSaveDate() {
    std::optional<Scenes> scene = ActiveScene();
    if (!scene) return;
    if (std::string* date = DateOf(*scene)) *date = NowText();
}

std::string Player::GetSaveDate() const {
    std::optional<Scenes> scene = ActiveScene();
    return scene ? GetSaveDateByScene(*scene) : std::string();
}

std::string Player::GetSaveDateByScene(Scenes _scene) const {
    if (_scene == Scenes::CatsRoom) return lastCatsSaveDate;
    if (_scene == Scenes::HorsesRoom) return lastHorsesSaveDate;
    if (_scene == Scenes::BearsRoom) return lastBearsSaveDate;
    return {};
}

void Player::SendGoldGainedEvent(int _goldGained) {
    // Totals up to 9999 are handled, which makes 9900 the last milestone.
    if (_goldGained > GOLD_MILESTONE_LIMIT) return;
    int hundreds = _goldGained / GOLD_MILESTONE_STEP;
    // Walks every hundred up to the total, so one large gain reports each hundred it passes: going
    // from 90 to 310 sends 100, 200 and 300.
    for (int n = GOLD_MILESTONE_STEP; n <= hundreds * GOLD_MILESTONE_STEP; n += GOLD_MILESTONE_STEP) {
        std::string milestone = fmt::format("{}_{}", n, GOLD_GAINED_STAT);
        // The flag is kept under a key such as 200_gold_gained. Once it is set, later calls skip
        // that hundred.
        if (SavedStats::GetStat(milestone, 0) != 0) continue;
        SavedStats::SetStat(milestone, 1);
        GoogleEventsManager::SendCustomEvent("Progress", "Gold Gained", milestone,
                                             GoogleEventsManager::PlayTimeSeconds());
    }
}

std::string Player::NowText() {
    // PlayerController::SecondsSince parses this text with the same pattern and zone; changing
    // either here alone would break the elapsed times.
    engine::io::DateTime now = engine::io::ToDateTime(engine::WallClock::Now(), engine::io::Zone::Local);
    return engine::io::FormatDate(now, engine::io::kGeneralDatePattern);
}

const Player::UnlockedRooms* Player::Find(RoomsEnum _roomEnum) const {
    for (const UnlockedRooms& room : unlockedRooms)
        if (room.roomEnum == _roomEnum) return &room;
    return nullptr;
}

Player::UnlockedRooms* Player::Find(RoomsEnum _roomEnum) {
    for (UnlockedRooms& room : unlockedRooms)
        if (room.roomEnum == _roomEnum) return &room;
    return nullptr;
}

// Returns a pointer into this record so that SetSaveDate can write in place, or null for a scene
// that is not a room. The mapping has to match GetSaveDateByScene.
std::string* Player::DateOf(Scenes _scene) {
    if (_scene == Scenes::CatsRoom) return &lastCatsSaveDate;
    if (_scene == Scenes::HorsesRoom) return &lastHorsesSaveDate;
    if (_scene == Scenes::BearsRoom) return &lastBearsSaveDate;
    return nullptr;
}
