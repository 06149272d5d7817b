// Shakes its object for a moment (the camera's rig when something heavy lands). The offsets it sets are the object's
// whole local position, so the object sits at local (0, 0, 0) when it rests.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

class CameraShake : public engine::Component {
public:
    // The largest step per frame while easing between offsets.
    float intensity = 0.01f;
    // The largest offset on each axis.
    float magnitude = 0.08f;
    float duration = 0.5f;

    void Shake() { Shake(duration, magnitude); }
    void Shake(float _duration, float _magnitude);
    bool shaking() const { return engine::IsRoutineRunning(routine_); }

private:
    engine::Routine Shaking(float _duration, float _magnitude, glm::vec3 rest);
    // Applies an offset, waiting first while the game's time stands still.
    void Apply(glm::vec2 offset);

    engine::RoutineHandle routine_;
    glm::vec3 rest_{0.0f};
};
