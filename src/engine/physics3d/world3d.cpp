/*
 * Runs the Bullet world and keeps it in line with the engine's objects. Reconcile compares bodies
 * and colliders with what was last built, by version numbers and matrices, and rebuilds what
 * differs: solid colliders under a body become children of its compound shape, the others get
 * collision objects of their own. Step reconciles, simulates, writes poses back, and compares the
 * touching pairs with those of the step before to queue enter, stay and exit events for Dispatch.
 * Bullet holds raw pointers to shapes and components, so things must leave its world before they
 * are freed.
 */
#include "engine/physics3d/world3d.hpp"

#include "engine/core/object.hpp"
#include "engine/core/time.hpp"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// The user index tells whether an object's user pointer is a Collider or a Rigidbody; casting
// without looking at it would read the wrong type.
constexpr int kColliderOwner = 1;
constexpr int kBodyOwner = 2;
// Local matrices are computed anew at each Reconcile and differ by rounding; an exact comparison
// would rebuild shapes that have not changed.
constexpr float kMatrixTolerance = 1e-4f;
// Keeps a shape with zero size or scale from becoming degenerate for Bullet.
constexpr float kMinExtent = 1e-4f;
constexpr float kFallbackInertia = 0.4f;
// After the other late-update hooks, so that what they switch off is seen too.
constexpr int kLateOrder = 100;

// Scale is left out on purpose of the frame: a Bullet pose cannot hold it, and a child's matrix
// relative to this frame then still contains the full scale for its shape.
glm::mat4 Frame(const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}

btTransform PoseOf(const glm::mat4& m) {
    glm::vec3 x = glm::normalize(glm::vec3(m[0]));
    glm::vec3 y = glm::normalize(glm::vec3(m[1]));
    glm::vec3 z = glm::normalize(glm::vec3(m[2]));
    // A mirrored object: boxes, spheres and capsules are symmetric, so turning one axis round gives the same shape.
    if (glm::dot(glm::cross(x, y), z) < 0) x = -x;
    // glm keeps the axes in columns and btMatrix3x3 takes its values row by row, so each row
    // gathers one component of the three axes.
    btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    return btTransform(basis, btVector3(m[3].x, m[3].y, m[3].z));
}

// Uses the lengths of the axes, so a mirrored axis such as (0, -3, 0) gives 3 and scales are never
// negative.
glm::vec3 ScaleOf(const glm::mat4& m) {
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

bool Near(const glm::mat4& a, const glm::mat4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (std::abs(a[c][r] - b[c][r]) > kMatrixTolerance) return false;
    return true;
}

// Bullet multiplies the two sides; surfaces here meet as the material says.
btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // Frictions of 0.4 and 0.9 give 0.6, where a plain product would give 0.36.
    return std::sqrt(a->getFriction() * b->getFriction());
}

btScalar CombinedBounciness(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

void ApplyMaterial(btCollisionObject& object, const PhysicsMaterial* material) {
    static const PhysicsMaterial kDefault;
    const PhysicsMaterial& used = material ? *material : kDefault;
    object.setFriction(used.friction);
    object.setRestitution(used.bounciness);
}

}  // namespace

// Puts the generation in the upper half and the index in the lower, so ids that share an index but
// not a generation stay apart: index 7 of generation 1 becomes 4294967303. The smaller value goes
// first, which makes the key independent of the order of the arguments.
std::pair<std::uint64_t, std::uint64_t> PairKey3D(Id a, Id b) {
    std::uint64_t x = (std::uint64_t(a.generation) << 32) | a.index;
    std::uint64_t y = (std::uint64_t(b.generation) << 32) | b.index;
    return x < y ? std::pair{x, y} : std::pair{y, x};
}

// Bullet asks this when two bounding boxes begin to overlap and remembers the pair, so a later
// change of rules needs a Refilter.
bool World3D::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return world->Filter(static_cast<const btCollisionObject*>(a->m_clientObject),
                         static_cast<const btCollisionObject*>(b->m_clientObject));
}

World3D::World3D(Engine& engine)
    : engine_(engine),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    std::fill(std::begin(layer_matrix), std::end(layer_matrix), Physics::kAllLayers);
    // These callbacks are Bullet globals, so they apply to each Bullet world in the process, not
    // to this one alone.
    gCalculateCombinedFrictionCallback = &CombinedFriction;
    gCalculateCombinedRestitutionCallback = &CombinedBounciness;
    world_->setGravity(engine::ToBt(gravity));
    filter_.world = this;
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    hook_ = engine_.AddHook(Phase::Physics, [this] { Step(Time::fixedDelta()); });
    late_hook_ = engine_.AddHook(
        Phase::LateUpdate, [this] { EndPairsOfInactive(); }, kLateOrder);
}

World3D::~World3D() {
    // The hooks capture this world and must not run once it is being taken apart.
    engine_.RemoveHook(hook_);
    engine_.RemoveHook(late_hook_);
    // The collision objects are owned by the components' states, which may live longer than this
    // world, so they are taken out while it still exists. Exits queued on the way are not
    // delivered.
    for (auto& ref : colliders_)
        if (Collider* collider = ref.get()) Release(*collider);
    for (auto& ref : bodies_)
        if (Rigidbody* body = ref.get()) Release(*body);
}

// Bullet keeps rigid bodies in a list of their own besides the common one, so adding and removing
// must use the matching pair of calls. Which pairs meet is decided by the filter callback, not by
// the groups given here.
void World3D::AddToWorld(btCollisionObject& object, bool is_body) {
    if (is_body)
        world_->addRigidBody(static_cast<btRigidBody*>(&object), btBroadphaseProxy::DefaultFilter,
                             btBroadphaseProxy::AllFilter);
    else
        world_->addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void World3D::RemoveFromWorld(btCollisionObject& object, bool is_body) {
    if (is_body)
        world_->removeRigidBody(static_cast<btRigidBody*>(&object));
    else
        world_->removeCollisionObject(&object);
}

// Finds the collider behind a Bullet object. One with its own object ignores the child index; for
// a body, an index of -1 or past the end gives null, as does a child collider that has been
// destroyed.
Collider* World3D::Resolve(const btCollisionObject* object, int child) const {
    if (object->getUserIndex() == kColliderOwner) return static_cast<Collider*>(object->getUserPointer());
    auto* body = static_cast<Rigidbody*>(object->getUserPointer());
    auto& children = body->state().children;
    if (child < 0 || std::size_t(child) >= children.size()) return nullptr;
    return children[std::size_t(child)].collider.get();
}

// Decides whether two objects may meet at all, cheap tests first: at least one body, not the same
// body, layers that see each other, and no ignored pair between their colliders.
bool World3D::Filter(const btCollisionObject* a, const btCollisionObject* b) const {
    auto owner = [](const btCollisionObject* o) -> std::pair<Object*, Rigidbody*> {
        if (o->getUserIndex() == kBodyOwner) {
            auto* body = static_cast<Rigidbody*>(o->getUserPointer());
            return {&body->object(), body};
        }
        auto* collider = static_cast<Collider*>(o->getUserPointer());
        // A trigger has an object of its own even below a body; naming that body here keeps the
        // trigger from reporting the body's other shapes.
        return {&collider->object(), collider->attachedRigidbody()};
    };
    auto [object_a, body_a] = owner(a);
    auto [object_b, body_b] = owner(b);
    if (!body_a && !body_b) return false;
    if (body_a && body_a == body_b) return false;
    if (!((layer_matrix[object_a->layer()] >> object_b->layer()) & 1u)) return false;
    if (ignored.empty()) return true;
    auto colliders = [this](const btCollisionObject* o) {
        std::vector<Id> ids;
        if (o->getUserIndex() == kColliderOwner)
            ids.push_back(static_cast<Collider*>(o->getUserPointer())->id());
        else
            for (auto& child : static_cast<Rigidbody*>(o->getUserPointer())->state().children)
                ids.push_back(child.collider.id());
        return ids;
    };
    // One ignored pair parts the two objects as a whole: for bodies of three and two colliders up
    // to six keys are tried, and the first match ends it.
    for (Id x : colliders(a))
        for (Id y : colliders(b))
            if (ignored.contains(PairKey3D(x, y))) return false;
    return true;
}

// Taking an object out and putting it back makes Bullet forget its overlapping pairs and ask the
// filter again. Without arguments it covers everything; otherwise just the colliders of the two
// objects and the bodies that contain them.
void World3D::Refilter(Object* only_a, Object* only_b) {
    auto concerned = [&](Object& object) { return !only_a || &object == only_a || &object == only_b; };
    for (auto& ref : colliders_)
        if (Collider* c = ref.get(); c && c->state().object && concerned(c->object())) {
            RemoveFromWorld(*c->state().object, false);
            AddToWorld(*c->state().object, false);
        }
    for (auto& ref : bodies_)
        if (Rigidbody* b = ref.get(); b && b->state().in_world) {
            bool touched = !only_a;
            for (auto& child : b->state().children)
                touched = touched || (child.collider && concerned(child.collider->object()));
            if (!touched) continue;
            RemoveFromWorld(*b->state().body, true);
            AddToWorld(*b->state().body, true);
            // Also copies the current gravity into the body, which SetGravity relies on, and wakes
            // a dynamic one so that it reacts to the new rules.
            Configure(*b);
        }
}

void World3D::Register(Collider& collider) {
    // Releasing leaves a collider on the list, so enabling it again must not add it twice.
    if (std::find(colliders_.begin(), colliders_.end(), Ref<Collider>(collider)) == colliders_.end())
        colliders_.emplace_back(collider);
    Reconcile();
}

// Called from the destructor while the state still exists: the Bullet object has to leave the
// world before the state that owns it goes.
void World3D::Unregister(Collider& collider) {
    Release(collider);
    std::erase(colliders_, Ref<Collider>(collider));
}

void World3D::Register(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), Ref<Rigidbody>(body)) == bodies_.end()) bodies_.emplace_back(body);
}

void World3D::Unregister(Rigidbody& body) {
    Release(body);
    std::erase(bodies_, Ref<Rigidbody>(body));
}

// Returns the Bullet body, creating it at the transform's pose on first use. It begins with an
// empty compound, which RebuildCompound replaces once the body has colliders.
btRigidBody& World3D::EnsureBody(Rigidbody& rb) {
    Register(rb);
    RigidbodyState& s = rb.state();
    if (s.body) return *s.body;
    s.compound = std::make_unique<btCompoundShape>();
    // No motion state is given: poses travel through SyncBody and WriteBack instead.
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, s.compound.get());
    s.body = std::make_unique<btRigidBody>(info);
    s.body->setUserIndex(kBodyOwner);
    s.body->setUserPointer(&rb);
    s.body->setWorldTransform(PoseOf(Frame(rb.transform())));
    s.body->setInterpolationWorldTransform(s.body->getWorldTransform());
    // The body already stands at this version of the transform, so SyncBody need not place it
    // again.
    s.written_version = rb.transform().version();
    AddToWorld(*s.body, true);
    s.in_world = true;
    // Comes after adding, because Bullet gives a newly added body the world's gravity and
    // Configure replaces that with the body's own.
    Configure(rb);
    return *s.body;
}

// Brings the Bullet body in line with the component's settings. It may run at any time and does
// nothing before the body exists.
void World3D::Configure(Rigidbody& rb) {
    RigidbodyState& s = rb.state();
    if (!s.body) return;
    btRigidBody& body = *s.body;
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rb.kinematic_) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Zero mass makes the body immovable for the solver, so contacts cannot push it.
        body.setMassProps(0, btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(flags);
        // Without shapes there is nothing to compute the inertia from, so a share of the mass
        // stands in: a mass of 2 gives 0.8 about each axis.
        btVector3 inertia(rb.mass_ * kFallbackInertia, rb.mass_ * kFallbackInertia, rb.mass_ * kFallbackInertia);
        if (s.compound->getNumChildShapes() > 0) s.compound->calculateLocalInertia(rb.mass_, inertia);
        body.setMassProps(rb.mass_, inertia);
        // Bullet's ordinary setter does not leave the no-sleep state, so it is forced; otherwise a
        // body that was once kinematic would never sleep again.
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    body.updateInertiaTensor();
    // With this flag Bullet leaves the body's gravity alone when the world's changes, so a body
    // without gravity stays that way.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.use_gravity_ ? engine::ToBt(gravity) : btVector3(0, 0, 0));
    // A frozen axis gets 0 and a free one 1: freezing only y gives (1, 0, 1), which cancels motion
    // along y.
    auto factor = [&](std::uint32_t x, std::uint32_t y, std::uint32_t z) {
        auto free = [&](std::uint32_t flag) { return (rb.constraints_ & flag) ? 0.0f : 1.0f; };
        return btVector3(free(x), free(y), free(z));
    };
    // Bullet's damping runs from 0 to 1, where 1 takes away all motion at each step; a drag of 2.5
    // acts as 1.
    body.setDamping(std::clamp(rb.drag_, 0.0f, 1.0f), std::clamp(rb.angular_drag_, 0.0f, 1.0f));
    body.setLinearFactor(factor(kFreezePositionX, kFreezePositionY, kFreezePositionZ));
    body.setAngularFactor(factor(kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ));
}

void World3D::Release(Rigidbody& rb) {
    RigidbodyState& s = rb.state();
    if (!s.body) return;
    // Pairs are ended first, while the list of children still tells which colliders were in the
    // body.
    for (auto& child : s.children)
        if (child.collider) DropPairsOf(*child.collider);
    // These are raw pointers to the body about to be freed, so none may remain.
    for (auto& ref : colliders_)
        if (Collider* collider = ref.get(); collider && collider->state().in_body == s.body.get())
            collider->state().in_body = nullptr;
    if (s.in_world) RemoveFromWorld(*s.body, true);
    s.in_world = false;
    // The body points to the compound and the compound to the shapes, so they are freed in that
    // order.
    s.body.reset();
    s.compound.reset();
    s.shapes.clear();
    s.children.clear();
    s.has_move_target = false;
}

// Ends the collider's pairs and frees its own object but leaves it on the list. If it was part of
// a body, its shape stays in the compound until the next Reconcile leaves it out.
void World3D::Release(Collider& collider) {
    ColliderState& s = collider.state();
    DropPairsOf(collider);
    if (s.object) RemoveFromWorld(*s.object, false);
    s.object.reset();
    s.shape.reset();
    // No real set of flags equals -1.
    s.built_flags = -1;
    s.in_body = nullptr;
}

// Moves the collider's pairs from the current set to the queue as exits. Since they leave the set,
// the next Step does not report the same end twice.
void World3D::DropPairsOf(Collider& collider) {
    Id id = collider.id();
    for (auto it = current_.begin(); it != current_.end();) {
        if (it->second.a.id() == id || it->second.b.id() == id) {
            pending_.push_back({Event::Exit, it->second});
            it = current_.erase(it);
        } else {
            ++it;
        }
    }
}

void World3D::SyncBody(Rigidbody& rb) {
    btRigidBody& body = EnsureBody(rb);
    RigidbodyState& s = rb.state();
    // An equal version means that the last change was the world's own WriteBack or placement;
    // anything newer was a move from outside and teleports the body.
    if (rb.transform().version() == s.written_version) return;
    body.setWorldTransform(PoseOf(Frame(rb.transform())));
    // Both poses move together, so Bullet does not take the jump for motion and derive a velocity
    // from it.
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.activate(true);
    s.written_version = rb.transform().version();
}

// Sorts a collider into one of three states: off, a child of a body, noted in `wanted` for
// RebuildCompound, or an object of its own. Triggers are always in the last group when on, even
// below a body.
void World3D::ReconcileCollider(Collider& collider, std::map<Rigidbody*, std::vector<RigidbodyState::Child>>& wanted) {
    ColliderState& s = collider.state();
    if (!collider.isActiveAndEnabled()) {
        if (s.object || s.in_body) Release(collider);
        return;
    }
    Transform& t = collider.transform();
    Rigidbody* rb = collider.attachedRigidbody();
    if (rb && !collider.isTrigger) {
        // A collider that stood alone until now gives up its own object, or it would be in the
        // world twice.
        if (s.object) Release(collider);
        EnsureBody(*rb);
        // Relative to the body's unscaled frame: with an unturned body at (5, 0, 0), a collider at
        // (7, 0, 0) gets an offset of (2, 0, 0). Moving the whole body leaves this matrix as it
        // was.
        glm::mat4 local = glm::inverse(Frame(rb->transform())) * t.localToWorld();
        wanted[rb].push_back({collider, local, collider.shape_version_});
        return;
    }
    // Leaving a body ends its pairs here; the shape itself goes when the body's compound is
    // rebuilt.
    if (s.in_body) DropPairsOf(collider);
    s.in_body = nullptr;
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // The trigger keeps its contact points, which CollectPairs needs, but the solver does not act
    // on them. Below a body it follows that body's motion, so it is marked kinematic as well.
    if (collider.isTrigger) flags = btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (collider.isTrigger && rb) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // Not moved and not changed since it was last placed: its shape and place stand as they are.
    if (s.object && s.written_version == t.version() && s.built_shape == collider.shape_version_ &&
        s.built_flags == flags && s.built_layer == collider.object().layer())
        return;
    glm::mat4 world = t.localToWorld();
    glm::vec3 scale = ScaleOf(world);
    // Holds the scale alone, so moving or turning the object places it anew without building
    // another shape.
    glm::mat4 shape_key = glm::scale(glm::mat4(1.0f), scale);
    bool rebuild = !s.object || s.built_shape != collider.shape_version_ || !Near(shape_key, s.built_local) ||
                   s.built_flags != flags || s.built_layer != collider.object().layer();
    if (rebuild) {
        // The world still points to the old object, which is freed when the new one is assigned.
        if (s.object) RemoveFromWorld(*s.object, false);
        s.shape = MakeShape(collider, scale);
        s.object = std::make_unique<btCollisionObject>();
        s.object->setCollisionShape(s.shape.get());
        s.object->setUserIndex(kColliderOwner);
        s.object->setUserPointer(&collider);
        s.object->setCollisionFlags(flags);
        if (flags & btCollisionObject::CF_KINEMATIC_OBJECT) s.object->forceActivationState(DISABLE_DEACTIVATION);
        s.built_shape = collider.shape_version_;
        s.built_local = shape_key;
        s.built_flags = flags;
        // Bullet remembers the filter's answer for overlapping pairs, so a change of layer counts
        // as a reason to rebuild and be asked again.
        s.built_layer = collider.object().layer();
        s.written_version = ~std::uint64_t(0);
    }
    if (s.written_version != t.version() || rebuild) {
        // The centre goes through the full transform, so scale and parents shift it, while the
        // pose takes the rotation alone because the scale is already in the shape.
        glm::mat4 at =
            glm::translate(glm::mat4(1.0f), t.TransformPoint(collider.center_)) * glm::mat4_cast(t.rotation());
        s.object->setWorldTransform(PoseOf(at));
        s.written_version = t.version();
    }
    // Added last, so that Bullet computes the first bounding box from the final pose.
    if (rebuild) AddToWorld(*s.object, false);
}

void World3D::RebuildCompound(Rigidbody& rb, std::vector<RigidbodyState::Child> children) {
    RigidbodyState& s = rb.state();
    // Compares position by position: the same colliders with the same shape versions and offsets
    // leave the compound alone, and with it the body's contacts.
    bool same = children.size() == s.children.size();
    for (std::size_t i = 0; same && i < children.size(); ++i)
        same = children[i].collider == s.children[i].collider && children[i].shape == s.children[i].shape &&
               Near(children[i].local, s.children[i].local);
    if (same) return;
    // Only colliders that leave the body end their pairs; for those that stay, a rebuild by itself
    // queues no exit.
    for (auto& child : s.children)
        if (child.collider &&
            std::none_of(children.begin(), children.end(), [&](auto& c) { return c.collider == child.collider; }))
            DropPairsOf(*child.collider);
    // Bullet caches contacts and algorithms for the old shape; taking the body out clears them
    // before the shape is replaced.
    RemoveFromWorld(*s.body, true);
    auto compound = std::make_unique<btCompoundShape>();
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    for (auto& child : children) {
        glm::vec3 scale = ScaleOf(child.local);
        Collider& collider = *child.collider;
        shapes.push_back(MakeShape(collider, scale));
        // The centre is applied inside the local matrix, so it is scaled too: at scale 2 a centre
        // of (1, 0, 0) lies 2 units away.
        glm::mat4 placed = child.local * glm::translate(glm::mat4(1.0f), collider.center_);
        compound->addChildShape(PoseOf(placed), shapes.back().get());
        collider.state().in_body = s.body.get();
    }
    // The body must point to the new compound before the assignments below free the old one and
    // its shapes.
    s.body->setCollisionShape(compound.get());
    s.compound = std::move(compound);
    s.shapes = std::move(shapes);
    s.children = std::move(children);
    AddToWorld(*s.body, true);
    // The inertia depends on the child shapes, so it is computed again once they are in place.
    Configure(rb);
}

// Brings Bullet up to date with the scene; run before steps, queries and bounds. Bodies come
// before colliders: releasing an inactive body frees its colliders, which then find their new
// place in the same call. Compounds are built last, when the wanted children are complete.
void World3D::Reconcile() {
    std::erase_if(bodies_, [](const Ref<Rigidbody>& ref) { return !ref; });
    std::erase_if(colliders_, [](const Ref<Collider>& ref) { return !ref; });
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* rb = bodies_[i].get();
        if (rb->isActiveAndEnabled())
            SyncBody(*rb);
        else
            Release(*rb);
    }
    std::map<Rigidbody*, std::vector<RigidbodyState::Child>> wanted;
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        if (Collider* collider = colliders_[i].get()) ReconcileCollider(*collider, wanted);
    // A body without colliders gets an empty list from the map here, which removes any shapes left
    // from before.
    for (auto& ref : bodies_)
        if (Rigidbody* rb = ref.get(); rb && rb->state().body) RebuildCompound(*rb, std::move(wanted[rb]));
    // Materials carry no version, so their values are copied each time; that is how a change to a
    // shared one reaches its colliders.
    ApplyMaterials();
}

void World3D::ApplyMaterials() {
    for (auto& ref : colliders_)
        if (Collider* collider = ref.get(); collider && collider->state().object)
            ApplyMaterial(*collider->state().object, collider->sharedMaterial.get());
    for (auto& ref : bodies_) {
        Rigidbody* rb = ref.get();
        if (!rb || !rb->state().body) continue;
        const PhysicsMaterial* material = nullptr;
        for (auto& child : rb->state().children)
            if (!material && child.collider) material = child.collider->sharedMaterial.get();
        ApplyMaterial(*rb->state().body, material);
    }
}

// Prefers the velocity noted before the step, since by the time contacts are collected the solver
// has already stopped or turned the bodies. Without a body it is zero.
glm::vec3 World3D::VelocityOf(const Collider& collider) const {
    Rigidbody* rb = collider.attachedRigidbody();
    if (!rb || !rb->state().body) return glm::vec3(0.0f);
    auto found = before_step_.find(rb);
    return found != before_step_.end() ? found->second : FromBt(rb->state().body->getLinearVelocity());
}

void World3D::Step(float seconds) {
    Reconcile();
    before_step_.clear();
    for (auto& ref : bodies_) {
        RigidbodyState& s = ref->state();
        if (!s.body) continue;
        // Noted before a move target below replaces the velocity for this step.
        before_step_[ref.get()] = FromBt(s.body->getLinearVelocity());
        if (!s.has_move_target) continue;
        if (ref->kinematic_) {
            btTransform target = s.body->getWorldTransform();
            target.setOrigin(engine::ToBt(s.move_target));
            // Only the world pose is set. Bullet derives a kinematic body's velocity from the gap
            // to its interpolation pose, and so pushes what stands in the way.
            s.body->setWorldTransform(target);
            s.has_move_target = false;
            continue;
        }
        s.saved_velocity = FromBt(s.body->getLinearVelocity());
        // A dynamic body gets the speed that covers the distance in one step, so obstacles can
        // still stop it: from x 1 to x 1.5 in 0.02 seconds means 25 units per second.
        s.body->setLinearVelocity(
            engine::ToBt((s.move_target - FromBt(s.body->getWorldTransform().getOrigin())) / seconds));
        s.body->activate(true);
    }
    // With 0 as the limit of substeps Bullet takes a single step of exactly this length instead of
    // dividing time by its own clock.
    world_->stepSimulation(seconds, 0);
    for (auto& ref : bodies_) {
        RigidbodyState& s = ref->state();
        if (!s.body) continue;
        if (s.has_move_target) {
            // The borrowed speed is taken back, so reaching the target does not fling the body
            // onwards.
            s.body->setLinearVelocity(engine::ToBt(s.saved_velocity));
            s.has_move_target = false;
        }
        WriteBack(*ref);
    }
    auto now = CollectPairs();
    std::vector<Pending> enters;
    std::vector<Pending> stays;
    for (auto& [key, pair] : now) {
        if (current_.contains(key)) {
            // A lasting contact reports the velocities after this step, counting a side without a
            // body as still.
            pair.relative = FromBt(pair.b->attachedRigidbody() && pair.b->attachedRigidbody()->state().body
                                       ? pair.b->attachedRigidbody()->state().body->getLinearVelocity()
                                       : btVector3(0, 0, 0)) -
                            FromBt(pair.a->attachedRigidbody() && pair.a->attachedRigidbody()->state().body
                                       ? pair.a->attachedRigidbody()->state().body->getLinearVelocity()
                                       : btVector3(0, 0, 0));
            stays.push_back({Event::Stay, pair});
            continue;
        }
        // Velocity of b minus that of a: if a falls at -5 onto a resting b, a sees b coming at +5.
        pair.relative = VelocityOf(*pair.b) - VelocityOf(*pair.a);
        enters.push_back({Event::Enter, pair});
    }
    for (auto& [key, pair] : current_)
        if (!now.contains(key)) pending_.push_back({Event::Exit, pair});
    // Stays go to the front and then enters before them, so handlers hear enters, stays and
    // finally exits, including exits that were queued before this step.
    pending_.insert(pending_.begin(), stays.begin(), stays.end());
    pending_.insert(pending_.begin(), enters.begin(), enters.end());
    // Replaced before Dispatch, so handlers that ask for touching counts or switch colliders off
    // work on this step's pairs.
    current_ = std::move(now);
    Dispatch();
}

void World3D::WriteBack(Rigidbody& rb) {
    RigidbodyState& s = rb.state();
    // A sleeping body stands still, and leaving its transform untouched keeps the version from
    // rising for nothing.
    if (rb.kinematic_ || !s.body->isActive()) return;
    const btTransform& pose = s.body->getWorldTransform();
    Transform& t = rb.transform();
    btQuaternion q = pose.getRotation();
    t.SetPosition(FromBt(pose.getOrigin()));
    // glm's constructor takes w first.
    t.SetRotation(glm::quat(q.w(), q.x(), q.y(), q.z()));
    // Records the world's own write; without it SyncBody would take the new version for a move by
    // hand and teleport and wake the body.
    s.written_version = t.version();
}

int World3D::TouchingCount(const Collider& collider) const {
    Id id = collider.id();
    return int(std::count_if(current_.begin(), current_.end(),
                             [id](auto& entry) { return entry.second.a.id() == id || entry.second.b.id() == id; }));
}

// Builds the Bullet shape with the scale worked into its measures, since a pose cannot carry it.
std::unique_ptr<btCollisionShape> World3D::MakeShape(const Collider& collider, glm::vec3 scale) {
    Collider::Shape shape = collider.MakeShape();
    switch (shape.kind) {
        case Collider::Kind::Box: {
            // Bullet takes half sizes: a size of 2 at scale 3 gives 3, and a flat side is raised
            // to the minimum.
            glm::vec3 half = glm::max(glm::abs(shape.size * scale) * 0.5f, glm::vec3(kMinExtent));
            return std::make_unique<btBoxShape>(engine::ToBt(half));
        }
        case Collider::Kind::Sphere:
            // A sphere stays round, so the largest scale counts: radius 0.5 at scale (1, 2, 3)
            // becomes 1.5.
            return std::make_unique<btSphereShape>(
                std::max(shape.radius * glm::max(scale.x, glm::max(scale.y, scale.z)), kMinExtent));
        case Collider::Kind::Capsule:
            break;
    }
    int axis = shape.axis;
    // The radius follows the larger scale of the two axes across the capsule; the scale along it
    // affects the height alone.
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
    float radius = std::max(shape.radius * across, kMinExtent);
    // Bullet's height leaves out the rounded ends: radius 0.5 and height 2 at scale 1 leave a
    // straight part of 1. A height below twice the radius gives 0, which is a sphere.
    float straight = std::max(shape.height * scale[axis] - 2 * radius, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
    return std::make_unique<btCapsuleShape>(radius, straight);
}

}  // namespace engine
