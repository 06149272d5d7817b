/*
 * Maps pets to the bed's slots by index. The search picks an index and stores it on the pet; the
 * calls for occupying, freeing, position, drawing order and facing take such an index. Choosing
 * does not reserve: a slot counts as free until OccupyBed is called for it. An index out of range
 * is ignored or answered with a neutral value.
 */
#include "rooms/bed_controller.hpp"

#include "engine/core/transform.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "rooms/room_geometry.hpp"

#include <glm/geometric.hpp>

engine::Transform* BedSlot::GetSlot() const {
    return slot ? &slot->transform() : nullptr;
}

int BedController::NearestFreeSlot(glm::vec3 _position) const {
    int index = 0;
    float best = MAX_SLOT_DISTANCE;
    for (int i = 0; i < int(bedSlots.size()); ++i) {
        const BedSlot& bed = bedSlots[std::size_t(i)];
        if (!bed.slot) continue;
        float distance = glm::distance(_position, bed.slot->transform().position());
        // The comparison is strict, so of two equally near slots the lower index wins. With an
        // occupied slot at distance 1 and free ones at 3 and 2, best falls from 500 to 3 to 2, and
        // the last slot is returned.
        if (distance < best && !bed.IsOccupied()) {
            index = i;
            best = distance;
        }
    }
    return index;
}

// Returns null when the list is empty or the fallback slot 0 has no object; index 0 is stored on
// the pet even then.
engine::Transform* BedController::GetNearestBedPositionTransform(Pet::PetBehaviour& _pet) {
    int index = NearestFreeSlot(_pet.transform().position());
    _pet.SetBedPositionIndex(index);
    return GetBedTransform(index);
}

glm::vec3 BedController::GetNearestBedPosition(Pet::PetBehaviour& _pet) {
    engine::Transform* slot = GetNearestBedPositionTransform(_pet);
    return slot ? slot->position() : _pet.transform().position();
}

void BedController::OccupyBed(int _index) {
    if (Valid(_index)) bedSlots[std::size_t(_index)].SetOccupied(true);
}

void BedController::FreeBed(int _index) {
    if (Valid(_index)) bedSlots[std::size_t(_index)].SetOccupied(false);
}

glm::vec3 BedController::GetBedPosition(int _index) const {
    engine::Transform* slot = GetBedTransform(_index);
    return slot ? slot->position() : glm::vec3(0.0f);
}

engine::Transform* BedController::GetBedTransform(int _index) const {
    return Valid(_index) ? bedSlots[std::size_t(_index)].GetSlot() : nullptr;
}

int BedController::GetSortOrder(int _index) const {
    return Valid(_index) ? bedSlots[std::size_t(_index)].GetSortOrder() : 0;
}

Pet::PetBehaviour::Rotation BedController::GetBedRotation(int _index) const {
    // Checked against its own list, which may be shorter than bedSlots.
    if (_index < 0 || _index >= int(bedRotations.size())) return Pet::PetBehaviour::Rotation::None;
    return bedRotations[std::size_t(_index)];
}

glm::vec3 BedController::JumpOutLanding(glm::vec3 _from, float _hop, float _searchRadius) {
    glm::vec3 spot{_from.x + _hop, room_geometry::FLOOR_Y, _from.z};
    NavMeshController* navigation = NavMeshController::instance();
    if (!navigation) return spot;
    return navigation->FindPositionWithinNavmesh(spot, _searchRadius).value_or(spot);
}
