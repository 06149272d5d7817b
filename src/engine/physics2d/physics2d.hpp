// Queries and settings of the 2D physics world: gravity, rays and overlaps filtered by a layer mask, pairs of
// colliders that ignore each other, and which layers collide. The world steps in the engine's fixed steps.
#pragma once

#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0;
    // Of the ray's length, 0..1.
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
};

struct Physics2D {
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static glm::vec2 gravity();
    static void SetGravity(glm::vec2 gravity);
    // Whether rays and overlaps see triggers; true unless changed.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The nearest collider along the ray, on a layer of the mask. A ray that starts inside a collider hits it at 0.
    static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = kInfinity,
                                std::uint32_t layer_mask = kAllLayers);
    static std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance = kInfinity,
                                                std::uint32_t layer_mask = kAllLayers);
    static Collider2D* OverlapPoint(glm::vec2 point, std::uint32_t layer_mask = kAllLayers);
    static Collider2D* OverlapCircle(glm::vec2 center, float radius, std::uint32_t layer_mask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius,
                                                     std::uint32_t layer_mask = kAllLayers);

    static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);
    // The layer collision matrix: every pair of layers collides unless told otherwise.
    static void IgnoreLayerCollision(int layer_a, int layer_b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer_a, int layer_b);
};

}  // namespace engine
