// Turns a point on the screen into the world point at a given depth in front of the camera, for whatever follows a
// finger in a perspective scene (a dragged object or pet).
#pragma once

#include "engine/render/camera.hpp"

class PerspectiveRaycaster : public engine::Component {
public:
    float distance = 0.0f;
    engine::Plane plane;
    engine::Ray ray;
    glm::vec3 distanceFromCamera{0.0f};
    engine::Ref<engine::Camera> cam;
    // The camera's own transform; the raycaster sits on the camera's object and dies with it.
    engine::Transform* camTransform = nullptr;

    void Awake() override;
    // Where the ray through the screen point meets the plane facing +Z through the camera's position moved
    // `_distanceFromCamera` along Z; the zero vector when it misses.
    glm::vec3 ScreenToWorldPosition(glm::vec3 _pos, float _distanceFromCamera);
};
