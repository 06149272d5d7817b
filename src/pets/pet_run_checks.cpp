#include "pets/pet_run_checks.hpp"

#include "engine/core/object.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/camera.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "pets/pet_behaviour.hpp"
#include "rooms/bed_controller.hpp"
#include "shell/animation/animations_controller.hpp"
#include "wardrobe/dressup_controller.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Pet {
namespace {
// A pet on the floor stands within this of a walkable point, at the floor's height.
constexpr float kOnFloor = 0.3f;
constexpr float kFloorHeight = 0.05f;
// A sleeper lies this near its bed place.
constexpr float kOnItsPlace = 0.35f;
// Stuck periods of the walk (0.3 s each) after which a walking pet counts as stuck for good: six seconds.
constexpr int kStuckForGood = 20;

// A standing pet cuts its own footprint out of the floor, so the nearest walkable point lies at the footprint's
// edge, the agents' radius further.
constexpr float kFootprintMargin = 0.5f;
}  // namespace

bool StandsOnFloor(const PetBehaviour& _pet) {
    NavMeshController* navigation = NavMeshController::instance();
    if (!navigation) return true;
    glm::vec3 position = _pet.transform().position();
    float tolerance = kOnFloor;
    if (_pet.obstacle && _pet.obstacle->enabled()) tolerance += _pet.obstacle->radius + kFootprintMargin;
    std::optional<glm::vec3> floor = navigation->FindPositionWithinNavmesh(position, tolerance);
    return floor && std::abs(position.y) < kFloorHeight &&
           glm::distance(glm::vec2(floor->x, floor->z), glm::vec2(position.x, position.z)) < tolerance;
}

bool IsPetFree(const PetBehaviour& _pet) {
    switch (_pet.currentState) {
        case State::Hatching:
            return true;
        case State::Sleeping:
            return _pet.isInBed;
        case State::Walking:
            if (_pet.isStuck && _pet.stuckCount > kStuckForGood) return false;
            return StandsOnFloor(_pet);
        case State::Idling:
            return StandsOnFloor(_pet);
        case State::Closeup:
            // Waiting in front of the camera for the player's petting is life, not a hang.
            return _pet.closeUpIsActive && StandsOnFloor(_pet);
        case State::DressUp:
            // Held by a wardrobe that the player left open: every pet steps back into the room when it closes.
            return DressUp::DressupController::IsActive();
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

int CountPetsOnTheirBedPlaces() {
    BedController* beds = BedController::instance();
    if (!beds) return 0;
    int lying = 0;
    for (PetBehaviour* pet : PetBehaviour::Pets())
        if (pet->currentState == State::Sleeping && pet->isInBed && pet->bedPositionIndex != BedController::NO_SLOT &&
            glm::distance(pet->transform().position(), beds->GetBedPosition(pet->bedPositionIndex)) < kOnItsPlace)
            ++lying;
    return lying;
}

int CountStatesLeftOccupied() {
    // Each pet holds one entry for the state it is in; an entry beyond those is held by nobody.
    std::vector<State> held = PetBehaviour::occupiedStates;
    for (PetBehaviour* pet : PetBehaviour::Pets()) {
        auto found = std::find(held.begin(), held.end(), pet->currentState);
        if (found != held.end()) held.erase(found);
    }
    return int(held.size());
}

bool IsPetGrounded(const PetBehaviour& _pet) {
    if (!_pet.IsState({State::Idling, State::Walking})) return true;
    return IsPetFree(_pet);
}

int CountPetsNotGrounded() {
    int notGrounded = 0;
    for (PetBehaviour* pet : PetBehaviour::Pets())
        if (!IsPetGrounded(*pet)) ++notGrounded;
    return notGrounded;
}

std::string PetWaitingForPetting() {
    for (PetBehaviour* pet : PetBehaviour::Pets()) {
        if (!pet->closeUpIsActive || !pet->closeUpCol || !pet->closeUpCol->activeInHierarchy() || !pet->mainCam)
            continue;
        // While a petting plays, another touch would only start it again.
        if (pet->petAnimationsController &&
            pet->petAnimationsController->GetCurrentAnimationName(0) != pet->animNames.closeUp.idle1)
            continue;
        // The middle of its touch area, where the pet's body and close-up colliders lie over each other.
        auto* area = pet->closeUpCol->GetComponent<engine::Collider>();
        if (!area) continue;
        glm::vec3 screen = pet->mainCam->WorldToScreenPoint(area->bounds().center());
        return fmt::format("{:.0f},{:.0f}", screen.x, screen.y);
    }
    return {};
}

void SetRoomPetsAge(float _ageAlpha) {
    for (PetBehaviour* pet : PetBehaviour::Pets()) {
        if (pet->IsBaby()) continue;
        pet->ageAlpha = std::clamp(_ageAlpha, 0.0f, 1.0f);
        if (pet->ageAlpha >= PetBehaviour::CHILD_TO_ADULT_AGE) {
            pet->SetStatByBreed("adult_transition_confirmed", 1);
            pet->adultTransitionConfirmed = true;
        }
        pet->UpdateAgeAlpha(true);
    }
}

}  // namespace Pet
