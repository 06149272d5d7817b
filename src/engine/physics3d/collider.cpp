/*
 * Ties a collider's life and settings to the 3D world. Enabling registers it and disabling
 * releases it, while the setters store a value and raise a shape version that the world compares
 * at its next Reconcile to decide on a rebuild. The Bullet side lives in ColliderState, which the
 * world fills and empties, so bounds are read from there after reconciling. The nearest active
 * body is cached in the same state, together with the handler lists that event delivery uses.
 */
#include "engine/physics3d/collider.hpp"

#include "engine/core/object.hpp"
#include "engine/physics3d/world3d.hpp"

namespace engine {

Collider::Collider() : state_(std::make_unique<ColliderState>()) {}

// A copy takes the settings but gets a fresh state, so it shares no Bullet object, cached body or
// handler list with its source.
Collider::Collider(const Collider& other)
    : Component(other),
      isTrigger(other.isTrigger),
      pickPriority(other.pickPriority),
      sharedMaterial(other.sharedMaterial),
      state_(std::make_unique<ColliderState>()),
      center_(other.center_) {}

Collider::~Collider() {
    // A collider can outlive the engine or the world at shutdown, so both are looked for before it
    // takes itself off the world's list.
    if (Engine::Exists())
        if (auto* world = Engine::Current().Find<World3D>()) world->Unregister(*this);
}

void Collider::OnEnable() {
    World3D::Get().Register(*this);
}

void Collider::OnDisable() {
    World3D::Get().Release(*this);
}

void Collider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // Asked for every contact point of every step: the walk up the parents is kept until an object or component
    // comes, goes or is switched (each of which moves the structure version).
    ColliderState& found = state();
    if (found.found_version == StructureVersion()) return found.found_body;
    found.found_body = nullptr;
    for (const Transform* t = &transform(); t && !found.found_body; t = t->parent())
        for (Rigidbody* body : t->object().GetComponents<Rigidbody>())
            if (body->isActiveAndEnabled()) {
                found.found_body = body;
                break;
            }
    // The handler lists depend on the same structure as the body, so they expire with it;
    // HandlersOf fills them again.
    found.trigger_handlers_found = false;
    found.collision_handlers_found = false;
    found.found_version = StructureVersion();
    return found.found_body;
}

Bounds Collider::bounds() const {
    // Moves and size changes reach Bullet when the world reconciles; without this call the box
    // could be that of an older pose.
    World3D::Get().Reconcile();
    btVector3 low;
    btVector3 high;
    if (state_->object) {
        state_->object->getCollisionShape()->getAabb(state_->object->getWorldTransform(), low, high);
    } else if (btRigidBody* body = state_->in_body) {
        auto& children = static_cast<Rigidbody*>(body->getUserPointer())->state().children;
        auto* compound = static_cast<btCompoundShape*>(body->getCollisionShape());
        // Children and the compound's shapes are built in one order, so a record's index is also
        // its shape's index.
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i].collider.get() == this)
                compound->getChildShape(int(i))->getAabb(
                    body->getWorldTransform() * compound->getChildTransform(int(i)), low, high);
    } else {
        return Bounds{transform().position(), transform().position()};
    }
    return Bounds{FromBt(low), FromBt(high)};
}

int Collider::touchingCount() const {
    auto* world = Engine::Current().Find<World3D>();
    return world ? world->TouchingCount(*this) : 0;
}

void BoxCollider::SetSize(glm::vec3 size) {
    size_ = size;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::Set(float radius, float height, Direction direction) {
    radius_ = radius;
    height_ = height;
    direction_ = direction;
    ShapeChanged();
}

Object* Collision::object() const {
    Collider* other = collider.get();
    return other ? &other->object() : nullptr;
}

}  // namespace engine
