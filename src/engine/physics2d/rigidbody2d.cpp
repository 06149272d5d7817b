/*
 * Keeps the settings of a 2D body in plain fields and passes them on to a Box2D body that may not
 * exist yet. Setters of settings store the value and then update the Box2D body if there is one;
 * EnsureBody reads the stored values when it creates one. Velocities, forces and WakeUp create the
 * body when needed, while getters fall back to the transform or zero. Mass changes are marked in
 * `mass_dirty` and reach Box2D at the next Reconcile.
 */
#include "engine/physics2d/rigidbody2d.hpp"

#include "engine/core/object.hpp"
#include "engine/physics2d/world2d.hpp"

namespace engine {

Rigidbody2D::Rigidbody2D() : state_(std::make_unique<Rigidbody2DState>()) {}

// The copy gets a state of its own, without a Box2D body; sharing the source's would tie two
// objects to one body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      sharedMaterial(other.sharedMaterial),
      state_(std::make_unique<Rigidbody2DState>()),
      type_(other.type_),
      gravity_scale_(other.gravity_scale_),
      mass_(other.mass_),
      freeze_rotation_(other.freeze_rotation_),
      simulated_(other.simulated_) {}

Rigidbody2D::~Rigidbody2D() {
    // The component may be destroyed when the engine or its 2D world no longer exists; otherwise
    // its body has to leave the world.
    if (Engine::Exists())
        if (auto* world = Engine::Current().Find<World2D>()) world->Unregister(*this);
}

void Rigidbody2D::OnEnable() {
    World2D& world = World2D::Get();
    world.EnsureBody(*this);
    world.Reconcile();
}

// Release also removes the fixtures built on this body, so Reconcile has to follow to build them
// anew for colliders that are still active.
void Rigidbody2D::OnDisable() {
    World2D& world = World2D::Get();
    world.Release(*this);
    world.Reconcile();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (!state_->body) return;
    b2Vec2 velocity = state_->body->GetLinearVelocity();
    float spin = state_->body->GetAngularVelocity();
    state_->body->SetType(static_cast<b2BodyType>(type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                                                  : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                                       : b2_staticBody));
    if (type != RigidbodyType2D::Static) {
        state_->body->SetLinearVelocity(velocity);
        state_->body->SetAngularVelocity(spin);
    }
    // SetType recomputes the mass from the fixtures, so `mass_` has to be applied again.
    state_->mass_dirty = true;
    World2D::Get().Reconcile();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravity_scale_ = scale;
    if (state_->body) state_->body->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = mass;
    state_->mass_dirty = true;
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freeze_rotation_ = freeze;
    if (state_->body) state_->body->SetFixedRotation(freeze);
    // SetFixedRotation resets the mass data as well.
    state_->mass_dirty = true;
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (state_->body) state_->body->SetEnabled(simulated);
}

glm::vec2 Rigidbody2D::position() const {
    return state_->body ? FromB2(state_->body->GetPosition()) : glm::vec2(transform().position());
}

// Box2D does not wrap angles, so a body that has spun can report more than 360 degrees.
float Rigidbody2D::rotation() const {
    return state_->body ? glm::degrees(state_->body->GetAngle()) : transform().eulerAngles().z;
}

glm::vec2 Rigidbody2D::velocity() const {
    return state_->body ? FromB2(state_->body->GetLinearVelocity()) : glm::vec2(0.0f);
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    b2Body& body = World2D::Get().EnsureBody(*this);
    body.SetLinearVelocity(ToB2(velocity));
    if (glm::length(velocity) > 0) body.SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
    return state_->body ? glm::degrees(state_->body->GetAngularVelocity()) : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degrees_per_second) {
    b2Body& body = World2D::Get().EnsureBody(*this);
    body.SetAngularVelocity(glm::radians(degrees_per_second));
    if (degrees_per_second != 0) body.SetAwake(true);
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    b2Body& body = World2D::Get().EnsureBody(*this);
    // An impulse is divided by the mass at once, so a pending change has to go in first: an
    // impulse of 10 gives a mass of 2 a speed gain of 5.
    if (state_->mass_dirty) World2D::Get().Reconcile();
    if (mode == ForceMode2D::Impulse)
        body.ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body.ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body& body = World2D::Get().EnsureBody(*this);
    if (mode == ForceMode2D::Impulse)
        body.ApplyAngularImpulse(torque, true);
    else
        body.ApplyTorque(torque, true);
}

// Notes the target, replacing an earlier one; Step turns it into a velocity.
void Rigidbody2D::MovePosition(glm::vec2 position) {
    World2D::Get().EnsureBody(*this);
    state_->has_move_target = true;
    state_->move_target = position;
}

bool Rigidbody2D::IsSleeping() const {
    return state_->body && !state_->body->IsAwake();
}

void Rigidbody2D::Sleep() {
    if (state_->body) state_->body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    World2D::Get().EnsureBody(*this).SetAwake(true);
}

}  // namespace engine
