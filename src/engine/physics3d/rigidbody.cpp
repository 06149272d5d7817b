/*
 * Keeps a body's settings in the component and carries them over to a Bullet body that the world
 * creates when it is first needed. Setters store the value and call Configure, which does nothing
 * while there is no Bullet body, so the value waits until one is made. Calls that set velocity,
 * push or wake create the body through EnsureBody, while reads answer zero or false without one.
 * MovePosition leaves a target for the next step instead of moving anything itself.
 */
#include "engine/physics3d/rigidbody.hpp"

#include "engine/core/object.hpp"
#include "engine/physics3d/world3d.hpp"

namespace engine {

Rigidbody::Rigidbody() : state_(std::make_unique<RigidbodyState>()) {}

// The copy takes the settings but not the motion: it has no Bullet body yet, so velocity and a
// pending move target stay behind.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      state_(std::make_unique<RigidbodyState>()),
      kinematic_(other.kinematic_),
      use_gravity_(other.use_gravity_),
      mass_(other.mass_),
      constraints_(other.constraints_),
      drag_(other.drag_),
      angular_drag_(other.angular_drag_) {}

Rigidbody::~Rigidbody() {
    if (Engine::Exists())
        if (auto* world = Engine::Current().Find<World3D>()) world->Unregister(*this);
}

void Rigidbody::OnEnable() {
    World3D& world = World3D::Get();
    world.EnsureBody(*this);
    // Colliders that stood alone or belonged to a body further up now find this one as their
    // nearest and move into it.
    world.Reconcile();
}

void Rigidbody::OnDisable() {
    World3D& world = World3D::Get();
    world.Release(*this);
    // Released colliders have no shape in the world until they are placed again; reconciling now
    // hands them to the next active body above or lets them stand alone.
    world.Reconcile();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    if (!state_->body) return;
    // Bullet works out a kinematic body's velocity from how it was moved, so it is read while the
    // body is still in its old mode.
    btVector3 velocity = state_->body->getLinearVelocity();
    World3D::Get().Configure(*this);
    // A body let go keeps moving as it was moved.
    if (!kinematic) state_->body->setLinearVelocity(velocity);
    if (kinematic) state_->body->setLinearVelocity(btVector3(0, 0, 0));
}

void Rigidbody::SetUseGravity(bool use) {
    use_gravity_ = use;
    World3D::Get().Configure(*this);
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    World3D::Get().Configure(*this);
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    World3D::Get().Configure(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
    angular_drag_ = drag;
    World3D::Get().Configure(*this);
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
    constraints_ = constraints;
    World3D::Get().Configure(*this);
}

glm::vec3 Rigidbody::velocity() const {
    return state_->body ? FromBt(state_->body->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    btRigidBody& body = World3D::Get().EnsureBody(*this);
    body.setLinearVelocity(ToBt(velocity));
    // Bullet does not move sleeping bodies, so the new velocity would have no effect without
    // waking it.
    body.activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return state_->body ? FromBt(state_->body->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) {
    btRigidBody& body = World3D::Get().EnsureBody(*this);
    body.setAngularVelocity(ToBt(velocity));
    body.activate(true);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    btRigidBody& body = World3D::Get().EnsureBody(*this);
    if (kinematic_) return;
    body.activate(true);
    // The linear factor is 0 on frozen axes. The modes that set the velocity directly do not pass
    // through Bullet's own use of the factor, so the push is masked here.
    btVector3 f = ToBt(force) * body.getLinearFactor();
    // With a mass of 2 and a push of 3, Acceleration applies a force of 6, Impulse adds 1.5 to the
    // velocity and VelocityChange adds 3.
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            body.applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            body.setLinearVelocity(body.getLinearVelocity() + f / mass_);
            break;
        case ForceMode::VelocityChange:
            body.setLinearVelocity(body.getLinearVelocity() + f);
            break;
    }
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    btRigidBody& body = World3D::Get().EnsureBody(*this);
    if (kinematic_) return;
    body.activate(true);
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange)
        body.applyTorqueImpulse(ToBt(torque));
    else
        body.applyTorque(ToBt(torque));
}

void Rigidbody::MovePosition(glm::vec3 position) {
    World3D::Get().EnsureBody(*this);
    // The target is kept until the next Step, which uses it once; a second call before then
    // replaces the first.
    state_->has_move_target = true;
    state_->move_target = position;
}

bool Rigidbody::IsSleeping() const {
    return state_->body && state_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    // Configure keeps kinematic bodies from ever sleeping, so they are left alone.
    if (!state_->body || kinematic_) return;
    // Both velocities are cleared so that the body does not resume its old motion when something
    // wakes it.
    state_->body->setLinearVelocity(btVector3(0, 0, 0));
    state_->body->setAngularVelocity(btVector3(0, 0, 0));
    state_->body->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    btRigidBody& body = World3D::Get().EnsureBody(*this);
    // A kinematic body must keep its no-sleep state, which a forced ACTIVE_TAG would overwrite.
    if (!kinematic_) body.forceActivationState(ACTIVE_TAG);
    body.activate(true);
}

}  // namespace engine
