/*
 * Casts the camera's ray through a screen point into World2D::Pick and appends what it finds as
 * RaycastHit entries; a missing or disabled camera, or a point outside its viewport, adds nothing.
 */
#include "engine/physics2d/physics2d_raycaster.hpp"

#include "engine/core/object.hpp"
#include "engine/physics2d/world2d.hpp"
#include "engine/render/camera.hpp"

#include <algorithm>

namespace engine {

namespace {
// The viewport is in fractions of the screen, edges included: x 0.5 and width 0.5 on a screen 800
// pixels wide accept 400 to 800.
bool InViewport(const Camera& camera, glm::vec2 pixel) {
    glm::vec2 low(camera.viewport.x * float(Screen::width()), camera.viewport.y * float(Screen::height()));
    glm::vec2 size(camera.viewport.z * float(Screen::width()), camera.viewport.w * float(Screen::height()));
    return pixel.x >= low.x && pixel.y >= low.y && pixel.x <= low.x + size.x && pixel.y <= low.y + size.y;
}
}  // namespace

void Physics2DRaycaster::Raycast(glm::vec2 screen_point, std::vector<RaycastHit>& hits) {
    const Camera* camera = object().GetComponent<Camera>();
    if (!camera || !camera->isActiveAndEnabled() || !InViewport(*camera, screen_point)) return;
    Ray ray = camera->ScreenPointToRay(screen_point);
    float reach = camera->farClip - camera->nearClip;
    glm::vec3 eye = camera->transform().position();
    std::size_t first = hits.size();
    for (auto [collider, along] : World2D::Get().Pick(ray, reach, eventMask & camera->cullingMask)) {
        RaycastHit found;
        found.object = &collider->object();
        found.camera = camera;
        found.worldPosition = ray.At(along);
        // Measured from the camera's position, not from the ray's origin as `along` is.
        found.distance = glm::distance(eye, found.worldPosition);
        hits.push_back(found);
    }
    // Sorts just the part added here; hits already in the list keep their places.
    std::sort(hits.begin() + std::ptrdiff_t(first), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

}  // namespace engine
