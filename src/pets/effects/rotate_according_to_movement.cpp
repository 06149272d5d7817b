/*
 * LateUpdate turns the distance from prevPos into a change of the z angle, and prevPos keeps
 * following while canRotate is false.
 */
#include "pets/effects/rotate_according_to_movement.hpp"

#include "engine/core/object.hpp"
#include "engine/core/time.hpp"

#include <cmath>

void RotateAccordingToMovement::Start() {
    cTransform = object();
    prevPos = transform().position();
}

void RotateAccordingToMovement::LateUpdate() {
    if (inShelf || !cTransform) return;
    engine::Transform& moved = cTransform->transform();
    const glm::vec3 position = moved.position();
    if (canRotate) {
        const glm::vec3 d = prevPos - position;
        // A move straight up or down, or along the depth, rolls forwards.
        const float side = d.x < 0 ? -1.0f : 1.0f;
        glm::vec3 angles = moved.localEulerAngles();
        // Moving 0.2 to the right makes d.x negative; at speed 100 and a 0.02 second frame, z
        // changes by 100 * 0.2 * -1 * 0.02 = -0.4.
        angles.z += speed * glm::length(d) * side * engine::Time::delta();
        moved.SetLocalEulerAngles(angles);
    }
    prevPos = position;
}
