/*
 * Turns a screen point inside the camera's viewport into a ray, lets the physics world collect the
 * colliders along it, and appends one pointer hit per collider found.
 */
#include "engine/physics3d/physics_raycaster.hpp"

#include "engine/core/object.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/camera.hpp"

namespace engine {

namespace {
// The viewport is given in shares of the screen: x 0.5 and width 0.5 on a screen 800 wide cover
// pixels 400 to 800, edges included.
bool InViewport(const Camera& camera, glm::vec2 pixel) {
    glm::vec2 low(camera.viewport.x * float(Screen::width()), camera.viewport.y * float(Screen::height()));
    glm::vec2 size(camera.viewport.z * float(Screen::width()), camera.viewport.w * float(Screen::height()));
    return pixel.x >= low.x && pixel.y >= low.y && pixel.x <= low.x + size.x && pixel.y <= low.y + size.y;
}
}  // namespace

void PhysicsRaycaster::Raycast(glm::vec2 screen_point, std::vector<RaycastHit>& hits) {
    const Camera* camera = object().GetComponent<Camera>();
    if (!camera || !camera->isActiveAndEnabled() || !InViewport(*camera, screen_point)) return;
    Ray ray = camera->ScreenPointToRay(screen_point);
    glm::vec3 eye = camera->transform().position();
    float reach = camera->farClip - camera->nearClip;
    for (const RaycastHit3D& hit : Physics::RaycastAll(ray, reach, eventMask & camera->cullingMask)) {
        RaycastHit found;
        found.object = &hit.collider->object();
        found.camera = camera;
        found.priority = hit.collider->pickPriority;
        // Measured from the camera's position, whereas hit.distance counts from where the ray
        // starts.
        found.distance = glm::distance(eye, hit.point);
        found.worldPosition = hit.point;
        hits.push_back(found);
    }
}

}  // namespace engine
