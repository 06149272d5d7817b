// The room's bed: its sleeping places, one per breed of the room. It hands each sleeping pet the nearest free slot,
// marks slots taken and free, and tells the pet where to lie, which way to face and in which drawing order.
#pragma once

#include "framework/core/mono_singleton.hpp"
#include "pets/pet_behaviour.hpp"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Transform;
}

struct BedSlot {
    // Where a pet lies; its parent carries the bed's skeleton, which has a bone named like the slot.
    engine::Ref<engine::Object> slot;
    int sortOrder = 0;
    bool occupied = false;

    bool IsOccupied() const { return occupied; }
    void SetOccupied(bool _state) { occupied = _state; }
    engine::Transform* GetSlot() const;
    int GetSortOrder() const { return sortOrder; }
};

class BedController : public MonoSingleton<BedController> {
public:
    // Slots farther than this from the pet are not chosen.
    static constexpr float MAX_SLOT_DISTANCE = 500.0f;
    static constexpr int NO_SLOT = -1;

    std::vector<BedSlot> bedSlots;
    // The facing of a pet lying in the slot of the same index.
    std::vector<Pet::PetBehaviour::Rotation> bedRotations;

    // Chooses the nearest free slot (slot 0 when none is free), stores it on the pet and returns its transform.
    engine::Transform* GetNearestBedPositionTransform(Pet::PetBehaviour& _pet);
    glm::vec3 GetNearestBedPosition(Pet::PetBehaviour& _pet);
    // The index that GetNearestBedPositionTransform chooses for a pet standing there.
    int NearestFreeSlot(glm::vec3 _position) const;
    void OccupyBed(int _index);
    void FreeBed(int _index);
    glm::vec3 GetBedPosition(int _index) const;
    engine::Transform* GetBedTransform(int _index) const;
    int GetSortOrder(int _index) const;
    Pet::PetBehaviour::Rotation GetBedRotation(int _index) const;

    // Where a pet jumping out of bed at `_from` lands: a sideways hop of `_hop` (negative to the left), on the
    // nearest walkable point within `_searchRadius`, or on the floor beside the bed when none is near.
    static glm::vec3 JumpOutLanding(glm::vec3 _from, float _hop, float _searchRadius);

private:
    bool Valid(int _index) const { return _index >= 0 && _index < int(bedSlots.size()); }
};
