// A 2D body on the x/y plane: the colliders on its object and below it move with it. The physics world writes the
// body's position and turn back into the object's transform after each fixed step; moving the transform by hand
// teleports the body.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

struct PhysicsMaterial2D;
struct Rigidbody2DState;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    // Switching keeps position and velocity; a body made static stops.
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void SetKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    float gravityScale() const { return gravity_scale_; }
    void SetGravityScale(float scale);
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool freezeRotation() const { return freeze_rotation_; }
    void SetFreezeRotation(bool freeze);
    // A body that is not simulated takes no part in the world: no contacts, no queries.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    // Used by the body's colliders that have no material of their own.
    std::shared_ptr<PhysicsMaterial2D> sharedMaterial;

    glm::vec2 position() const;
    float rotation() const;
    glm::vec2 velocity() const;
    void SetVelocity(glm::vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degrees_per_second);

    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to the point during the next step, sweeping through what lies between.
    void MovePosition(glm::vec2 position);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    Rigidbody2DState& state() const { return *state_; }

private:
    friend class World2D;
    std::unique_ptr<Rigidbody2DState> state_;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float gravity_scale_ = 1.0f;
    float mass_ = 1.0f;
    bool freeze_rotation_ = false;
    bool simulated_ = true;
};

}  // namespace engine
