// 3D colliders: boxes, spheres and capsules. A collider joins the nearest rigid body on its object or a parent;
// without one it stands still where its object is. Shapes follow the object's scale and its parents' transforms.
#pragma once

#include "engine/core/component.hpp"
#include "engine/render/drawing.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

class Rigidbody;
struct ColliderState;

// Shared surface values: several colliders may point to one material, and a change reaches all of them at the next
// physics step. Touching surfaces use the geometric mean of their frictions and the larger bounciness.
struct PhysicsMaterial {
    float friction = 0.6f;
    // 0 stops dead, 1 bounces back as fast as it came.
    float bounciness = 0.0f;
};

class Collider : public Component {
public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    // A trigger reports overlaps and pushes nothing.
    bool isTrigger = false;
    // Pointer picking: a press goes to the collider of the highest priority under it before nearer ones, so a wide
    // touch area around something that asks to be taken wins over what stands in front of it.
    int pickPriority = 0;
    // The default material when null. A body takes the material of its first collider that has one.
    std::shared_ptr<PhysicsMaterial> sharedMaterial;
    // The shape's centre within the object, in the object's own units.
    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);

    Rigidbody* attachedRigidbody() const;
    // World bounds of the shape as the object stands now; empty (at the object's position) while the collider is off.
    Bounds bounds() const;
    // Colliders that touched or overlapped this one at the last physics step.
    int touchingCount() const;

    void OnEnable() override;
    void OnDisable() override;

    ColliderState& state() const { return *state_; }

protected:
    enum class Kind { Box, Sphere, Capsule };
    struct Shape {
        Kind kind = Kind::Box;
        glm::vec3 size{1.0f};
        float radius = 0.5f;
        float height = 2.0f;
        int axis = 1;
    };
    virtual Shape MakeShape() const = 0;
    void ShapeChanged() { ++shape_version_; }

private:
    friend class World3D;
    std::unique_ptr<ColliderState> state_;
    glm::vec3 center_{0.0f};
    unsigned shape_version_ = 0;
};

class BoxCollider : public Collider {
public:
    glm::vec3 size() const { return size_; }
    void SetSize(glm::vec3 size);

protected:
    Shape MakeShape() const override { return {Kind::Box, size_}; }

private:
    glm::vec3 size_{1.0f};
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    Shape MakeShape() const override { return {.kind = Kind::Sphere, .radius = radius_}; }

private:
    float radius_ = 0.5f;
};

// Upright along y unless told otherwise; `height` counts the rounded ends.
class CapsuleCollider : public Collider {
public:
    enum class Direction { X = 0, Y = 1, Z = 2 };
    float radius() const { return radius_; }
    float height() const { return height_; }
    Direction direction() const { return direction_; }
    void Set(float radius, float height, Direction direction = Direction::Y);

protected:
    Shape MakeShape() const override {
        return {.kind = Kind::Capsule, .radius = radius_, .height = height_, .axis = int(direction_)};
    }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Direction direction_ = Direction::Y;
};

struct ContactPoint {
    glm::vec3 point{0.0f};
    // Points away from the other collider, towards the one that receives the collision.
    glm::vec3 normal{0.0f};
    float separation = 0;
};

// What a collision handler receives: `collider` is the other one, `thisCollider` the receiver's own.
struct Collision {
    Ref<Collider> collider;
    Ref<Collider> thisCollider;
    Ref<Rigidbody> rigidbody;
    // The other body's velocity relative to the receiver's, as it was just before they met (for an enter).
    glm::vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;

    int contactCount() const { return int(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(std::size_t(index)); }
    Object* object() const;
};

// Components of a collider's object (and of its body's object) receive these after each physics step. A pair is
// reported when at least one side has a rigid body. Handlers may create, disable and destroy objects freely.
struct CollisionHandler {
    virtual ~CollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
};

struct TriggerHandler {
    virtual ~TriggerHandler() = default;
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
};

}  // namespace engine
