// Keeps a room's gift list in step with the player's progress when a new version of the room changes it: an entry
// whose gift already appeared but now sits above the room's level is moved down to the level just reached (or the
// room rises one level when it sits at the next), and a new entry put below the room's level is moved up to it, so
// that its gift is handed out now. Both passes are bounded.
#include "economy/gifts/gift_box_controller.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_item.hpp"
#include "engine/core/object.hpp"
#include "engine/render/color.hpp"
#include "framework/logging/custom_colors.hpp"
#include "framework/logging/log.hpp"
#include "framework/persistence/saved_stats.hpp"

#include <fmt/format.h>

namespace {

std::string GiftName(const engine::Ref<GiftItem>& gift) {
    return gift ? gift->object().name() : std::string();
}
}  // namespace

void GiftBoxController::MoveEntry(int _from, int _to) {
    GiftBox entry = giftBoxes[std::size_t(_from)];
    giftBoxes.erase(giftBoxes.begin() + _from);
    giftBoxes.insert(giftBoxes.begin() + _to, entry);
}

bool GiftBoxController::LaterEntryAppeared(int _from) const {
    for (std::size_t b = std::size_t(_from); b < giftBoxes.size(); ++b)
        for (const auto& gift : giftBoxes[b].rewardObjects)
            if (gift && IsSpawned(gift->object().name())) return true;
    return false;
}

void GiftBoxController::ReorderOpenedGiftBoxes() {
    std::vector<std::string> names = spawnedGifts.spawnedItems;
    for (const std::string& name : names) {
        for (std::size_t b = 0; b < giftBoxes.size(); ++b) {
            // The entry's items as they were when its scan began: a move below does not change what is scanned.
            std::vector<engine::Ref<GiftItem>> items = giftBoxes[b].rewardObjects;
            for (const auto& gift : items) {
                if (reorderIterations >= MAX_REORDER_ITERATIONS) return;
                if (GiftName(gift) != name) continue;
                int index = int(b);
                if (index == currentLevel) {
                    Log::Message("ONLY INCREASE CURRENT LEVEL", CustomColors::blue, LogArea::LevellingSystem);
                    if (GiftBoxProgressHandler* handler = GiftBoxProgressHandler::instance())
                        handler->SetLevel(currentLevel + 1);
                } else if (index > currentLevel && currentLevel > 0) {
                    Log::Message(fmt::format("REORDER {} FROM {} TO {}", name, index, currentLevel - 1),
                                 CustomColors::magenta, LogArea::LevellingSystem);
                    MoveEntry(index, currentLevel - 1);
                    reorderIterations += 1;
                    ReorderOpenedGiftBoxes();
                }
            }
        }
    }
}

void GiftBoxController::ReorderNewGiftBoxes() {
    int spawnedClothes = SavedStats::GetStat(spawnedClothesSaveKey, 0);
    int clothesSeen = 0;
    for (std::size_t l = 0; l < giftBoxes.size(); ++l) {
        int index = int(l);
        if (index >= currentLevel || !LaterEntryAppeared(index) || reorderIterations >= MAX_REORDER_ITERATIONS ||
            index == currentLevel - 1)
            continue;
        if (giftBoxes[l].isClothes) {
            clothesSeen += 1;
            if (clothesSeen > spawnedClothes && !giftBoxes[l].wasReordered) {
                Log::Message(fmt::format("REORDER CLOTHES FROM {} TO {}", index, currentLevel - 1), CustomColors::green,
                             LogArea::LevellingSystem);
                giftBoxes[l].wasReordered = true;
                MoveEntry(index, currentLevel - 1);
                ReorderNewGiftBoxes();
            }
        } else {
            for (std::size_t g = 0; g < giftBoxes[l].rewardObjects.size() && !giftBoxes[l].wasReordered; ++g) {
                std::string name = GiftName(giftBoxes[l].rewardObjects[g]);
                if (IsSpawned(name)) continue;
                Log::Message(fmt::format("REORDER {} FROM {} TO {}", name, index, currentLevel - 1), CustomColors::red,
                             LogArea::LevellingSystem);
                giftBoxes[l].wasReordered = true;
                MoveEntry(index, currentLevel - 1);
                ReorderNewGiftBoxes();
                break;
            }
        }
        reorderIterations += 1;
    }
}
