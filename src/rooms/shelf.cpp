/*
 * Keeps a held item snapped to the shelf while the pointer is over it, and records where items
 * sit. Selecting an item sets `activeObject` at the end of the frame, the pointer handlers set
 * `isSelected`, and `Update` reads both to choose between `PlaceToShelf` and `ExitShelf`. Those
 * two write to `shelfItems`, which `IsPositionTaken` reads to find free places and `SaveItems`
 * writes out. Records are matched by object name, so items that share a name share a record.
 */
#include "rooms/shelf.hpp"

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "framework/persistence/data_manager.hpp"
#include "rooms/object_drag_controller.hpp"
#include "shell/camera/perspective_raycaster.hpp"
#include "shell/game/data_handler.hpp"
#include "shell/game/room_hooks.hpp"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <limits>

namespace {
// The floor's tilt turns the shelf's depth and height directions.
glm::vec3 TiltedForward() {
    // At 25 degrees this gives about (0, -0.42, 0.91), and `TiltedUp` about (0, 0.91, 0.42): two
    // unit vectors at right angles to each other.
    float angle = glm::radians(Shelf::DEFAULT_ROOM_ROTATION);
    return {0.0f, -std::sin(angle), std::cos(angle)};
}

glm::vec3 TiltedUp() {
    float angle = glm::radians(Shelf::DEFAULT_ROOM_ROTATION);
    return {0.0f, std::cos(angle), std::sin(angle)};
}
}  // namespace

void Shelf::Awake() {
    MonoSingleton::Awake();
    // A copy that was not registered stops here, so it cannot take the save hook from the
    // registered shelf.
    if (!registered()) return;
    isEnabled = true;
    engine::Ref<Shelf> self(this);
    RoomHooks::saveShelf = [self] {
        if (self) self->SaveItems();
    };
}

void Shelf::OnDestroy() {
    // Only the registered shelf clears the hook; a rejected copy going away would otherwise cut
    // the live shelf off from saving.
    if (registered()) RoomHooks::saveShelf = nullptr;
    MonoSingleton::OnDestroy();
}

void Shelf::Update() {
    if (!isEnabled) return;
    // Runs on every frame the item is held over the shelf, so it hops along with the pointer. Once
    // `clicked` is false, an item that is still active and in the shelf falls to the other branch
    // and is taken off, so a dropped item stays only if `OnObjectDeselect` has cleared
    // `activeObject` first.
    if (isSelected && activeObject && activeObject->clicked) {
        engine::Camera* camera = engine::Camera::main();
        PerspectiveRaycaster* raycaster = camera ? camera->object().GetComponent<PerspectiveRaycaster>() : nullptr;
        if (!raycaster) return;
        // Distance along z alone, whichever side the camera is on: a shelf at z 2 and a camera at
        // z -10 give 12.
        float depth = std::abs(transform().position().z - camera->transform().position().z);
        PlaceToShelf(raycaster->ScreenToWorldPosition(glm::vec3(PickupObject::FingerPosition(), 0.0f), depth),
                     *activeObject);
    } else if (activeObject && activeObject->inShelf) {
        ExitShelf();
    }
}

void Shelf::OnPointerEnter(engine::PointerEventData&) {
    isSelected = true;
}

void Shelf::OnPointerExit(engine::PointerEventData&) {
    isSelected = false;
}

void Shelf::OnObjectSelection(ObjectDragController& _item) {
    if (!object().activeInHierarchy()) return;
    StartRoutine(SelectAtEndOfFrame(engine::Ref<ObjectDragController>(&_item)));
}

// The parameter is taken by value so that the coroutine keeps its own copy across the wait; a
// reference to the caller's temporary would dangle.
engine::Routine Shelf::SelectAtEndOfFrame(engine::Ref<ObjectDragController> _item) {
    co_await engine::EndOfFrame();
    activeObject = _item;
}

void Shelf::OnObjectDeselect() {
    if (object().activeInHierarchy()) activeObject = nullptr;
}

bool Shelf::IsPositionTaken(int _index) const {
    // The active item's own record does not block its place, so it can stay where it is while it
    // is held.
    const std::string* active = activeObject ? &activeObject->object().name() : nullptr;
    for (const ShelfItem& item : shelfItems)
        if (item.shelfIndex == _index && item.isInShelf && (!active || item.name != *active)) return true;
    return false;
}

std::optional<int> Shelf::NearestFreePlace(glm::vec3 _point) const {
    std::optional<int> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < int(placePoints.size()); ++i) {
        // An unset place is skipped but keeps its index, so the places still line up with the
        // saved indices and the height offsets.
        if (!placePoints[std::size_t(i)] || IsPositionTaken(i)) continue;
        float distance = glm::distance(placePoints[std::size_t(i)]->transform().position(), _point);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void Shelf::PlaceToShelf(glm::vec3 _clickPos, ObjectDragController& _pickupObj) {
    std::optional<int> place = NearestFreePlace(_clickPos);
    if (!place) return;
    engine::Transform& item = _pickupObj.transform();
    // Starting again from the bare place on each call keeps the offsets below from adding up frame
    // after frame.
    item.SetPosition(placePoints[std::size_t(*place)]->transform().position());
    // Must come before the offsets: the world scale and the local position read below both depend
    // on the new parent.
    ReparentItemToShelf(item);
    glm::vec3 r = _pickupObj.GetRendererPosDiff() * item.lossyScale().y;
    item.SetPosition(item.position() + item.forward() * r.z);
    item.SetPosition(item.position() + item.up() * r.y);
    item.SetLocalPosition(item.localPosition() + TiltedForward() * (zOffset + _pickupObj.GetShelfZOffset()));
    // A place without an entry in the list gets no extra height.
    float rackHeight = std::size_t(*place) < individualRacksHeightOffsets.size()
                           ? individualRacksHeightOffsets[std::size_t(*place)]
                           : 0.0f;
    item.SetPosition(item.position() + TiltedUp() * (_pickupObj.GetShelfHeightOffset() + rackHeight));
    const std::string& name = _pickupObj.object().name();
    bool found = false;
    for (ShelfItem& record : shelfItems) {
        if (record.name != name) continue;
        record.pos = item.position();
        record.shelfIndex = *place;
        record.isInShelf = true;
        found = true;
    }
    if (!found) shelfItems.push_back(ShelfItem{name, item.position(), true, *place});
    if (activeObject) activeObject->OnShelfEnter(true);
}

// The record stays in the list with its last position and place; only the flag changes, which is
// enough to free the place.
void Shelf::ExitShelf() {
    if (!activeObject) return;
    activeObject->OnShelfExit();
    const std::string& name = activeObject->object().name();
    for (ShelfItem& record : shelfItems)
        if (record.name == name) record.isInShelf = false;
}

// The pointer leads into `shelfItems`, so adding a record may invalidate it.
ShelfItem* Shelf::GetShelfItem(const std::string& _name) {
    for (ShelfItem& item : shelfItems)
        if (item.name == _name) return &item;
    return nullptr;
}

bool Shelf::IsInShelf(const std::string& _name) const {
    for (const ShelfItem& item : shelfItems)
        if (item.name == _name) return item.isInShelf;
    return false;
}

void Shelf::SetShelfItem(const ShelfItem& _item) {
    if (ShelfItem* existing = GetShelfItem(_item.name)) {
        existing->pos = _item.pos;
        existing->isInShelf = _item.isInShelf;
        existing->shelfIndex = _item.shelfIndex;
        return;
    }
    shelfItems.push_back(_item);
}

void Shelf::ReparentItemToShelf(engine::Transform& _transform) {
    _transform.SetParent(itemsReparentTransform ? &itemsReparentTransform->transform() : nullptr, true);
}

void Shelf::SaveItems() const {
    std::string prefix = DataHandler::FormShelfItemPrefix();
    for (const ShelfItem& item : shelfItems)
        DataManager::SaveData(prefix + item.name, item);
}

std::optional<ShelfItem> Shelf::LoadItem(const std::string& _name) {
    if (!instance()) return std::nullopt;
    return DataHandler::LoadShelfData<ShelfItem>(_name);
}
