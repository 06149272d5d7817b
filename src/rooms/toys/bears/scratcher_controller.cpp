/*
 * Hands out the scratcher's spots to pets, one action per pet, and takes them back when they
 * finish. `GetPosition` claims a random free spot in the nearest group that has one,
 * `GetPetAction` tells which action the pet got, and `OnScratcherActionFinished` gives it back.
 * Claims live in `takenActions` by pet name and in `takenActionsEnum` by action, and the two lists
 * must change together. The click collider is off while any claim is held.
 */
#include "rooms/toys/bears/scratcher_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/collider.hpp"
#include "pets/pet_behaviour.hpp"

#include <algorithm>
#include <limits>

void ScratcherController::Awake() {
    if (instance_) {
        engine::Destroy(object());
        return;
    }
    instance_ = engine::Ref<ScratcherController>(this);
    if (clickCollider) clickCollider->SetEnabled(true);
}

void ScratcherController::OnDestroy() {
    // A duplicate destroyed in `Awake` must not clear the reference to the scratcher that stays.
    if (instance_.get() == this) instance_ = nullptr;
}

glm::vec3 ScratcherController::GetPosition(Pet::PetBehaviour& pet) {
    return GetPosition(pet.object());
}

glm::vec3 ScratcherController::GetPosition(const engine::Object& _pet) {
    // A pet that already holds an action gets the same spot again, so asking repeatedly claims
    // nothing more.
    for (const TakenAction& taken : takenActions)
        if (taken.petName == _pet.name()) return GetPositionByAction(taken.action);
    // The nearest group that still has a free spot: spots are held for as long as the room lives, so the nearest
    // group alone may have none left.
    const glm::vec3 at = _pet.transform().position();
    const SeparatedPosition* nearest = nullptr;
    std::vector<const ActionPosition*> free;
    float best = std::numeric_limits<float>::infinity();
    for (const SeparatedPosition& group : separatedPositions) {
        if (!group.distanceMeasurePoint) continue;
        std::vector<const ActionPosition*> spots = FindAvailableActions(_pet, group);
        if (spots.empty()) continue;
        float distance = glm::distance(at, group.distanceMeasurePoint->transform().position());
        // On equal distances the earlier group stays chosen.
        if (nearest && distance >= best) continue;
        nearest = &group;
        best = distance;
        free = std::move(spots);
    }
    // With no free spot the pet is sent to where it already stands, and nothing is claimed.
    if (!nearest) return at;
    const ActionPosition& spot = *free[std::size_t(engine::random::Range(0, int(free.size())))];
    takenActionsEnum.push_back(spot.action);
    takenActions.emplace_back(spot.action, _pet.name());
    if (clickCollider) clickCollider->SetEnabled(false);
    return spot.bonePosition ? spot.bonePosition->transform().position() : at;
}

glm::vec3 ScratcherController::GetPositionByAction(Action _action) const {
    for (const SeparatedPosition& group : separatedPositions)
        for (const ActionPosition& spot : group.actionPositions)
            if (spot.action == _action && spot.bonePosition) return spot.bonePosition->transform().position();
    // The origin is the answer when no spot with this action has a bone.
    return glm::vec3(0.0f);
}

ScratcherController::Action ScratcherController::GetPetAction(const engine::Object& _petTransform) const {
    for (const TakenAction& taken : takenActions)
        if (taken.petName == _petTransform.name()) return taken.action;
    return Action::None;
}

void ScratcherController::OnScratcherActionFinished(const engine::Object& _petTransform) {
    auto held = std::find_if(takenActions.begin(), takenActions.end(),
                             [&](const TakenAction& taken) { return taken.petName == _petTransform.name(); });
    if (held == takenActions.end()) return;
    // The action is read through `held`, so this list has to be cleared before `held` is erased.
    auto entry = std::find(takenActionsEnum.begin(), takenActionsEnum.end(), held->action);
    if (entry != takenActionsEnum.end()) takenActionsEnum.erase(entry);
    takenActions.erase(held);
    // While another pet still holds a spot the collider stays off; the last one to finish turns it
    // on.
    if (takenActions.empty() && clickCollider) clickCollider->SetEnabled(true);
}

bool ScratcherController::ActionTaken(Action _action) const {
    return std::find(takenActionsEnum.begin(), takenActionsEnum.end(), _action) != takenActionsEnum.end();
}

std::vector<const ScratcherController::ActionPosition*> ScratcherController::FindAvailableActions(
    const engine::Object&, const SeparatedPosition& _separatedPosition) const {
    std::vector<const ActionPosition*> free;
    // Spots are taken by action, so one claimed action blocks the spots with that action in all
    // groups.
    for (const ActionPosition& spot : _separatedPosition.actionPositions)
        if (!ActionTaken(spot.action)) free.push_back(&spot);
    return free;
}
