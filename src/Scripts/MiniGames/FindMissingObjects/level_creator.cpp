/*
 * Builds and reads the object tree of a level, in which a stage keeps its table items under its
 * first child and its box items under its second. Stages take item templates and position layouts
 * from the creator singleton and make nothing when it is absent. The creator also resolves sprites
 * to list positions, and from those to the colour of the finished juice.
 */
#include "Scripts/MiniGames/FindMissingObjects/level_creator.hpp"

#include "Scripts/MiniGames/FindMissingObjects/items.hpp"
#include "Scripts/MiniGames/FindMissingObjects/level_rules.hpp"
#include "engine/core/object.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace MiniGames::FindMissingObjects {
namespace {
// An inactive object ends the walk for its whole branch, so items below it are not collected.
// Parents come before their children, in hierarchy order.
template <class T>
void Collect(engine::Transform& root, std::vector<T*>& into) {
    if (!root.object().activeInHierarchy()) return;
    if (auto* item = root.object().GetComponent<T>()) into.push_back(item);
    for (std::size_t i = 0; i < root.childCount(); ++i)
        Collect(root.GetChild(i), into);
}

template <class Item, class Positions>
std::vector<IItem*> CreateItems(engine::Transform& root, int count, const Positions& positions,
                                const std::function<Item&(engine::Transform&)>& make) {
    std::vector<IItem*> made;
    if (!make) return made;
    // The shorter of the two limits wins: a count of 5 with 3 positions makes 3 items. The index
    // is appended to the name, starting at 0.
    for (int i = 0; i < count && i < int(positions.size()); ++i) {
        Item& item = make(root);
        item.object().SetName(item.object().name() + fmt::format(" {}", i));
        item.transform().SetPosition({positions[std::size_t(i)], 0.0f});
        made.push_back(&item);
    }
    return made;
}

// Puts red in the highest byte and alpha in the lowest, rounding to the nearest step: (1, 0.5, 0,
// 1) becomes 0xFF8000FF. The clamp keeps an out-of-range channel from spilling into its
// neighbour's byte.
unsigned Packed(engine::Color colour) {
    auto byte = [](float v) { return unsigned(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(colour.r) << 24 | byte(colour.g) << 16 | byte(colour.b) << 8 | byte(colour.a);
}
}  // namespace

std::vector<InitialItem*> Stage::GetInitialItems() {
    std::vector<InitialItem*> items;
    // A stage without children gives an empty list.
    if (transform().childCount() > 0) Collect(transform().GetChild(0), items);
    return items;
}

// Non-targets are appended to `others` when it is given; the list is not emptied first, so a
// caller can gather several stages into one.
std::vector<InitialItem*> Stage::GetTargets(std::vector<engine::Ref<engine::Object>>* others) {
    std::vector<InitialItem*> targets;
    for (InitialItem* item : GetInitialItems()) {
        if (item->IsTarget())
            targets.push_back(item);
        else if (others)
            others->emplace_back(item->object());
    }
    return targets;
}

// The enum value serves twice: as the key of the position layout and, as a number, as the count of
// items to make.
std::vector<IItem*> Stage::CreateInitialPositions() {
    LevelCreator* creator = LevelCreator::instance();
    if (!creator || transform().childCount() < 1) return {};
    return CreateItems<InitialItem>(transform().GetChild(0), int(initialPositions),
                                    creator->GetInitialPositions(initialPositions), creator->initialItemTemplate);
}

std::vector<IItem*> Stage::CreateDroppedPositions() {
    LevelCreator* creator = LevelCreator::instance();
    // The box items' root is the second child, so two children must exist before it is fetched.
    if (!creator || transform().childCount() < 2) return {};
    return CreateItems<DroppedItem>(transform().GetChild(1), int(droppedPositions),
                                    creator->GetDroppedPositions(droppedPositions), creator->droppedItemTemplate);
}

// The number in the name is one more than the present child count: a level with two children gets
// "(3)". The two roots must be created in this order, since `Stage` finds them by index and not by
// name.
Stage& Level::AddAdditionalStage() {
    engine::Object& stage = object().CreateChild(fmt::format("{}({})", NAME_PREFIX, transform().childCount() + 1));
    stage.CreateChild(NAME_INITIAL_ITEMS_ROOT);
    stage.CreateChild(NAME_DROPPED_ITEMS_ROOT);
    return stage.AddComponent<Stage>();
}

LevelFileLimits LevelCreator::Limits() const {
    return {.spriteCount = int(availableSprites.size()), .hintSlots = hintSlots};
}

SavedLevels LevelCreator::LoadData() const {
    return SavedLevels::Load(levelFile.empty() ? SavedLevels::PackagedPath() : levelFile, Limits());
}

// An index outside the list gives null rather than reading past its end.
const engine::Sprite* LevelCreator::GetSpriteByIndex(int index) const {
    if (index < 0 || index >= int(availableSprites.size())) return nullptr;
    return availableSprites[std::size_t(index)];
}

// The search runs through the whole list, so the last matching layout is the one returned. No
// match gives an empty list, from which `CreateItems` makes nothing.
std::vector<glm::vec2> LevelCreator::GetInitialPositions(InitialPosEnum count) const {
    std::vector<glm::vec2> found;
    for (const InitialItemPlacement& placement : initialItemPlacements)
        if (placement.posEnum == count) found = placement.positions;
    return found;
}

std::vector<glm::vec2> LevelCreator::GetDroppedPositions(DroppedPosEnum count) const {
    std::vector<glm::vec2> found;
    for (const DroppedItemPlacement& placement : droppedItemPlacements)
        if (placement.posEnum == count) found = placement.positions;
    return found;
}

// Gives -1 for a sprite that is not in the list; `GetFinalJuiceColor` turns that into the first
// position.
int LevelCreator::ItemSpritePosition(const engine::Sprite* sprite) const {
    auto at = std::find(itemSprites.begin(), itemSprites.end(), sprite);
    return at == itemSprites.end() ? -1 : int(at - itemSprites.begin());
}

int LevelCreator::FillerSpritePosition(const engine::Sprite* sprite) const {
    auto at = std::find(fillerSprites.begin(), fillerSprites.end(), sprite);
    return at == fillerSprites.end() ? -1 : int(at - fillerSprites.begin());
}

engine::Color LevelCreator::GetFinalJuiceColor(const std::vector<InitialItem*>& items) const {
    // White is the answer when there is nothing to choose from. This return also guards the
    // indexing below, which needs at least one colour.
    if (items.empty() || itemColors.empty()) return engine::Color::White();
    std::vector<engine::Color> colours;
    std::vector<unsigned> packed;
    for (InitialItem* item : items) {
        // The position is held within the colour list at both ends: an unknown sprite uses colour
        // 0, and position 6 with only 4 colours uses colour 3.
        int p = std::max(0, ItemSpritePosition(item->GetSprite()));
        engine::Color colour = itemColors[std::size_t(std::min(p, int(itemColors.size()) - 1))];
        colours.push_back(colour);
        packed.push_back(Packed(colour));
    }
    // `colours` and `packed` are filled side by side, so an index chosen from the packed values
    // picks the matching colour.
    return colours[std::size_t(FinalJuiceColorIndex(packed))];
}

}  // namespace MiniGames::FindMissingObjects
