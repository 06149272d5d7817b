/*
 * Keeps a room's level and XP and the lists of coin and clothes boxes not yet opened. AddXp feeds
 * CheckForLevelUp, which raises the level, stores both stats and has GiftBoxController show the
 * new gifts. Initialize loads everything once and is called from several entry points, because
 * other objects may ask for the level before Start. The box lists are only changed in memory until
 * the two save methods write them.
 */
#include "economy/gifts/gift_box_progress_handler.hpp"

#include "economy/gifts/gift_box_controller.hpp"
#include "economy/gifts/gift_box_entities.hpp"
#include "economy/gifts/gift_progress_bar.hpp"
#include "economy/gifts/gift_status.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/core/random.hpp"
#include "framework/persistence/data_manager.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/hud/buttons_controller.hpp"
#include "shell/scenes/scenes_management.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {
std::string RoomKey(RoomsEnum room, std::string_view what) {
    return fmt::format("{}_{}", RoomName(room), what);
}

template <class List>
void EraseUid(List& list, int uid) {
    // Matching is by uid because the opened box passes in a rebuilt record, not the list's own
    // element.
    std::erase_if(list.giftBoxes, [uid](const auto& box) { return box.uid == uid; });
}
}  // namespace

void GiftBoxProgressHandler::Awake() {
    MonoSingleton::Awake();
}

void GiftBoxProgressHandler::Start() {
    if (!registered()) return;
    Initialize();
    InitializeProgressBars();
    GenerateAndSpawnGiftBoxes();
}

void GiftBoxProgressHandler::Initialize() {
    // Later calls must stop here: loading again would discard unsaved boxes and forget those
    // already placed.
    if (initialized) return;
    lvlSaveKey = RoomKey(room, LVL_STAT);
    xpSaveKey = RoomKey(room, XP_STAT);
    coinGiftBoxesSaveKey = RoomKey(room, "gained_coin_gift_boxes");
    clothesGiftBoxesSaveKey = RoomKey(room, "gained_clothes_gift_boxes");
    allClothesUnlockedSaveKey = RoomKey(room, ALL_CLOTHES_UNLOCKED_STAT);
    coinGiftBoxes = DataManager::LoadData<CoinGiftBoxes>(coinGiftBoxesSaveKey).value_or(CoinGiftBoxes{});
    clothesGiftBoxes = DataManager::LoadData<ClothesGiftBoxes>(clothesGiftBoxesSaveKey).value_or(ClothesGiftBoxes{});
    // Loaded boxes are numbered before any can be opened, since removal finds them by uid.
    for (CoinGiftBox& box : coinGiftBoxes.giftBoxes)
        Number(box);
    for (ClothesGiftBox& box : clothesGiftBoxes.giftBoxes)
        Number(box);
    currentLevel = SavedStats::GetStat(lvlSaveKey, 0);
    currentXp = SavedStats::GetStat(xpSaveKey, 0);
    // Made here rather than at start: the gift list may place a clothes box before this handler starts.
    spawnedGiftBoxes.clear();
    placedUids_.clear();
    initialized = true;
}

int GiftBoxProgressHandler::GetCurrentLevel() {
    Initialize();
    return currentLevel;
}

void GiftBoxProgressHandler::SetLevel(int _level) {
    Initialize();
    currentLevel = _level;
    // Progress within the old level does not carry over to the one being set.
    currentXp = 0;
    SavedStats::SetStat(lvlSaveKey, currentLevel);
    SavedStats::SetStat(xpSaveKey, currentXp);
    UpdateProgressBars();
}

void GiftBoxProgressHandler::AddXp(int _value, bool _giveCoinGiftBox) {
    Initialize();
    currentXp += _value;
    CheckForLevelUp();
    if (!_giveCoinGiftBox) return;
    // Only a record is added, holding as many coins as the XP gained; no box is placed in the
    // scene here.
    CoinGiftBox box(_value);
    Number(box);
    coinGiftBoxes.giftBoxes.push_back(box);
}

void GiftBoxProgressHandler::CheckForLevelUp() {
    int topLevel = int(xpNeededForLevel.size());
    // At the top level there is nothing left to reach, so XP can only bring a chance of a clothes
    // box, and none once the saved stat says all clothes are unlocked. The return also skips the
    // bars and the saving of stats.
    if (currentLevel >= topLevel) {
        bool lucky = engine::random::Value() <= MAX_LEVEL_CLOTHES_GIFT_CHANCE;
        if (lucky && SavedStats::GetStat(allClothesUnlockedSaveKey, 0) == 0) {
            ClothesGiftBox box;
            Number(box);
            clothesGiftBoxes.giftBoxes.push_back(box);
        }
        return;
    }
    // The bars are updated before the level rises, so they show the finished level as full rather
    // than the next one as empty.
    UpdateProgressBars();
    if (currentXp >= xpNeededForLevel[std::size_t(currentLevel)]) {
        ButtonsController* buttons = ButtonsController::instance();
        if (buttons) buttons->EnableMapButton();
        currentLevel += 1;
        // Surplus XP is dropped and one call gains at most one level: with 10 needed, 8 XP plus 5
        // makes 13, which becomes the next level with 0 XP.
        currentXp = 0;
        // Outside the rooms the player cannot see the gifts arrive, so the room is marked;
        // PrepareGifts later reads the mark to pan the camera and clears it.
        if (!ScenesManagement::IsActiveScene(scene_lists::Rooms())) GiftStatus::RoomReceivedNewLevelGifts(room);
        GoogleEventsManager::SendCustomEvent("Progress", "Room Levels",
                                             fmt::format("{}_level_{}_reached", RoomName(room), currentLevel),
                                             GoogleEventsManager::PlayTimeSeconds());
        // This must follow the increment, because PrepareGifts reads the level back through
        // GetCurrentLevel.
        if (GiftBoxController* gifts = GiftBoxController::instance()) gifts->PrepareGifts();
        // The horses' and bears' shop and arcade open at a room level: they come as soon as it is reached, not only
        // the next time the room is entered.
        if (buttons && room != RoomsEnum::CatsRoom) {
            buttons->TryToEnableShopButton();
            buttons->TryToEnableArcadeButton();
        }
    }
    // Reached with or without a level-up, so partial progress is stored as well.
    SavedStats::SetStat(lvlSaveKey, currentLevel);
    SavedStats::SetStat(xpSaveKey, currentXp);
}

void GiftBoxProgressHandler::UpdateProgressBars() {
    bool top = currentLevel >= int(xpNeededForLevel.size());
    for (const auto& bar : progressBars)
        if (bar) bar->UpdateValue(top ? 0.0f : LevelFraction(), top);
}

void GiftBoxProgressHandler::InitializeProgressBars() {
    bool top = currentLevel >= int(xpNeededForLevel.size());
    for (const auto& bar : progressBars)
        if (bar) bar->SetInitialValue(top ? 0.0f : LevelFraction(), top);
}

float GiftBoxProgressHandler::LevelFraction() const {
    // Valid only below the top level: the entry at index currentLevel is the XP needed to leave
    // that level.
    float need = float(xpNeededForLevel[std::size_t(currentLevel)]);
    return std::clamp(float(currentXp) / need, 0.0f, 1.0f);
}

void GiftBoxProgressHandler::SaveCoinGiftBoxesData() {
    Initialize();
    DataManager::SaveData(coinGiftBoxesSaveKey, coinGiftBoxes);
}

void GiftBoxProgressHandler::SaveClothesGiftBoxesData() {
    Initialize();
    DataManager::SaveData(clothesGiftBoxesSaveKey, clothesGiftBoxes);
}

void GiftBoxProgressHandler::OnCoinGiftUnboxed(const CoinGiftBox& _box) {
    EraseUid(coinGiftBoxes, _box.uid);
}

void GiftBoxProgressHandler::OnClothesGiftUnboxed(const ClothesGiftBox& _box) {
    EraseUid(clothesGiftBoxes, _box.uid);
}

void GiftBoxProgressHandler::SetGiftsTo(bool _state) {
    for (const auto& entity : spawnedGiftBoxes)
        if (entity) entity->object().SetActive(_state);
}

void GiftBoxProgressHandler::AddClothesGift() {
    if (ShopController* shop = ShopController::instance()) shop->GetRandomLockedClothes();
}

std::pair<glm::vec3, int> GiftBoxProgressHandler::GetRandomSpawnPosition() const {
    // Boxes on both lists hold their places, so a coin box and a clothes box do not share one.
    std::vector<int> taken;
    for (const CoinGiftBox& box : coinGiftBoxes.giftBoxes)
        taken.push_back(box.spawnIndex);
    for (const ClothesGiftBox& box : clothesGiftBoxes.giftBoxes)
        taken.push_back(box.spawnIndex);
    float d = dynamicGiftBoxSpawnDistance;
    int places = d > 0 ? int(std::floor(1.0f / d)) : 0;
    float t = 0;
    int index = -1;
    // Places fan out from the middle, odd numbers towards the end and even ones towards the start.
    // A distance of 0.25 gives four: 0.5, 0.25, 0.75 and 0. The lowest free number wins, so a
    // place left by an opened box is used again.
    for (int k = 1; k <= places; ++k) {
        if (std::find(taken.begin(), taken.end(), k) != taken.end()) continue;
        float side = k % 2 == 1 ? 1.0f : -1.0f;
        t = 0.5f + side * float(k / 2) * d;
        index = k;
        break;
    }
    // With every place taken, or a distance of zero or less, the box lands at random. Its index
    // stays -1, which blocks no place because numbering starts at 1.
    if (index < 0) t = engine::random::Range(0.0f, 1.0f);
    glm::vec3 start = spawnPosStart ? spawnPosStart->transform().position() : glm::vec3(0.0f);
    glm::vec3 end = spawnPosEnd ? spawnPosEnd->transform().position() : glm::vec3(0.0f);
    // A missing end point counts as the world origin.
    glm::vec3 position = start + (end - start) * std::clamp(t, 0.0f, 1.0f);
    // The curve shifts the box in depth according to its place along the line, so the row need not
    // be straight.
    position.z += dynamicGiftBoxSpawnAreaCurve.Evaluate(t);
    return {position, index};
}
