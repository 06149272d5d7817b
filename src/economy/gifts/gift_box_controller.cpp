/*
 * Matches a room's gift list to the player's level and to the saved names of gifts that appeared
 * or were opened. The first start loads those names, applies the items already reached, reorders
 * the entries and then shows what the level allows. The level belongs to GiftBoxProgressHandler,
 * and currentLevel is a copy refreshed from it; the handler in turn calls PrepareGifts after a
 * level-up, so that method has to bear repeated calls. The name lists change in memory and are
 * stored by SaveData.
 */
#include "economy/gifts/gift_box_controller.hpp"

#include "economy/awards/award_items_notification_controller.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_item.hpp"
#include "economy/gifts/gift_status.hpp"
#include "engine/core/object.hpp"
#include "framework/persistence/data_manager.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/room_hooks.hpp"

#include <algorithm>

namespace {
constexpr float kPanToGiftDuration = 0.2f;

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

void GiftBoxController::Start() {
    if (!registered()) return;
    InitializeOnStart();
}

void GiftBoxController::InitializeOnStart() {
    // A second run would load the stored lists over names added in memory since the first.
    if (initializedOnStart) return;
    initializedOnStart = true;
    std::string name(RoomName(room));
    openedItemSaveKey = name + "_opened_gift_items";
    spawnedItemSaveKey = name + "_spawned_gift_items";
    spawnedClothesSaveKey = name + "_" + SPAWNED_CLOTHES_STAT;
    openedGifts = DataManager::LoadData<OpenedGifts>(openedItemSaveKey).value_or(OpenedGifts{});
    spawnedGifts = DataManager::LoadData<SpawnedGifts>(spawnedItemSaveKey).value_or(SpawnedGifts{});
    GiftBoxProgressHandler* handler = GiftBoxProgressHandler::instance();
    currentLevel = handler ? handler->GetCurrentLevel() : 0;
    // This comes first because it can raise the level and add opened names, which the steps below
    // work from.
    ApplyReachedItems();
    // Keeps the rule that an opened gift also counts as one that has appeared.
    for (const std::string& opened : openedGifts.openedItems)
        AssignSpawnedItem(opened);
    reorderIterations = 0;
    ReorderOpenedGiftBoxes();
    // A saved level can exceed the number of entries. The cap holds for the reordering;
    // PrepareGifts then reads the handler's level again, if there is a handler.
    currentLevel = std::min(currentLevel, int(giftBoxes.size()));
    reorderIterations = 0;
    ReorderNewGiftBoxes();
    PrepareGifts();
    if (!awardNotificationController) return;
    for (GiftBox& entry : giftBoxes)
        for (const auto& gift : entry.rewardObjects)
            if (gift) gift->AssignOnUnboxListener(awardNotificationController->GetNotificationListener());
}

void GiftBoxController::ApplyReachedItems() {
    GiftBoxProgressHandler* handler = GiftBoxProgressHandler::instance();
    for (const ReachedItem& reached : reachedItems) {
        for (std::size_t i = 0; i < giftBoxes.size(); ++i)
            for (const auto& gift : giftBoxes[i].rewardObjects) {
                if (!gift || gift->object().name() != reached.name) continue;
                int level = int(i) + 1;
                // The level is only ever raised here. An item in the entry at index 2 needs level
                // 3, so a player at level 1 goes to 3, while one at level 5 stays. SetLevel also
                // clears the XP gathered so far.
                if (handler && currentLevel < level) {
                    handler->SetLevel(level);
                    currentLevel = level;
                }
            }
        if (reached.opened) AssignOpenedItem(reached.name);
    }
}

void GiftBoxController::PrepareGifts() {
    GiftBoxProgressHandler* handler = GiftBoxProgressHandler::instance();
    if (handler) currentLevel = handler->GetCurrentLevel();
    int spawnedClothes = SavedStats::GetStat(spawnedClothesSaveKey, 0);
    int clothesSeen = 0;
    for (std::size_t i = 0; i < giftBoxes.size(); ++i) {
        int level = int(i) + 1;
        GiftBox& entry = giftBoxes[i];
        if (!entry.isClothes) {
            for (const auto& gift : entry.rewardObjects) {
                // A wrapping that its particles removed in this visit is skipped.
                if (!gift) continue;
                bool reached = currentLevel >= level;
                gift->object().SetActive(reached);
                if (!reached) continue;
                gift->CallOnGiftBoxAppearEvent();
                std::string name = gift->object().name();
                if (IsOpened(name)) {
                    // A gift opened in an earlier visit is unhidden without a new opening. The
                    // check keeps a repeated call from unhiding one that is already unboxed.
                    if (!gift->GetUnboxed()) gift->Unhide(true);
                } else {
                    AssignSpawnedItem(name);
                    gift->OnNonOpenedGiftAppear();
                }
            }
        } else if (currentLevel >= level) {
            // Clothes entries are tracked by a saved count, not by name. With clothes at levels 2
            // and 5, a saved count of 1 and level 5, the first is passed over (1 > 1 fails) and
            // the second spawns a box (2 > 1), making the count 2. Without a handler nothing
            // spawns and the count stays, so the box is still owed.
            clothesSeen += 1;
            if (clothesSeen > spawnedClothes && handler) {
                handler->SpawnClothesGiftBox();
                SavedStats::SetStat(spawnedClothesSaveKey, SavedStats::GetStat(spawnedClothesSaveKey, 0) + 1);
                spawnedClothes += 1;
            }
        }
        // Only the entry of the current level can draw the camera, even if several levels were
        // gained. The new-gift mark is cleared whether or not the camera moved, as for a clothes
        // entry.
        if (currentLevel == level && GiftStatus::HasRoomNewGifts(room)) {
            CameraMovementController* camera = CameraMovementController::instance();
            if (camera && !entry.isClothes && !entry.rewardObjects.empty() && entry.rewardObjects.front())
                camera->UpdateHorizontalPosition(entry.rewardObjects.front()->transform().position().x,
                                                 kPanToGiftDuration);
            GiftStatus::ResetRoomNewGiftStatus(room);
        }
    }
}

void GiftBoxController::UnboxAvailableGifts() {
    GiftBoxProgressHandler* handler = GiftBoxProgressHandler::instance();
    if (handler) currentLevel = handler->GetCurrentLevel();
    for (std::size_t i = 0; i < giftBoxes.size(); ++i)
        for (const auto& gift : giftBoxes[i].rewardObjects) {
            if (!gift) continue;
            // Reached gifts are opened by their own unboxed state; unlike PrepareGifts, this loop
            // adds no names to the spawned list itself.
            bool reached = currentLevel >= int(i) + 1;
            gift->object().SetActive(reached);
            if (!reached) continue;
            if (!gift->GetUnboxed()) {
                gift->OnNonOpenedGiftAppear();
                gift->Unbox();
            }
        }
}

void GiftBoxController::AssignOpenedItem(const std::string& _name) {
    if (!Contains(openedGifts.openedItems, _name)) openedGifts.openedItems.push_back(_name);
}

void GiftBoxController::AssignSpawnedItem(const std::string& _name) {
    if (!Contains(spawnedGifts.spawnedItems, _name)) spawnedGifts.spawnedItems.push_back(_name);
}

void GiftBoxController::SaveData() {
    // The keys are built in InitializeOnStart; before that no records have been loaded, so there
    // is nothing to store.
    if (openedItemSaveKey.empty()) return;
    DataManager::SaveData(openedItemSaveKey, openedGifts);
    DataManager::SaveData(spawnedItemSaveKey, spawnedGifts);
}

bool GiftBoxController::IsSpawned(std::string_view _name) const {
    return Contains(spawnedGifts.spawnedItems, _name);
}

bool GiftBoxController::IsOpened(std::string_view _name) const {
    return Contains(openedGifts.openedItems, _name);
}
