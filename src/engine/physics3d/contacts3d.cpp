// Collecting the touching and overlapping pairs after a step, and handing them to the objects' handlers.
#include "engine/core/object.hpp"
#include "engine/physics3d/world3d.hpp"

#include <type_traits>

namespace engine {
namespace {
// Bullet keeps points a little apart from the surfaces; only those at or inside it count as touching.
constexpr float kTouchDistance = 0.01f;

template <class Handler>
std::vector<std::pair<Ref<Component>, Handler*>> FindHandlers(Collider& collider) {
    // Each handler is kept with a Ref to its component, because the bare handler pointer cannot
    // tell whether an earlier handler has destroyed it.
    std::vector<std::pair<Ref<Component>, Handler*>> found;
    std::vector<Object*> objects{&collider.object()};
    // The body's object is added only when it is another object; otherwise its handlers would hear
    // each event twice.
    if (Rigidbody* rb = collider.attachedRigidbody(); rb && &rb->object() != &collider.object())
        objects.push_back(&rb->object());
    for (Object* object : objects)
        for (Handler* handler : object->GetComponents<Handler>())
            if (auto* component = dynamic_cast<Component*>(handler))
                found.emplace_back(Ref<Component>(component), handler);
    return found;
}

// The handlers of a collider's object and of its body's, found once while the objects stand as they are (asking
// for the body first refreshes the collider's record when they have changed).
template <class Handler>
std::vector<std::pair<Ref<Component>, Handler*>> HandlersOf(Collider& collider) {
    collider.attachedRigidbody();
    ColliderState& state = collider.state();
    constexpr bool kTriggers = std::is_same_v<Handler, TriggerHandler>;
    // The two lists have different types, so a compile-time branch picks one and hands it back by
    // reference for filling in place.
    auto& kept = [&state]() -> auto& {
        if constexpr (kTriggers)
            return state.trigger_handlers;
        else
            return state.collision_handlers;
    }
    ();
    bool& found = kTriggers ? state.trigger_handlers_found : state.collision_handlers_found;
    if (!found) kept = FindHandlers<Handler>(collider);
    found = true;
    return kept;
}
}  // namespace

// Groups the contact points by collider pair rather than by manifold: one manifold between two
// compound bodies can hold points of several child colliders, and the child index of each point
// tells which pair it belongs to.
std::map<World3D::Key, World3D::Pair> World3D::CollectPairs() {
    std::map<Key, Pair> pairs;
    int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet also reports points that are merely close: a distance of 0.02 is skipped
            // here, while 0.005 or -0.003 counts as touching.
            if (point.getDistance() > kTouchDistance) continue;
            Collider* ca = Resolve(manifold->getBody0(), point.m_index0);
            Collider* cb = Resolve(manifold->getBody1(), point.m_index1);
            if (!ca || !cb || ca == cb) continue;
            // Two colliders without a body are not reported, even if a manifold for them exists.
            if (!ca->attachedRigidbody() && !cb->attachedRigidbody()) continue;
            Pair& pair = pairs[PairKey3D(ca->id(), cb->id())];
            // The first point fixes which collider is a and which is b. The key is the same for
            // both orders, so a later manifold may name them the other way round, and its normal
            // is then flipped below.
            if (!pair.a) {
                pair.a = ca;
                pair.b = cb;
                pair.trigger = ca->isTrigger || cb->isTrigger;
                pair.contacts.reserve(std::size_t(manifold->getNumContacts()));
            }
            // Bullet's normal lies on the second body and points towards the first.
            glm::vec3 normal = FromBt(point.m_normalWorldOnB) * (pair.a == ca ? 1.0f : -1.0f);
            // The two bodies each have their own surface point, so the middle between them serves
            // both sides.
            glm::vec3 at = (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f;
            pair.contacts.push_back({at, normal, point.getDistance()});
        }
    }
    return pairs;
}

void World3D::Dispatch() {
    // A handler may lead back here. The inner call returns at once, and the outer loop, which runs
    // until the queue is empty, delivers whatever was added meanwhile.
    if (dispatching_) return;
    dispatching_ = true;
    while (!pending_.empty()) {
        // The event is moved out before delivery, since handlers can append exits to the queue
        // while it is being handled.
        Pending next = std::move(pending_.front());
        pending_.pop_front();
        std::uint64_t before = StructureVersion();
        Deliver(next);
        // Handlers may have switched colliders off: their pairs end now, while both sides still exist.
        if (StructureVersion() != before) DropPairsOfInactive();
    }
    dispatching_ = false;
}

// Looks at colliders that still hold an object or a place in a body although they are off;
// releasing a collider has already dropped its pairs. Exits are queued here, not delivered.
void World3D::DropPairsOfInactive() {
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        if (Collider* collider = colliders_[i].get();
            collider && (collider->state().object || collider->state().in_body) && !collider->isActiveAndEnabled())
            DropPairsOf(*collider);
}

void World3D::EndPairsOfInactive() {
    DropPairsOfInactive();
    Dispatch();
}

// Tells each side of the pair about the other, a first and then b. The pair is stored as a sees
// it, so contact normals and relative velocity change sign for b.
void World3D::Deliver(const Pending& pending) {
    const Pair& pair = pending.pair;
    for (int side = 0; side < 2; ++side) {
        Collider* self = (side == 0 ? pair.a : pair.b).get();
        Collider* other = (side == 0 ? pair.b : pair.a).get();
        if (!self || !other) return;
        // Both colliders must be on for an enter or a stay. An exit passes, because switching a
        // collider off is itself a cause of exits.
        if (pending.event != Event::Exit && (!self->isActiveAndEnabled() || !other->isActiveAndEnabled())) return;
        Ref<Collider> other_ref(other);
        if (pair.trigger) {
            // HandlersOf returns a copy, so the loop stays valid when a handler changes objects
            // and the cached list is built anew. The references are tested again on each turn, as
            // the handler before may have destroyed either component.
            for (auto& [handler, receiver] : HandlersOf<TriggerHandler>(*self)) {
                if (!handler || !handler->isActiveAndEnabled() || !other_ref) continue;
                engine_.Guard(handler.id(), [&] {
                    if (pending.event == Event::Enter) receiver->OnTriggerEnter(*other_ref);
                    if (pending.event == Event::Stay) receiver->OnTriggerStay(*other_ref);
                    if (pending.event == Event::Exit) receiver->OnTriggerExit(*other_ref);
                });
            }
            continue;
        }
        // Without anyone to hear it, the collision is not put together.
        auto handlers = HandlersOf<CollisionHandler>(*self);
        if (handlers.empty()) continue;
        Collision collision;
        collision.collider = other;
        collision.thisCollider = self;
        collision.rigidbody = other->attachedRigidbody();
        // With a stored relative velocity of (0, 5, 0), a receives that value and b receives (0,
        // -5, 0).
        float sign = side == 0 ? 1.0f : -1.0f;
        collision.relativeVelocity = pair.relative * sign;
        for (const ContactPoint& contact : pair.contacts)
            collision.contacts.push_back({contact.point, contact.normal * sign, contact.separation});
        for (auto& [handler, receiver] : handlers) {
            // An earlier handler of the same event may have destroyed or disabled this one.
            if (!handler || !handler->isActiveAndEnabled()) continue;
            engine_.Guard(handler.id(), [&] {
                if (pending.event == Event::Enter) receiver->OnCollisionEnter(collision);
                if (pending.event == Event::Stay) receiver->OnCollisionStay(collision);
                if (pending.event == Event::Exit) receiver->OnCollisionExit(collision);
            });
        }
    }
}

}  // namespace engine
