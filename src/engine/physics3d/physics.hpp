// Queries and settings of the 3D physics world: gravity, rays filtered by a layer mask, pairs of colliders that
// ignore each other and the layer collision matrix. The world steps in the engine's fixed steps.
#pragma once

#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/camera.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

struct RaycastHit3D {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
};

struct Physics {
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static glm::vec3 gravity();
    static void SetGravity(glm::vec3 gravity);
    // Whether rays see triggers; true unless changed.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The nearest collider along the ray on a layer of the mask; false when there is none.
    static bool Raycast(const Ray& ray, RaycastHit3D& hit, float max_distance = kInfinity,
                        std::uint32_t layer_mask = kAllLayers);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit3D& hit, float max_distance = kInfinity,
                        std::uint32_t layer_mask = kAllLayers) {
        return Raycast(Ray{origin, direction}, hit, max_distance, layer_mask);
    }
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit3D> RaycastAll(const Ray& ray, float max_distance = kInfinity,
                                                std::uint32_t layer_mask = kAllLayers);

    // Ignoring works between the objects that carry the colliders: a body's shapes are ignored together.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);
    static void IgnoreLayerCollision(int layer_a, int layer_b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer_a, int layer_b);
};

}  // namespace engine
