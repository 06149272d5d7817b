// The 2D world behind the components: one Box2D world per engine, stepped in the physics phase. Bodies and colliders
// are reconciled with their objects before each step, results are written back after it, and contacts are compared
// with the previous step to report enter, stay and exit once the step is over.
#pragma once

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/camera.hpp"

#include <box2d/box2d.h>

#include <deque>
#include <map>
#include <set>
#include <unordered_map>

namespace engine {

struct Rigidbody2DState {
    b2Body* body = nullptr;
    std::uint64_t written_version = 0;
    bool has_move_target = false;
    glm::vec2 move_target{0.0f};
    glm::vec2 saved_velocity{0.0f};
    bool mass_dirty = false;
};

struct Collider2DState {
    b2Body* own_body = nullptr;
    b2Fixture* fixture = nullptr;
    b2Body* built_on = nullptr;
    glm::mat4 built_local{0.0f};
    unsigned built_shape = ~0u;
    bool built_trigger = false;
    int built_layer = -1;
    std::uint64_t written_version = 0;
    Bounds bounds;
};

class World2D : public Service {
public:
    explicit World2D(Engine& engine);
    ~World2D() override;

    static World2D& Get() { return Engine::Current().Get<World2D>(); }

    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    // Removes the collider's shape now, reporting the exits of its pairs at the next dispatch.
    void Release(Collider2D& collider);
    void Release(Rigidbody2D& body);
    b2Body& EnsureBody(Rigidbody2D& body);
    // Brings every shape and body in line with its object.
    void Reconcile();
    void Step(float seconds);

    b2World& world() { return world_; }
    bool Filter(const Collider2D& a, const Collider2D& b) const;
    void RefilterAll();
    int TouchingCount(const Collider2D& collider) const;
    bool Touching(const Collider2D& a, const Collider2D& b) const;
    // The colliders that a 3D ray passes through where it crosses their plane, with the distance along the ray.
    std::vector<std::pair<Collider2D*, float>> Pick(const Ray& ray, float reach, std::uint32_t mask);

    std::set<std::pair<std::uint64_t, std::uint64_t>> ignored;
    std::uint32_t layer_matrix[32];
    bool queries_hit_triggers = true;

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool trigger = false;
        glm::vec2 relative{0.0f};
        std::vector<ContactPoint2D> contacts;
    };
    enum class Event { Enter, Stay, Exit };
    struct Pending {
        Event event;
        Pair pair;
    };

    void ReconcileCollider(Collider2D& collider);
    void BuildFixture(Collider2D& collider, b2Body& body, const glm::mat4& local);
    void SyncBody(Rigidbody2D& body);
    void WriteBack(Rigidbody2D& body);
    void ApplyMass(Rigidbody2D& body);
    std::map<Key, Pair> CollectPairs();
    void Dispatch();
    // Ends the pairs of colliders switched off or destroyed during the frame, while both sides still exist.
    void EndPairsOfInactive();
    void ReleaseInactive();
    void Deliver(const Pending& pending);
    void DropPairsOf(Collider2D& collider);

    Engine& engine_;
    b2World world_;
    std::uint64_t hook_ = 0;
    std::uint64_t late_hook_ = 0;
    std::vector<Ref<Collider2D>> colliders_;
    std::vector<Ref<Rigidbody2D>> bodies_;
    std::unordered_map<const b2Body*, glm::vec2> before_step_;
    std::map<Key, Pair> current_;
    std::deque<Pending> pending_;
    bool dispatching_ = false;
    struct Filterer : b2ContactFilter {
        World2D* world = nullptr;
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    } filter_;
    // Lets bodies through one-way colliders from below; the contacts it lets through are still reported. A touch
    // that began from above stays solid; one that began below turns solid once the body is up on the top.
    struct OneWay : b2ContactListener {
        // Touches of one-way colliders, true while the body passes through.
        std::map<const b2Contact*, bool> touches;
        bool Passing(const b2Contact* contact) const;
        void PreSolve(b2Contact* contact, const b2Manifold* old_manifold) override;
        void EndContact(b2Contact* contact) override { touches.erase(contact); }
    } one_way_;
};

// Key of the unordered pair of two handles.
std::pair<std::uint64_t, std::uint64_t> PairKey(Id a, Id b);
Collider2D* ColliderOf(b2Fixture* fixture);
inline b2Vec2 ToB2(glm::vec2 v) {
    return {v.x, v.y};
}
inline glm::vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace engine
