// The 3D world behind the components: one Bullet world per engine, stepped in the physics phase. A body's solid
// colliders form one compound shape; triggers and colliders without a body are objects of their own. Everything is
// reconciled with the objects before each step, and contacts are compared with the previous step to report enter,
// stay and exit once the step is over.
#pragma once

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics3d/physics.hpp"

#include <btBulletDynamicsCommon.h>

#include <deque>
#include <map>
#include <set>
#include <unordered_map>

namespace engine {

struct ColliderState {
    // A collider of its own: a trigger, or a solid shape without a body.
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
    // Or a child of its body's compound shape.
    btRigidBody* in_body = nullptr;
    glm::mat4 built_local{0.0f};
    unsigned built_shape = ~0u;
    int built_flags = -1;
    int built_layer = -1;
    std::uint64_t written_version = 0;
    // The body it joins and the components that hear its contacts, as the objects stood at `found_version`.
    std::uint64_t found_version = 0;
    Rigidbody* found_body = nullptr;
    // Each with the component seen as the handler, so that a delivery casts nothing.
    std::vector<std::pair<Ref<Component>, TriggerHandler*>> trigger_handlers;
    std::vector<std::pair<Ref<Component>, CollisionHandler*>> collision_handlers;
    bool trigger_handlers_found = false;
    bool collision_handlers_found = false;
};

struct RigidbodyState {
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    struct Child {
        Ref<Collider> collider;
        glm::mat4 local;
        unsigned shape;
    };
    std::vector<Child> children;
    std::uint64_t written_version = 0;
    bool has_move_target = false;
    glm::vec3 move_target{0.0f};
    glm::vec3 saved_velocity{0.0f};
    bool in_world = false;
};

class World3D : public Service {
public:
    explicit World3D(Engine& engine);
    ~World3D() override;

    static World3D& Get() { return Engine::Current().Get<World3D>(); }

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Release(Collider& collider);
    void Release(Rigidbody& body);
    btRigidBody& EnsureBody(Rigidbody& body);
    // Re-applies the body's kind, mass, gravity and constraints.
    void Configure(Rigidbody& body);
    void Reconcile();
    // Friction and bounciness of every collider and body, from their materials.
    void ApplyMaterials();
    void Step(float seconds);
    // Takes the objects out of the world and puts them back, so that changed filters apply to standing pairs.
    void Refilter(Object* only_a = nullptr, Object* only_b = nullptr);

    btDiscreteDynamicsWorld& world() { return *world_; }
    Collider* Resolve(const btCollisionObject* object, int child) const;
    bool Filter(const btCollisionObject* a, const btCollisionObject* b) const;
    int TouchingCount(const Collider& collider) const;

    std::set<std::pair<std::uint64_t, std::uint64_t>> ignored;
    std::uint32_t layer_matrix[32];
    bool queries_hit_triggers = true;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        glm::vec3 relative{0.0f};
        std::vector<ContactPoint> contacts;
    };
    enum class Event { Enter, Stay, Exit };
    struct Pending {
        Event event;
        Pair pair;
    };

    void ReconcileCollider(Collider& collider, std::map<Rigidbody*, std::vector<RigidbodyState::Child>>& wanted);
    void RebuildCompound(Rigidbody& body, std::vector<RigidbodyState::Child> children);
    void SyncBody(Rigidbody& body);
    void WriteBack(Rigidbody& body);
    void AddToWorld(btCollisionObject& object, bool is_body);
    void RemoveFromWorld(btCollisionObject& object, bool is_body);
    std::map<Key, Pair> CollectPairs();
    void Dispatch();
    // Ends the pairs of colliders switched off or destroyed during the frame, while both sides still exist.
    void EndPairsOfInactive();
    void DropPairsOfInactive();
    void Deliver(const Pending& pending);
    void DropPairsOf(Collider& collider);
    glm::vec3 VelocityOf(const Collider& collider) const;
    static std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider, glm::vec3 scale);

    Engine& engine_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    struct PairFilter : btOverlapFilterCallback {
        World3D* world = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    } filter_;
    std::uint64_t hook_ = 0;
    std::uint64_t late_hook_ = 0;
    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<Rigidbody>> bodies_;
    std::unordered_map<const Rigidbody*, glm::vec3> before_step_;
    std::map<Key, Pair> current_;
    std::deque<Pending> pending_;
    bool dispatching_ = false;
};

std::pair<std::uint64_t, std::uint64_t> PairKey3D(Id a, Id b);
inline btVector3 ToBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace engine
