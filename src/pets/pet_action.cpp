/*
 * Works out where a pet performs an action and how it faces there. GetPosition tries its sources
 * in order: the room object, the nearest dynamic spot, then a bed for sleep or the fixed position.
 * Sleep relies on BedController and falls back to the action's own values without it.
 */
#include "pets/pet_action.hpp"

#include "engine/core/object.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "pets/pet_behaviour.hpp"
#include "rooms/action_position.hpp"
#include "rooms/bed_controller.hpp"

#include <glm/gtx/norm.hpp>

#include <limits>

namespace Pet {

engine::Object* PetAction::GetTargetObject() const {
    return targetObject.get();
}

glm::vec3 PetAction::GetPosition(PetBehaviour& _pet) const {
    if (useControllerPosition && actionController) return actionController->GetPosition(_pet);
    if (useDynamicPositions && !dynamicPositions.empty()) {
        const glm::vec3 from = _pet.transform().position();
        const NavMeshController* mesh = NavMeshController::instance();
        const engine::Object* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (const engine::Ref<engine::Object>& candidate : dynamicPositions) {
            if (!candidate) continue;
            glm::vec3 at = candidate->transform().position();
            // Without a mesh no spot passes, and the second loop decides. at is a local copy used
            // for the comparison; the spot's own position is what gets returned.
            if (!mesh || !mesh->FindPositionWithinNavmesh(at, DYNAMIC_POSITION_MESH_DISTANCE)) continue;
            // Squared distances keep the order without a root: spots 2 and 3 units away compare as
            // 4 and 9. On a tie the earlier spot stays.
            float distance = glm::distance2(from, at);
            if (distance < bestDistance) {
                best = candidate.get();
                bestDistance = distance;
            }
        }
        if (best) return best->transform().position();
        // No spot lies near the floor, so the nearest by plain distance has to do.
        for (const engine::Ref<engine::Object>& candidate : dynamicPositions) {
            if (!candidate) continue;
            float distance = glm::distance2(from, candidate->transform().position());
            if (!best || distance < bestDistance) {
                best = candidate.get();
                bestDistance = distance;
            }
        }
        if (best) return best->transform().position();
    }
    if (type != State::Sleeping) return position;
    BedController* beds = BedController::instance();
    return beds ? beds->GetNearestBedPosition(_pet) : position;
}

engine::Object* PetAction::GetTargetTransform(PetBehaviour& _pet) const {
    if (type != State::Sleeping) return nullptr;
    BedController* beds = BedController::instance();
    engine::Transform* slot = beds ? beds->GetNearestBedPositionTransform(_pet) : nullptr;
    return slot ? &slot->object() : nullptr;
}

Rotation PetAction::GetRotation(const PetBehaviour& _pet) const {
    // An index of -1 means the pet holds no slot, so there is no bed to ask.
    if (type == State::Sleeping && _pet.IsInBed() && _pet.bedPositionIndex != -1)
        if (BedController* beds = BedController::instance()) return beds->GetBedRotation(_pet.bedPositionIndex);
    return rotation;
}

}  // namespace Pet
