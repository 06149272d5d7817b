// Tells a pet where to stand to use a room object whose spot depends on the pet (the toilet's two spots, the
// kicker's three): a pet's action asks its controller instead of using a fixed position.
#pragma once

#include "engine/core/component.hpp"

#include <glm/vec3.hpp>

namespace Pet {
class PetBehaviour;
}

class ActionPosition : public engine::Component {
public:
    // The world point where this pet stands to use the object.
    virtual glm::vec3 GetPosition(Pet::PetBehaviour& pet) = 0;
};
