/*
 * Casts a ray from the camera through a screen point and meets it with a plane across the Z axis,
 * keeping the latest call's plane, ray and distance in its fields.
 */
#include "shell/camera/perspective_raycaster.hpp"

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

void PerspectiveRaycaster::Awake() {
    if (!cam) cam = object().GetComponent<engine::Camera>();
    camTransform = &transform();
}

glm::vec3 PerspectiveRaycaster::ScreenToWorldPosition(glm::vec3 _pos, float _distanceFromCamera) {
    // Asked before its wake (placed in this frame), it finds its camera at once.
    if (!cam) Awake();
    if (!cam) return glm::vec3(0.0f);
    glm::vec3 eye = cam->transform().position();
    // Moved along the world's Z, not the view direction: an eye at Z -10 and a distance of 10 give
    // the plane Z = 0 however the camera is tilted.
    distanceFromCamera = eye + glm::vec3(0.0f, 0.0f, _distanceFromCamera);
    plane = engine::Plane(glm::vec3(0.0f, 0.0f, 1.0f), distanceFromCamera);
    ray = cam->ScreenPointToRay(glm::vec2(_pos));
    if (!plane.Raycast(ray, distance)) return glm::vec3(0.0f);
    return ray.At(distance);
}
