#include "pets/pet_walking_check.hpp"

#include "engine/core/object.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "pets/pet_behaviour.hpp"

#include <cmath>

namespace Pet {
namespace {
// A pet on the floor stands within this of a walkable point, at the floor's height.
constexpr float kOnFloor = 0.3f;
constexpr float kFloorHeight = 0.05f;
// Stuck periods of the walk (0.3 s each) after which a walking pet counts as stuck for good: six seconds.
constexpr int kStuckForGood = 20;

bool OnFloor(glm::vec3 position) {
    NavMeshController* navigation = NavMeshController::instance();
    if (!navigation) return true;
    std::optional<glm::vec3> floor = navigation->FindPositionWithinNavmesh(position, kOnFloor);
    return floor && std::abs(position.y) < kFloorHeight &&
           glm::distance(glm::vec2(floor->x, floor->z), glm::vec2(position.x, position.z)) < kOnFloor;
}
}  // namespace

bool IsPetFree(const PetBehaviour& _pet) {
    switch (_pet.currentState) {
        case State::Hatching:
            return true;
        case State::Sleeping:
            return _pet.isInBed;
        case State::Walking:
            if (_pet.isStuck && _pet.stuckCount > kStuckForGood) return false;
            return OnFloor(_pet.transform().position());
        case State::Idling:
            return OnFloor(_pet.transform().position());
        default:
            return false;
    }
}

int CountPetsNotFree() {
    int notFree = 0;
    for (PetBehaviour* pet : PetBehaviour::Pets())
        if (!IsPetFree(*pet)) ++notFree;
    return notFree;
}

}  // namespace Pet
