// Collecting the touching and overlapping pairs after a step, and handing them to the objects' handlers.
#include "engine/core/object.hpp"
#include "engine/physics2d/world2d.hpp"

#include <algorithm>

namespace engine {
namespace {
struct OverlapQuery : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

bool Overlaps(const b2Fixture& a, const b2Fixture& b) {
    const b2Transform& xa = a.GetBody()->GetTransform();
    const b2Transform& xb = b.GetBody()->GetTransform();
    for (int i = 0; i < a.GetShape()->GetChildCount(); ++i)
        for (int j = 0; j < b.GetShape()->GetChildCount(); ++j)
            if (b2TestOverlap(a.GetShape(), i, b.GetShape(), j, xa, xb)) return true;
    return false;
}

// The handlers on the collider's object and, when the body sits higher up, on the body's object.
template <class Handler>
std::vector<Ref<Component>> HandlersOf(Collider2D& collider) {
    std::vector<Ref<Component>> found;
    std::vector<Object*> objects{&collider.object()};
    if (Rigidbody2D* rb = collider.attachedRigidbody(); rb && &rb->object() != &collider.object())
        objects.push_back(&rb->object());
    for (Object* object : objects)
        for (Handler* handler : object->GetComponents<Handler>())
            if (auto* component = dynamic_cast<Component*>(handler)) found.emplace_back(component);
    return found;
}

// How far below a one-way collider's top a body's bottom may be when their touch begins and still count as coming
// from above: a fall is caught a little way in. A body passing up through turns solid on it once its bottom is within
// the overlap of resting bodies, about one slop.
constexpr float kLandingDepth = 10.0f * b2_linearSlop;
constexpr float kStandingDepth = 3.0f * b2_linearSlop;

float Top(const b2Fixture& fixture, int child) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), child);
    return box.upperBound.y;
}

float Bottom(const b2Fixture& fixture, int child) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), child);
    return box.lowerBound.y;
}
}  // namespace

bool World2D::OneWay::Passing(const b2Contact* contact) const {
    auto found = touches.find(contact);
    return found != touches.end() && found->second;
}

void World2D::OneWay::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // How far the other body's bottom lies below the top of the one-way side; none when neither side is one-way.
    float depth = -b2_maxFloat;
    if (ColliderOf(fa)->oneWay) depth = Top(*fa, contact->GetChildIndexA()) - Bottom(*fb, contact->GetChildIndexB());
    if (ColliderOf(fb)->oneWay)
        depth = std::max(depth, Top(*fb, contact->GetChildIndexB()) - Bottom(*fa, contact->GetChildIndexA()));
    if (depth == -b2_maxFloat) return;
    auto [touch, began] = touches.try_emplace(contact, depth > kLandingDepth);
    if (!began && touch->second && depth <= kStandingDepth) touch->second = false;
    if (touch->second) contact->SetEnabled(false);
}

std::map<World2D::Key, World2D::Pair> World2D::CollectPairs() {
    std::map<Key, Pair> pairs;
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || (!contact->IsEnabled() && !one_way_.Passing(contact))) continue;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        Collider2D* ca = ColliderOf(fa);
        Collider2D* cb = ColliderOf(fb);
        Pair& pair = pairs[PairKey(ca->id(), cb->id())];
        if (!pair.a) {
            pair.a = ca;
            pair.b = cb;
        }
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        glm::vec2 normal = FromB2(manifold.normal) * (pair.a == ca ? 1.0f : -1.0f);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            pair.contacts.push_back({FromB2(manifold.points[i]), normal, manifold.separations[i]});
    }
    for (auto& ref : colliders_) {
        Collider2D* trigger = ref.get();
        if (!trigger || !trigger->state().fixture || !trigger->isTrigger) continue;
        b2Fixture* fixture = trigger->state().fixture;
        OverlapQuery query;
        for (int i = 0; i < fixture->GetShape()->GetChildCount(); ++i)
            world_.QueryAABB(&query, fixture->GetAABB(i));
        for (b2Fixture* other : query.found) {
            if (other == fixture || other->GetBody() == fixture->GetBody()) continue;
            if (fixture->GetBody()->GetType() == b2_staticBody && other->GetBody()->GetType() == b2_staticBody)
                continue;
            Collider2D* against = ColliderOf(other);
            Key key = PairKey(trigger->id(), against->id());
            if (pairs.contains(key) || !Filter(*trigger, *against) || !Overlaps(*fixture, *other)) continue;
            pairs[key] = Pair{.a = trigger, .b = against, .trigger = true};
        }
    }
    return pairs;
}

void World2D::Dispatch() {
    if (dispatching_) return;
    dispatching_ = true;
    while (!pending_.empty()) {
        Pending next = std::move(pending_.front());
        pending_.pop_front();
        Deliver(next);
        // Handlers may have switched colliders off: their pairs end now, while both sides still exist.
        ReleaseInactive();
    }
    dispatching_ = false;
}

void World2D::ReleaseInactive() {
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        if (Collider2D* collider = colliders_[i].get();
            collider && collider->state().fixture && !collider->isActiveAndEnabled())
            Release(*collider);
}

void World2D::EndPairsOfInactive() {
    ReleaseInactive();
    Dispatch();
}

void World2D::Deliver(const Pending& pending) {
    const Pair& pair = pending.pair;
    for (int side = 0; side < 2; ++side) {
        Collider2D* self = (side == 0 ? pair.a : pair.b).get();
        Collider2D* other = (side == 0 ? pair.b : pair.a).get();
        if (!self || !other) return;
        if (pending.event != Event::Exit && (!self->isActiveAndEnabled() || !other->isActiveAndEnabled())) return;
        Ref<Collider2D> other_ref(other);
        if (pair.trigger) {
            for (auto& handler : HandlersOf<TriggerHandler2D>(*self)) {
                if (!handler || !handler->isActiveAndEnabled() || !other_ref) continue;
                auto* receiver = dynamic_cast<TriggerHandler2D*>(handler.get());
                engine_.Guard(handler.id(), [&] {
                    if (pending.event == Event::Enter) receiver->OnTriggerEnter2D(*other_ref);
                    if (pending.event == Event::Stay) receiver->OnTriggerStay2D(*other_ref);
                    if (pending.event == Event::Exit) receiver->OnTriggerExit2D(*other_ref);
                });
            }
            continue;
        }
        Collision2D collision;
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = other->attachedRigidbody();
        float sign = side == 0 ? -1.0f : 1.0f;
        collision.relativeVelocity = pair.relative * -sign;
        for (const ContactPoint2D& contact : pair.contacts)
            collision.contacts.push_back({contact.point, contact.normal * sign, contact.separation});
        for (auto& handler : HandlersOf<CollisionHandler2D>(*self)) {
            if (!handler || !handler->isActiveAndEnabled()) continue;
            auto* receiver = dynamic_cast<CollisionHandler2D*>(handler.get());
            engine_.Guard(handler.id(), [&] {
                if (pending.event == Event::Enter) receiver->OnCollisionEnter2D(collision);
                if (pending.event == Event::Stay) receiver->OnCollisionStay2D(collision);
                if (pending.event == Event::Exit) receiver->OnCollisionExit2D(collision);
            });
        }
    }
}

}  // namespace engine
