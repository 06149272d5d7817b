// The horses' toilet tells a horse where to stand: a young horse closer in, a grown one a step further back, so that
// either lines up with the seat.
#pragma once

#include "rooms/action_position.hpp"

class WcActionController : public ActionPosition {
public:
    engine::Ref<engine::Object> adultWalkTarget;
    engine::Ref<engine::Object> childWalkTarget;

    glm::vec3 GetPosition(Pet::PetBehaviour& pet) override;
};
