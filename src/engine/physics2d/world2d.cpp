/*
 * Steps Box2D and keeps it matched with the components on both sides of the step. Reconcile pushes
 * transforms, shapes, layers and masses into Box2D; Step then records velocities, applies move
 * targets, advances the world, writes poses back and compares the touching pairs with `current_`.
 * Differences become events in `pending_`, which Dispatch handles last, together with exits that
 * Release queued in between. Version numbers in the component states tell a transform moved by
 * hand from one written by WriteBack. Bodies and fixtures must go through Release, or the states
 * keep dangling pointers.
 */
#include "engine/physics2d/world2d.hpp"

#include "engine/core/object.hpp"
#include "engine/core/time.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr glm::vec2 kDefaultGravity{0.0f, -9.81f};
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Absorbs rounding in the matrix product of ReconcileCollider, which could otherwise rebuild
// fixtures that did not move.
constexpr float kMatrixTolerance = 1e-4f;
constexpr float kAngleTolerance = 1e-6f;
// After the other late-update hooks, so that what they switch off is seen too.
constexpr int kLateOrder = 100;

// A body's frame: the object's world position and its turn about z, without scale.
glm::mat4 BodyFrame(const Transform& t, glm::vec2& position, float& angle) {
    glm::vec3 world = t.position();
    // The angle is read off the rotated x axis: a quarter turn moves it to (0, 1), and atan2(1, 0)
    // is pi / 2.
    glm::vec3 x_axis = t.rotation() * glm::vec3(1, 0, 0);
    position = glm::vec2(world);
    angle = std::atan2(x_axis.y, x_axis.x);
    glm::mat4 frame = glm::translate(glm::mat4(1.0f), glm::vec3(position, world.z));
    return glm::rotate(frame, angle, glm::vec3(0, 0, 1));
}

bool Near(const glm::mat4& a, const glm::mat4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (std::abs(a[c][r] - b[c][r]) > kMatrixTolerance) return false;
    return true;
}

// Searches from the collider's own object upwards and takes the nearest active body; disabled ones
// are passed over. On null the collider gets a static body of its own.
Rigidbody2D* AttachedBody(const Collider2D& collider) {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (Rigidbody2D* body : t->object().GetComponents<Rigidbody2D>())
            if (body->isActiveAndEnabled()) return body;
    return nullptr;
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            break;
    }
    return b2_staticBody;
}
}  // namespace

// The generation fills the upper 32 bits, so an index reused under a new generation gives a
// different key: generation 1 with index 5 is 4294967301. The smaller number goes first, which
// makes (a, b) and (b, a) equal.
std::pair<std::uint64_t, std::uint64_t> PairKey(Id a, Id b) {
    std::uint64_t x = (std::uint64_t(a.generation) << 32) | a.index;
    std::uint64_t y = (std::uint64_t(b.generation) << 32) | b.index;
    return x < y ? std::pair{x, y} : std::pair{y, x};
}

// The fixture must carry its collider's address as user data; it is cast back without a check.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Takes the place of Box2D's default filter, so the category and mask bits of fixtures play no
// part.
bool World2D::Filterer::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return world->Filter(*ColliderOf(a), *ColliderOf(b));
}

World2D::World2D(Engine& engine) : engine_(engine), world_(ToB2(kDefaultGravity)) {
    std::fill(std::begin(layer_matrix), std::end(layer_matrix), Physics2D::kAllLayers);
    filter_.world = this;
    world_.SetContactFilter(&filter_);
    world_.SetContactListener(&one_way_);
    hook_ = engine_.AddHook(Phase::Physics, [this] { Step(Time::fixedDelta()); });
    late_hook_ = engine_.AddHook(
        Phase::LateUpdate, [this] { EndPairsOfInactive(); }, kLateOrder);
}

World2D::~World2D() {
    engine_.RemoveHook(hook_);
    engine_.RemoveHook(late_hook_);
}

void World2D::Register(Collider2D& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), Ref<Collider2D>(collider)) == colliders_.end())
        colliders_.emplace_back(collider);
    ReconcileCollider(collider);
}

void World2D::Unregister(Collider2D& collider) {
    Release(collider);
    std::erase(colliders_, Ref<Collider2D>(collider));
}

void World2D::Register(Rigidbody2D& body) {
    if (std::find(bodies_.begin(), bodies_.end(), Ref<Rigidbody2D>(body)) == bodies_.end()) bodies_.emplace_back(body);
}

void World2D::Unregister(Rigidbody2D& body) {
    Release(body);
    std::erase(bodies_, Ref<Rigidbody2D>(body));
}

bool World2D::Filter(const Collider2D& a, const Collider2D& b) const {
    int la = a.object().layer();
    int lb = b.object().layer();
    if (!((layer_matrix[la] >> lb) & 1u)) return false;
    return !ignored.contains(PairKey(a.id(), b.id()));
}

void World2D::RefilterAll() {
    for (auto& ref : colliders_)
        if (Collider2D* collider = ref.get(); collider && collider->state().fixture)
            collider->state().fixture->Refilter();
}

b2Body& World2D::EnsureBody(Rigidbody2D& rb) {
    Register(rb);
    Rigidbody2DState& s = rb.state();
    if (s.body) return *s.body;
    glm::vec2 position;
    float angle = 0;
    BodyFrame(rb.transform(), position, angle);
    b2BodyDef def;
    def.type = ToB2(rb.type_);
    def.position = engine::ToB2(position);
    def.angle = angle;
    def.gravityScale = rb.gravity_scale_;
    def.fixedRotation = rb.freeze_rotation_;
    def.enabled = rb.simulated_ && rb.isActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    s.body = world_.CreateBody(&def);
    // The body was just made from this transform, so the next SyncBody must not take it for a move
    // by hand.
    s.written_version = rb.transform().version();
    s.mass_dirty = true;
    return *s.body;
}

void World2D::Release(Rigidbody2D& rb) {
    Rigidbody2DState& s = rb.state();
    if (!s.body) return;
    // DestroyBody frees the fixtures along with the body, so the colliders built on it let go
    // first; their pointers would dangle otherwise.
    for (auto& ref : colliders_)
        if (Collider2D* collider = ref.get(); collider && collider->state().built_on == s.body) Release(*collider);
    world_.DestroyBody(s.body);
    s.body = nullptr;
    s.has_move_target = false;
}

void World2D::Release(Collider2D& collider) {
    Collider2DState& s = collider.state();
    DropPairsOf(collider);
    // On a shared body only this fixture goes, and the body's mass has to be worked out again. A
    // collider's own body takes its fixture with it below.
    if (s.fixture && s.built_on && s.built_on != s.own_body) {
        s.built_on->DestroyFixture(s.fixture);
        if (auto* rb = reinterpret_cast<Rigidbody2D*>(s.built_on->GetUserData().pointer)) rb->state().mass_dirty = true;
    }
    if (s.own_body) world_.DestroyBody(s.own_body);
    s.own_body = nullptr;
    s.fixture = nullptr;
    s.built_on = nullptr;
}

void World2D::DropPairsOf(Collider2D& collider) {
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

// Order matters: dead handles go first because the body loop dereferences without a check, bodies
// are placed before the colliders that are measured against them, and masses come last, when the
// fixtures are in place.
void World2D::Reconcile() {
    std::erase_if(bodies_, [](const Ref<Rigidbody2D>& ref) { return !ref; });
    std::erase_if(colliders_, [](const Ref<Collider2D>& ref) { return !ref; });
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D* rb = bodies_[i].get();
        if (!rb->isActiveAndEnabled()) {
            Release(*rb);
            continue;
        }
        SyncBody(*rb);
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        if (Collider2D* collider = colliders_[i].get()) ReconcileCollider(*collider);
    for (auto& ref : bodies_)
        if (Rigidbody2D* rb = ref.get(); rb && rb->state().body && rb->state().mass_dirty) ApplyMass(*rb);
}

void World2D::SyncBody(Rigidbody2D& rb) {
    b2Body& body = EnsureBody(rb);
    Rigidbody2DState& s = rb.state();
    body.SetEnabled(rb.simulated_);
    // WriteBack stores the version it leaves behind, so a different one means the transform was
    // changed elsewhere. The body then jumps there and keeps its velocity.
    if (rb.transform().version() == s.written_version) return;
    glm::vec2 position;
    float angle = 0;
    BodyFrame(rb.transform(), position, angle);
    body.SetTransform(engine::ToB2(position), angle);
    body.SetAwake(true);
    s.written_version = rb.transform().version();
}

void World2D::ReconcileCollider(Collider2D& collider) {
    Collider2DState& s = collider.state();
    if (!collider.isActiveAndEnabled()) {
        if (s.fixture) Release(collider);
        return;
    }
    Transform& t = collider.transform();
    glm::vec2 position;
    float angle = 0;
    b2Body* body = nullptr;
    glm::mat4 local;
    if (Rigidbody2D* rb = AttachedBody(collider)) {
        if (s.own_body) Release(collider);
        body = &EnsureBody(*rb);
        // Scale, tilt and offset that the body's frame leaves out end up here: a collider at x 5
        // under an unturned body at x 2 gets an offset of 3.
        local = glm::inverse(BodyFrame(rb->transform(), position, angle)) * t.localToWorld();
    } else {
        if (s.built_on && s.built_on != s.own_body) Release(collider);
        glm::mat4 frame = BodyFrame(t, position, angle);
        if (!s.own_body) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = engine::ToB2(position);
            def.angle = angle;
            s.own_body = world_.CreateBody(&def);
            s.written_version = t.version();
        } else if (s.written_version != t.version()) {
            // A move or a turn about z shifts the body while `local` stays the same, so the
            // fixture need not be rebuilt.
            s.own_body->SetTransform(engine::ToB2(position), angle);
            s.written_version = t.version();
        }
        body = s.own_body;
        local = glm::inverse(frame) * t.localToWorld();
    }
    bool rebuild = !s.fixture || s.built_on != body || !Near(local, s.built_local) ||
                   s.built_shape != collider.shape_version_ || s.built_trigger != collider.isTrigger;
    if (rebuild) BuildFixture(collider, *body, local);
    // The collider's material wins, then the body's, then the defaults. It is set on each pass so
    // that edits to a shared material arrive, though Box2D keeps the old friction in contacts that
    // already exist.
    PhysicsMaterial2D material;
    if (collider.sharedMaterial)
        material = *collider.sharedMaterial;
    else if (Rigidbody2D* rb = AttachedBody(collider); rb && rb->sharedMaterial)
        material = *rb->sharedMaterial;
    s.fixture->SetFriction(material.friction);
    s.fixture->SetRestitution(material.bounciness);
    if (s.built_layer != collider.object().layer()) {
        s.built_layer = collider.object().layer();
        s.fixture->Refilter();
    }
}

void World2D::Step(float seconds) {
    Reconcile();
    before_step_.clear();
    // Taken before the step, since collisions change the velocities, and before the move targets,
    // so that a sweep does not count as speed of impact.
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext())
        before_step_[body] = FromB2(body->GetLinearVelocity());
    for (auto& ref : bodies_) {
        Rigidbody2DState& s = ref->state();
        if (!s.body || !s.has_move_target) continue;
        glm::vec2 move = s.move_target - FromB2(s.body->GetPosition());
        // Box2D moves a body at most this far in one step; a longer move is a jump.
        if (glm::length(move) >= b2_maxTranslation) {
            s.body->SetTransform(engine::ToB2(s.move_target), s.body->GetAngle());
            s.has_move_target = false;
            continue;
        }
        s.saved_velocity = FromB2(s.body->GetLinearVelocity());
        // The velocity that covers the way in one step: 0.1 units in 0.02 seconds is 5 units per
        // second. `has_move_target` stays set so that the old velocity is put back afterwards.
        s.body->SetLinearVelocity(engine::ToB2((s.move_target - FromB2(s.body->GetPosition())) / seconds));
        s.body->SetAwake(true);
    }
    world_.Step(seconds, kVelocityIterations, kPositionIterations);
    for (auto& ref : bodies_) {
        Rigidbody2DState& s = ref->state();
        if (!s.body) continue;
        if (s.has_move_target) {
            s.body->SetLinearVelocity(engine::ToB2(s.saved_velocity));
            s.has_move_target = false;
        }
        WriteBack(*ref);
    }
    auto now = CollectPairs();
    std::vector<Pending> enters;
    std::vector<Pending> stays;
    for (auto& [key, pair] : now) {
        const b2Body* ba = pair.a->state().fixture->GetBody();
        const b2Body* bb = pair.b->state().fixture->GetBody();
        if (current_.contains(key)) {
            pair.relative = FromB2(bb->GetLinearVelocity()) - FromB2(ba->GetLinearVelocity());
            stays.push_back({Event::Stay, pair});
            continue;
        }
        auto before = [this](const b2Body* body) {
            auto found = before_step_.find(body);
            return found == before_step_.end() ? FromB2(body->GetLinearVelocity()) : found->second;
        };
        // A new touch reports the speed before the impact; by now the solver has already changed
        // the velocities.
        pair.relative = before(bb) - before(ba);
        enters.push_back({Event::Enter, pair});
    }
    for (auto& [key, pair] : current_)
        if (!now.contains(key)) pending_.push_back({Event::Exit, pair});
    // Both inserts go to the front, so the later one ends up first: enters, then stays, then what
    // was queued before, then the exits found here.
    pending_.insert(pending_.begin(), stays.begin(), stays.end());
    pending_.insert(pending_.begin(), enters.begin(), enters.end());
    // Replaced before Dispatch, so Touching and TouchingCount answer for this step while events
    // are handled.
    current_ = std::move(now);
    Dispatch();
}

void World2D::WriteBack(Rigidbody2D& rb) {
    Rigidbody2DState& s = rb.state();
    if (s.body->GetType() == b2_staticBody || !s.body->IsEnabled()) return;
    Transform& t = rb.transform();
    glm::vec2 position;
    float angle = 0;
    BodyFrame(t, position, angle);
    glm::vec2 now = FromB2(s.body->GetPosition());
    float turn = s.body->GetAngle();
    // An unchanged position is not written, which leaves the transform's version alone; z stays
    // the object's own.
    if (now != position) t.SetPosition(glm::vec3(now, t.position().z));
    // The remainder drops whole turns, so a body at 2.5 pi matches a transform at 0.5 pi within
    // the tolerance.
    if (std::abs(std::remainder(turn - angle, 2.0f * glm::pi<float>())) > kAngleTolerance)
        t.SetRotation(glm::angleAxis(turn, glm::vec3(0, 0, 1)));
    s.written_version = t.version();
}

void World2D::ApplyMass(Rigidbody2D& rb) {
    Rigidbody2DState& s = rb.state();
    s.mass_dirty = false;
    if (s.body->GetType() != b2_dynamicBody) return;
    s.body->ResetMassData();
    b2MassData data;
    s.body->GetMassData(&data);
    // Fixtures that add up to mass 4 and inertia 2 become, for a `mass_` of 1, mass 1 and inertia
    // 0.5. When the fixtures give no mass, the inertia is set to the number in `mass_`.
    float scale = data.mass > 0 ? rb.mass_ / data.mass : 0.0f;
    data.I = scale > 0 ? data.I * scale : rb.mass_;
    data.mass = rb.mass_;
    s.body->SetMassData(&data);
}

// Counts pairs as of the last step, less those that Release has dropped since.
int World2D::TouchingCount(const Collider2D& collider) const {
    Id id = collider.id();
    return int(std::count_if(current_.begin(), current_.end(),
                             [id](auto& entry) { return entry.second.a.id() == id || entry.second.b.id() == id; }));
}

bool World2D::Touching(const Collider2D& a, const Collider2D& b) const {
    return current_.contains(PairKey(a.id(), b.id()));
}

}  // namespace engine
