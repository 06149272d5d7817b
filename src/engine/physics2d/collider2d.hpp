// 2D colliders on the x/y plane: boxes, circles, polygons and edge chains. A collider joins the nearest 2D rigid body
// on its object or a parent; without one it stands still where its object is. Shapes follow the object's scale and
// its parents' transforms, and are rebuilt when those change.
#pragma once

#include "engine/core/component.hpp"
#include "engine/render/drawing.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

class Rigidbody2D;
struct Collider2DState;

// Shared surface values: several colliders and bodies may point to one material, and a change reaches all of them at
// the next physics step. Touching surfaces use the geometric mean of their frictions and the larger bounciness.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

class Collider2D : public Component {
public:
    Collider2D();
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    // A trigger reports overlaps and pushes nothing.
    bool isTrigger = false;
    // Solid from above only, like a ledge: a body whose bottom is below this collider's top passes through it. The
    // touch is still reported (enter, stay, exit), so a handler can tell that something went through.
    bool oneWay = false;
    // Moves the shape within the object, in the object's own units.
    glm::vec2 offset{0.0f};
    // Falls back to the body's material, then to the default one.
    std::shared_ptr<PhysicsMaterial2D> sharedMaterial;

    // The body this collider is part of, if any.
    Rigidbody2D* attachedRigidbody() const;
    // World bounds of the shape as the object stands now; empty (at the object's position) while the collider is off.
    Bounds bounds() const;
    // Colliders that touched or overlapped this one at the last physics step.
    int touchingCount() const;
    bool IsTouching(const Collider2D& other) const;
    bool OverlapPoint(glm::vec2 point) const;

    void OnEnable() override;
    void OnDisable() override;

    // Internal: built by the physics world.
    Collider2DState& state() const { return *state_; }

protected:
    // The outline in the object's local units, before `offset`; a circle returns its centre and sets `radius`.
    struct Outline {
        enum class Kind { Circle, Polygon, Chain, Loop } kind = Kind::Polygon;
        std::vector<glm::vec2> points;
        float radius = 0;
    };
    virtual Outline MakeOutline() const = 0;
    // Call after changing a shape's size so that the world rebuilds it.
    void ShapeChanged();

private:
    friend class World2D;
    std::unique_ptr<Collider2DState> state_;
    unsigned shape_version_ = 0;
};

class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size() const { return size_; }
    void SetSize(glm::vec2 size);

protected:
    Outline MakeOutline() const override;

private:
    glm::vec2 size_{1.0f};
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    Outline MakeOutline() const override;

private:
    float radius_ = 0.5f;
};

// A convex outline of 3 to 8 points; other outlines are replaced by their bounding box.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& points() const { return points_; }
    void SetPoints(std::vector<glm::vec2> points);

protected:
    Outline MakeOutline() const override;

private:
    std::vector<glm::vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// A line through two or more points; closed, it becomes a loop. Edges have no inside, so they suit floors and walls.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& points() const { return points_; }
    void SetPoints(std::vector<glm::vec2> points, bool closed = false);
    bool closed() const { return closed_; }

protected:
    Outline MakeOutline() const override;

private:
    std::vector<glm::vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    bool closed_ = false;
};

struct ContactPoint2D {
    glm::vec2 point{0.0f};
    // Points away from the other collider, towards the one that receives the collision.
    glm::vec2 normal{0.0f};
    float separation = 0;
};

// What a collision handler receives: `collider` is the other one, `otherCollider` the receiver's own.
struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> rigidbody;
    // The other body's velocity relative to the receiver's, as it was just before they met (for an enter).
    glm::vec2 relativeVelocity{0.0f};
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return int(contacts.size()); }
    const ContactPoint2D& GetContact(int index) const { return contacts.at(std::size_t(index)); }
    // The other collider's object; null if it is gone.
    Object* object() const;
};

// Components of a collider's object (and of its body's object) receive these after each physics step, in the order
// enter, stay, exit per pair. Handlers may create, disable and destroy objects freely.
struct CollisionHandler2D {
    virtual ~CollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
};

struct TriggerHandler2D {
    virtual ~TriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
};

}  // namespace engine
