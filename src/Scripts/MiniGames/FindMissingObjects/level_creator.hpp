// How a level of the stolen-items game is built from its definition: the sprite tables that sprite numbers index,
// the table and box places for each item count, the juice colour of each item sprite, and the makers of a table item
// and a box item. A built level is a `Level` object with one `Stage` child per stage, each holding its table items
// and its box items.
#pragma once

#include "Scripts/MiniGames/FindMissingObjects/level_file.hpp"
#include "engine/core/component.hpp"
#include "engine/render/color.hpp"
#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

#include <filesystem>
#include <functional>
#include <vector>

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace MiniGames::FindMissingObjects {

class DroppedItem;
class IItem;
class InitialItem;

class Stage : public engine::Component {
public:
    InitialPosEnum initialPositions = InitialPosEnum::Count1;
    DroppedPosEnum droppedPositions = DroppedPosEnum::Count5;

    // The active table items, in order.
    std::vector<InitialItem*> GetInitialItems();
    // The table targets; the others' objects go to `others` when given.
    std::vector<InitialItem*> GetTargets(std::vector<engine::Ref<engine::Object>>* others);
    std::vector<IItem*> CreateInitialPositions();
    std::vector<IItem*> CreateDroppedPositions();
};

class Level : public engine::Component {
public:
    static constexpr const char* NAME_PREFIX = "-Stage- ";
    static constexpr const char* NAME_INITIAL_ITEMS_ROOT = "[Items] : initial";
    static constexpr const char* NAME_DROPPED_ITEMS_ROOT = "[Items] : dropped";
    Stage& AddAdditionalStage();
};

class LevelCreator : public MonoSingleton<LevelCreator> {
public:
    struct InitialItemPlacement {
        InitialPosEnum posEnum = InitialPosEnum::Count1;
        std::vector<glm::vec2> positions;
    };
    struct DroppedItemPlacement {
        DroppedPosEnum posEnum = DroppedPosEnum::Count5;
        std::vector<glm::vec2> positions;
    };

    // Makers of a table item and a box item under a parent, standing in for the scene's two templates.
    std::function<InitialItem&(engine::Transform&)> initialItemTemplate;
    std::function<DroppedItem&(engine::Transform&)> droppedItemTemplate;
    std::vector<InitialItemPlacement> initialItemPlacements;
    std::vector<DroppedItemPlacement> droppedItemPlacements;
    std::vector<const engine::Sprite*> availableSprites;
    std::vector<const engine::Sprite*> itemSprites;
    std::vector<const engine::Sprite*> fillerSprites;
    // One juice colour per item sprite, in their order.
    std::vector<engine::Color> itemColors;
    // The box's hint slots, which limit the targets of a stage.
    int hintSlots = 0;
    // The level file; the packaged one when empty.
    std::filesystem::path levelFile;

    // The level file, checked against these tables; throws `LevelFileError`.
    SavedLevels LoadData() const;
    LevelFileLimits Limits() const;
    const engine::Sprite* GetSpriteByIndex(int index) const;
    std::vector<glm::vec2> GetInitialPositions(InitialPosEnum count) const;
    std::vector<glm::vec2> GetDroppedPositions(DroppedPosEnum count) const;
    engine::Color GetFinalJuiceColor(const std::vector<InitialItem*>& items) const;
    int ItemSpritePosition(const engine::Sprite* sprite) const;
    int FillerSpritePosition(const engine::Sprite* sprite) const;
};

}  // namespace MiniGames::FindMissingObjects
