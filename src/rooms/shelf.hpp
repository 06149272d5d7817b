// The room's wall shelf: a held item carried over it hops to the nearest free place, shrunk to the shelf's size and
// tilted to the room's perspective; carried off, it goes back to the floor. The shelf also keeps the room's records
// of its movable items, which every save of the room writes and each item reads back at start.
#pragma once

#include "engine/input/pointer.hpp"
#include "framework/core/mono_singleton.hpp"
#include "rooms/shelf_item.hpp"

#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <vector>

class ObjectDragController;
namespace engine {
class Transform;
}

class Shelf : public MonoSingleton<Shelf>, public engine::PointerEnterHandler, public engine::PointerExitHandler {
public:
    // Degrees the room's floor is tilted towards the camera.
    static constexpr float DEFAULT_ROOM_ROTATION = 25.0f;

    std::vector<engine::Ref<engine::Object>> placePoints;
    // Extra height of each place, one per place.
    std::vector<float> individualRacksHeightOffsets;
    // Depth shift of every item on this shelf.
    float zOffset = 0;
    engine::Ref<engine::Object> itemsReparentTransform;
    std::vector<ShelfItem> shelfItems;
    engine::Ref<ObjectDragController> activeObject;
    bool isSelected = false;
    bool isEnabled = true;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnPointerEnter(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;

    // An item was lifted: it becomes the active item at the end of the frame.
    void OnObjectSelection(ObjectDragController& _item);
    void OnObjectDeselect();
    // Puts the held item on the free place nearest to the pointer's point on the shelf.
    void PlaceToShelf(glm::vec3 _clickPos, ObjectDragController& _pickupObj);
    void ExitShelf();
    // Another item than the active one sits on this place.
    bool IsPositionTaken(int _index) const;
    // The free place nearest to the point, the lower index on a tie; nothing when every place is taken.
    std::optional<int> NearestFreePlace(glm::vec3 _point) const;

    std::vector<ShelfItem>& GetShelfItems() { return shelfItems; }
    ShelfItem* GetShelfItem(const std::string& _name);
    bool IsInShelf(const std::string& _name) const;
    // Copies the record into the entry of the same name, or adds it.
    void SetShelfItem(const ShelfItem& _item);
    void AssignToShelf(const ShelfItem& _item) { shelfItems.push_back(_item); }
    // Parents the item under the shelf's item container, keeping its world position.
    void ReparentItemToShelf(engine::Transform& _transform);
    bool IsShelfSelected() const { return isSelected; }
    bool ShelfEnabled() const { return isEnabled; }
    void SetState(bool _enabled) { isEnabled = _enabled; }

    // Writes every record under the active scene's name and the item's name.
    void SaveItems() const;
    // An item's saved record in the active room, or nothing.
    static std::optional<ShelfItem> LoadItem(const std::string& _name);

private:
    engine::Routine SelectAtEndOfFrame(engine::Ref<ObjectDragController> _item);
};
