// A 3D body: the colliders on its object and below it move with it. The world writes the body's pose back into the
// object's transform after each fixed step; moving the transform by hand teleports the body.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

namespace engine {

struct RigidbodyState;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes along which a body may not move or about which it may not turn.
enum RigidbodyConstraints : std::uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // A kinematic body is moved only by its transform and MovePosition, and pushes dynamic bodies aside.
    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return use_gravity_; }
    void SetUseGravity(bool use);
    float mass() const { return mass_; }
    void SetMass(float mass);
    std::uint32_t constraints() const { return constraints_; }
    void SetConstraints(std::uint32_t constraints);
    // How quickly the body's movement and turning die away by themselves, as a share per second (0 keeps them).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angular_drag_; }
    void SetAngularDrag(float drag);

    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 velocity);
    // Radians per second about each axis.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(glm::vec3 velocity);

    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    void MovePosition(glm::vec3 position);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    RigidbodyState& state() const { return *state_; }

private:
    friend class World3D;
    std::unique_ptr<RigidbodyState> state_;
    bool kinematic_ = false;
    bool use_gravity_ = true;
    float mass_ = 1.0f;
    std::uint32_t constraints_ = kFreezeNone;
    float drag_ = 0.0f;
    float angular_drag_ = 0.0f;
};

}  // namespace engine
