/*
 * Converts between world space, window pixels and viewport fractions, and picks the main camera
 * from a shared list that cameras join and leave through their enable, disable and destroy hooks.
 * The window size lives in one static state that the aspect ratio and pixel conversions read
 * afresh on each call. View and projection matrices are cached per camera; remaking either one
 * marks the combined matrix and its inverse stale. Picking runs back through that inverse, while
 * projecting a point runs forward through the combined matrix.
 */
#include "engine/render/camera.hpp"

#include "engine/core/engine.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
struct ScreenState {
    int width = 1280;
    int height = 720;
    float pixel_ratio = 1.0f;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::width() {
    return State().width;
}

int Screen::height() {
    return State().height;
}

float Screen::pixelRatio() {
    return State().pixel_ratio;
}

void Screen::SetSize(int width, int height, float pixel_ratio) {
    // Sizes below 1 are raised to 1, so a window reported as 0 by 0 still leaves a nonzero height
    // for the aspect divisions.
    State() = {std::max(width, 1), std::max(height, 1), pixel_ratio};
}

void Camera::OnEnable() {
    // Enabling twice must not list the camera twice.
    if (std::find(enabled_cameras_.begin(), enabled_cameras_.end(), this) == enabled_cameras_.end())
        enabled_cameras_.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabled_cameras_, this);
}

void Camera::OnDestroy() {
    // The list holds raw pointers, so a destroyed camera must leave it; erasing one that is
    // already gone does nothing.
    std::erase(enabled_cameras_, this);
}

Camera* Camera::main() {
    auto pick = [](const auto& cameras) -> Camera* {
        Camera* first = nullptr;
        for (Camera* camera : cameras) {
            if (!camera->enabled() || !camera->object().activeInHierarchy()) continue;
            // A tagged camera wins at once, wherever it stands in the list; an untagged one is
            // only remembered as the fallback.
            if (camera->object().CompareTag("MainCamera")) return camera;
            if (!first) first = camera;
        }
        return first;
    };
    if (Camera* on = pick(enabled_cameras_)) return on;
    // Cameras made and not yet woken (while a scene is built) are found the long way.
    return pick(Engine::Current().FindAll<Camera>());
}

// The distance is computed from the normalized member, which works because normal is declared
// before distance in the struct.
Plane::Plane(glm::vec3 facing, glm::vec3 point) : normal(glm::normalize(facing)), distance(-glm::dot(normal, point)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    // Closer to parallel than this, the ray is taken to miss.
    constexpr float kParallel = 1e-6f;
    enter = 0.0f;
    float along = glm::dot(normal, ray.direction);
    if (std::abs(along) < kParallel) return false;
    // Putting origin + t * direction into the plane equation and solving for t. With normal (0, 1,
    // 0), distance 0, an origin at height 10 and direction (0, -1, 0), along is -1 and t is 10. It
    // counts in lengths of the direction, so it is a world distance only when that is a unit
    // vector.
    float t = -(glm::dot(normal, ray.origin) + distance) / along;
    if (t < 0.0f) return false;
    enter = t;
    return true;
}

float Camera::aspect() const {
    // A viewport half as wide as a 1280 by 720 window gives 640 / 720, about 0.89.
    return float(Screen::width()) * viewport.z / std::max(1.0f, float(Screen::height()) * viewport.w);
}

glm::mat4 Camera::view() const {
    // The camera looks along its own +z, with +y up, as objects face their forward.
    const Transform& t = transform();
    if (kept_.view_valid && kept_.view_version == t.version()) return kept_.view;
    glm::vec3 eye = t.position();
    kept_.view = glm::lookAtLH(eye, eye + t.forward(), t.up());
    kept_.view_version = t.version();
    kept_.view_valid = true;
    kept_.inverse_valid = false;
    return kept_.view;
}

glm::mat4 Camera::projection() const {
    float ratio = aspect();
    // The settings are public fields that change without notice, so each is compared with the
    // value the matrix was made from. The ratio stands in for both window size and viewport.
    if (kept_.projection_valid && kept_.orthographic == orthographic && kept_.size == orthographicSize &&
        kept_.field_of_view == fieldOfView && kept_.near_clip == nearClip && kept_.far_clip == farClip &&
        kept_.aspect == ratio)
        return kept_.projection;
    if (orthographic) {
        float h = orthographicSize;
        float w = h * ratio;
        kept_.projection = glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    } else {
        kept_.projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), ratio, nearClip, farClip);
    }
    kept_.projection_valid = true;
    kept_.orthographic = orthographic;
    kept_.size = orthographicSize;
    kept_.field_of_view = fieldOfView;
    kept_.near_clip = nearClip;
    kept_.far_clip = farClip;
    kept_.aspect = ratio;
    kept_.inverse_valid = false;
    return kept_.projection;
}

glm::mat4 Camera::viewProjection() const {
    // Both calls must come before the test below, since they clear inverse_valid when they remake
    // their matrix.
    glm::mat4 p = projection();
    glm::mat4 v = view();
    if (kept_.inverse_valid) return kept_.view_projection;
    kept_.view_projection = p * v;
    kept_.inverse = glm::inverse(kept_.view_projection);
    kept_.inverse_valid = true;
    return kept_.view_projection;
}

glm::mat4 Camera::inverseViewProjection() const {
    // Called for its side effect of refreshing the kept inverse.
    viewProjection();
    return kept_.inverse;
}

Ray Camera::ScreenPointToRay(glm::vec2 pixel) const {
    // The ray starts on the near plane, so distances along it are not measured from the camera's
    // position.
    glm::vec3 near_point = ScreenToWorldPoint({pixel, nearClip});
    glm::vec3 far_point = ScreenToWorldPoint({pixel, farClip});
    return {near_point, glm::normalize(far_point - near_point)};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    glm::vec4 clip = viewProjection() * glm::vec4(world, 1.0f);
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    float vx = viewport.x * float(Screen::width());
    float vy = viewport.y * float(Screen::height());
    float vw = viewport.z * float(Screen::width());
    float vh = viewport.w * float(Screen::height());
    // Depth comes from view space because under perspective ndc.z does not grow evenly with
    // distance.
    glm::vec3 local = glm::vec3(view() * glm::vec4(world, 1.0f));
    // Pixel y grows downwards and ndc y upwards, hence the flip: ndc y 1 lands on the viewport's
    // top edge, -1 on its bottom.
    return {vx + (ndc.x * 0.5f + 0.5f) * vw, vy + (0.5f - ndc.y * 0.5f) * vh, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 point) const {
    float vx = viewport.x * float(Screen::width());
    float vy = viewport.y * float(Screen::height());
    float vw = viewport.z * float(Screen::width());
    float vh = viewport.w * float(Screen::height());
    return ScreenToWorldPoint({vx + point.x * vw, vy + (1.0f - point.y) * vh, point.z});
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    glm::vec3 pixel = WorldToScreenPoint(world);
    float vx = viewport.x * float(Screen::width());
    float vy = viewport.y * float(Screen::height());
    float vw = viewport.z * float(Screen::width());
    float vh = viewport.w * float(Screen::height());
    return {(pixel.x - vx) / vw, 1.0f - (pixel.y - vy) / vh, pixel.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 pixel) const {
    float vx = viewport.x * float(Screen::width());
    float vy = viewport.y * float(Screen::height());
    float vw = viewport.z * float(Screen::width());
    float vh = viewport.w * float(Screen::height());
    glm::vec2 ndc{(pixel.x - vx) / vw * 2.0f - 1.0f, 1.0f - (pixel.y - vy) / vh * 2.0f};
    // Find the point on the view ray at view-space depth pixel.z.
    glm::mat4 inverse = inverseViewProjection();
    glm::vec4 a = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 b = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 pa = glm::vec3(a) / a.w;
    glm::vec3 pb = glm::vec3(b) / b.w;
    glm::mat4 v = view();
    float za = (v * glm::vec4(pa, 1.0f)).z;
    float zb = (v * glm::vec4(pb, 1.0f)).z;
    // View depth changes evenly along the straight line from pa to pb, in both projections. With
    // clips at 0.3 and 1000, a depth of 10 gives t = 9.7 / 999.7, about 0.0097; depths outside the
    // clips extrapolate.
    float t = (pixel.z - za) / (zb - za);
    return pa + (pb - pa) * t;
}

}  // namespace engine
