// A room's list of level gifts: entry i is what level i + 1 hands out, wrapped room items or a clothes gift. It shows
// the gifts of the levels reached, remembers which have appeared and which were opened, and when a new version of
// the room changes the list it moves entries so that the player's progress still hands out every gift.
#pragma once

#include "engine/io/json.hpp"
#include "framework/core/mono_singleton.hpp"
#include "shell/game/scenes.hpp"

#include <string>
#include <string_view>
#include <vector>

class AwardItemsNotificationController;
class GiftItem;

struct OpenedGifts {
    std::vector<std::string> openedItems;
    static auto JsonFields() { return engine::io::Fields(engine::io::Field("openedItems", &OpenedGifts::openedItems)); }
};

struct SpawnedGifts {
    std::vector<std::string> spawnedItems;
    static auto JsonFields() {
        return engine::io::Fields(engine::io::Field("spawnedItems", &SpawnedGifts::spawnedItems));
    }
};

struct GiftBox {
    bool isClothes = false;
    std::vector<engine::Ref<GiftItem>> rewardObjects;
    // Set when this entry was moved in this scene load; an entry moves at most once.
    bool wasReordered = false;
};

class GiftBoxController : public MonoSingleton<GiftBoxController> {
public:
    using OpenedGifts = ::OpenedGifts;
    using SpawnedGifts = ::SpawnedGifts;

    static constexpr int MAX_REORDER_ITERATIONS = 1000;
    static constexpr const char* SPAWNED_CLOTHES_STAT = "spawned_clothes_gift_boxes";

    RoomsEnum room = RoomsEnum::CatsRoom;
    std::vector<GiftBox> giftBoxes;
    engine::Ref<AwardItemsNotificationController> awardNotificationController;
    std::string openedItemSaveKey;
    std::string spawnedItemSaveKey;
    std::string spawnedClothesSaveKey;
    int currentLevel = 0;
    bool initializedOnStart = false;
    OpenedGifts openedGifts;
    SpawnedGifts spawnedGifts;
    int reorderIterations = 0;

    // Room items that the player's progress says were already handed out, whatever the gift records hold (an older
    // version of the room stood them there from the start): the room is raised to the level of each, and an opened
    // one comes unwrapped. The scene fills this before the controller starts.
    struct ReachedItem {
        std::string name;
        bool opened = false;
    };
    std::vector<ReachedItem> reachedItems;

    void Start() override;

    void InitializeOnStart();
    void PrepareGifts();
    void UnboxAvailableGifts();
    void AssignOpenedItem(const std::string& _name);
    void AssignSpawnedItem(const std::string& _name);
    void SaveData();
    RoomsEnum GetRoomEnum() const { return room; }

private:
    void ApplyReachedItems();
    void ReorderOpenedGiftBoxes();
    void ReorderNewGiftBoxes();
    void MoveEntry(int _from, int _to);
    bool IsSpawned(std::string_view _name) const;
    bool IsOpened(std::string_view _name) const;
    // Some gift item of entry `_from` or a later one has appeared.
    bool LaterEntryAppeared(int _from) const;
};
