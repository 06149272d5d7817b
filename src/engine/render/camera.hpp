// A camera draws the renderers on the layers of its culling mask, in the order of its depth. Rooms and the map use
// perspective cameras looking at an x/z floor; mini-games use orthographic ones. Screen points are in pixels with the
// origin at the top left of the window and y growing downwards.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/unshared.hpp"
#include "engine/render/color.hpp"

#include <glm/glm.hpp>

#include <vector>

#include <cstdint>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 At(float distance) const { return origin + direction * distance; }
};

// An endless flat surface: the points p with dot(normal, p) + distance = 0.
struct Plane {
    glm::vec3 normal{0.0f, 0.0f, 1.0f};
    float distance = 0.0f;

    Plane() = default;
    // Through `point`, facing along `normal` (which need not be of unit length).
    Plane(glm::vec3 normal, glm::vec3 point);
    // How far along the ray it meets the plane. False, with `enter` 0, when the ray runs parallel to the plane or
    // meets it behind its origin.
    bool Raycast(const Ray& ray, float& enter) const;
};

class Camera : public Component {
public:
    static constexpr std::uint32_t kEverything = 0xffffffffu;

    bool orthographic = false;
    // Half the view's height in world units.
    float orthographicSize = 5.0f;
    // Vertical, in degrees.
    float fieldOfView = 40.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    // Lower depth draws first.
    float depth = 0.0f;
    std::uint32_t cullingMask = kEverything;
    bool clearColorBuffer = true;
    Color clearColor = Color::Hex(0x303040);
    // Part of the window, 0..1 from the top left: x, y, width, height.
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};

    // The camera tagged "MainCamera", or the first enabled camera. Asked by many components every frame, so it looks
    // only among the cameras that are on, which keep a list of themselves.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    float aspect() const;
    glm::mat4 view() const;
    glm::mat4 projection() const;
    glm::mat4 viewProjection() const;

    Ray ScreenPointToRay(glm::vec2 pixel) const;
    // x and y in pixels, z the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // `pixel.z` is the distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(glm::vec3 pixel) const;
    // Viewport points run from (0, 0) at the bottom left of the camera's viewport to (1, 1) at its top right; z is
    // the distance in front of the camera, as above.
    glm::vec3 ViewportToWorldPoint(glm::vec3 point) const;
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    bool SeesLayer(int layer) const { return (cullingMask >> layer) & 1u; }

private:
    glm::mat4 inverseViewProjection() const;

    static inline std::vector<Camera*> enabled_cameras_;

    // The matrices as last made, with what they were made from: the interface, the pets and pointer picking ask for
    // them many times a frame while the camera stands still. A copy makes its own.
    struct Kept {
        bool view_valid = false;
        std::uint64_t view_version = 0;
        glm::mat4 view{1.0f};
        bool projection_valid = false;
        bool orthographic = false;
        float size = 0.0f;
        float field_of_view = 0.0f;
        float near_clip = 0.0f;
        float far_clip = 0.0f;
        float aspect = 0.0f;
        glm::mat4 projection{1.0f};
        // Made from the two above; false whenever either is made again.
        bool inverse_valid = false;
        glm::mat4 view_projection{1.0f};
        glm::mat4 inverse{1.0f};
    };
    mutable Unshared<Kept> kept_;
};

// The drawable size of the window in pixels, and how many pixels make one point of the desktop's scale.
struct Screen {
    static int width();
    static int height();
    static float aspect() { return float(width()) / float(height()); }
    static float pixelRatio();
    static void SetSize(int width, int height, float pixel_ratio = 1.0f);
};

}  // namespace engine
