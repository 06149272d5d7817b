/*
 * Picks the standing spot by stage, Child or any other, and uses its own position when that spot
 * is unset.
 */
#include "rooms/toys/horses/wc_action_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "pets/pet_behaviour.hpp"

glm::vec3 WcActionController::GetPosition(Pet::PetBehaviour& pet) {
    const engine::Ref<engine::Object>& spot = pet.currentStage == Pet::Stage::Child ? childWalkTarget : adultWalkTarget;
    return spot ? spot->transform().position() : transform().position();
}
