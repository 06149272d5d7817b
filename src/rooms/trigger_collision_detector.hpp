// Keeps dropped room items from standing inside each other: each item's area trigger, on meeting another item's,
// pushes that item sideways or in depth just far enough to clear it, on the navigation mesh and on a side this item
// allows. An item takes one push after each drop.
#pragma once

#include "engine/core/component.hpp"
#include "engine/physics3d/collider.hpp"

#include <glm/vec3.hpp>

class ObjectDragController;
namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

class TriggerCollisionDetector : public engine::Component, public engine::TriggerHandler {
public:
    static constexpr const char* AREA_COLLIDER_TAG = "Area Collider";
    // How far the mesh is searched around a pushed position.
    static constexpr float NAVMESH_SEARCH_DISTANCE = 1.0f;

    engine::Ref<ObjectDragController> objectDragController;
    // Sides of this item where another item may be put: right +x, left -x, behind +z, in front -z.
    bool canPlaceToTheRight = true;
    bool canPlaceToTheLeft = true;
    bool canPlaceBehind = true;
    bool canPlaceInFront = true;
    float offsetNavmeshMargin = 0.3f;
    engine::Ref<engine::BoxCollider> col;
    bool xGiven = false;
    bool zGiven = false;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SetOffsetIfPossible(TriggerCollisionDetector& _draggedObject);
    // The push for the other detector's item (whose transform is given) so that it clears this one.
    glm::vec3 GetOffset(TriggerCollisionDetector& _draggedObject, engine::Transform& _transform);
    bool IsPosWithinNavMesh(glm::vec3 _position) const;

private:
    // One axis: d and sum of that axis, the two sides (negative first), the position and the axis' unit.
    float AxisCandidate(float _d, float _sum, bool _canNegative, bool _canPositive, const engine::Transform& _transform,
                        glm::vec3 _axis, bool& _given) const;
};
