// The small base of everything a finger can pick up in a room (items and pets): only one thing is held at a time,
// and the thing pressed last is remembered for the push that keeps dropped items apart.
#pragma once

#include "engine/core/component.hpp"

#include <glm/vec2.hpp>

class PickupObject : public engine::Component {
public:
    // Some item or pet is held; a second press is refused while it is set.
    static inline bool anyObjectIsClicked = false;
    // The thing pressed last (items, pets, and a tap on a pet's need bubble).
    static inline engine::Ref<PickupObject> lastPickedObject;

    void Awake() override;

    // Where the finger that holds something is now: the first touch, or the mouse.
    static glm::vec2 FingerPosition();
};

// Narrows the depth range of a carried item in a band of x near the room's walls: the range blends from the default
// at the band's inner edge to `clampValuesRange` at its outer edge.
struct ClampOverride {
    // From x to y in world x.
    glm::vec2 clampZone{0.0f};
    // Min z and max z at the band's outer edge.
    glm::vec2 clampValuesRange{0.0f};

    glm::vec2 GetClampZone() const { return clampZone; }
    glm::vec2 GetClampValuesRange() const { return clampValuesRange; }
};
