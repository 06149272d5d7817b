/*
 * Keeps a dragged item's isWithinAreaCollider flag up to date and works out how far to push an
 * item so that it sits beside the one it overlaps. The contact arrives in OnTriggerStay, where
 * this detector stands for the item that stays put and the other one for the item to move.
 * GetOffset asks AxisCandidate for a shift along x and one along z, each tested against the
 * navmesh, and takes the shorter.
 */
#include "rooms/trigger_collision_detector.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "rooms/object_drag_controller.hpp"

#include <cmath>

void TriggerCollisionDetector::Awake() {
    if (!col) col = engine::Ref<engine::BoxCollider>(object().GetComponent<engine::BoxCollider>());
    if (objectDragController) objectDragController->SetAreaColliderObject(object());
}

void TriggerCollisionDetector::OnTriggerEnter(engine::Collider&) {
    if (objectDragController) objectDragController->isWithinAreaCollider = true;
}

void TriggerCollisionDetector::OnTriggerExit(engine::Collider&) {
    if (objectDragController) objectDragController->isWithinAreaCollider = false;
}

void TriggerCollisionDetector::OnTriggerStay(engine::Collider& other) {
    // Leaving one of two overlapping triggers clears the flag; this sets it again while the other
    // still touches.
    if (objectDragController) objectDragController->isWithinAreaCollider = true;
    if (!other.object().CompareTag(AREA_COLLIDER_TAG)) return;
    if (auto* detector = other.object().GetComponent<TriggerCollisionDetector>()) SetOffsetIfPossible(*detector);
}

void TriggerCollisionDetector::SetOffsetIfPossible(TriggerCollisionDetector& _draggedObject) {
    ObjectDragController* item = _draggedObject.objectDragController.get();
    if (!item || !item->CanOffset()) return;
    item->SetOffset(GetOffset(_draggedObject, item->transform()));
}

glm::vec3 TriggerCollisionDetector::GetOffset(TriggerCollisionDetector& _draggedObject, engine::Transform& _transform) {
    glm::vec3 own = transform().position();
    glm::vec3 other = _draggedObject.transform().position();
    glm::vec3 ownHalf = col ? col->bounds().size() * 0.5f : glm::vec3(0.0f);
    glm::vec3 otherHalf = _draggedObject.col ? _draggedObject.col->bounds().size() * 0.5f : glm::vec3(0.0f);
    float dx = own.x - other.x;
    float dz = own.z - other.z;
    // AxisCandidate leaves its flag untouched when it finds no side to try, so both must start
    // false.
    xGiven = false;
    zGiven = false;
    float a = AxisCandidate(dx, otherHalf.x + ownHalf.x, canPlaceToTheLeft, canPlaceToTheRight, _transform,
                            {1.0f, 0.0f, 0.0f}, xGiven);
    float b = AxisCandidate(dz, otherHalf.z + ownHalf.z, canPlaceInFront, canPlaceBehind, _transform,
                            {0.0f, 0.0f, 1.0f}, zGiven);
    // Equal shifts go to x; an axis without a valid spot is passed over.
    if (xGiven && (!zGiven || std::abs(a) <= std::abs(b))) return {a, 0.0f, 0.0f};
    if (zGiven) return {0.0f, 0.0f, b};
    return glm::vec3(0.0f);
}

float TriggerCollisionDetector::AxisCandidate(float _d, float _sum, bool _canNegative, bool _canPositive,
                                              const engine::Transform& _transform, glm::vec3 _axis,
                                              bool& _given) const {
    glm::vec3 from = _transform.position();
    // The opposite side, when the first choice lies off the mesh: just past this item on that side.
    auto fallback = [&](bool positive, float before) {
        bool allowed = positive ? _canPositive : _canNegative;
        float candidate = positive ? std::abs(_d) + _sum : -(std::abs(_d) + _sum);
        bool logged = !positive && _axis.x != 0.0f;
        if (logged) engine::log::Info("xOffset >>>   {} {}", before, candidate);
        if (allowed && IsPosWithinNavMesh(from + _axis * candidate)) return candidate;
        if (logged) engine::log::Info("final reset");
        // Without this the returned 0 would count as the shortest shift and win in GetOffset.
        _given = false;
        return 0.0f;
    };
    // Goes to the negative side when this item lies further along the axis, or when the positive
    // side is barred. With this item at x 5, the other at 4 and half sizes of 1, _d is 1 and _sum
    // 2, so the shift is -1 and the edges meet at 4.
    if ((_d > 0.0f || !_canPositive) && _canNegative) {
        float candidate = _d - _sum;
        _given = true;
        if (!IsPosWithinNavMesh(from + _axis * candidate)) return fallback(true, std::abs(_d));
        return candidate;
    }
    if ((_d < 0.0f || !_canNegative) && _canPositive) {
        float candidate = _d + _sum;
        _given = true;
        if (!IsPosWithinNavMesh(from + _axis * candidate)) return fallback(false, -std::abs(_d));
        return candidate;
    }
    return 0.0f;
}

bool TriggerCollisionDetector::IsPosWithinNavMesh(glm::vec3 _position) const {
    NavMeshController* navigation = NavMeshController::instance();
    if (!navigation) return false;
    std::optional<glm::vec3> point = navigation->FindPositionWithinNavmesh(_position, NAVMESH_SEARCH_DISTANCE);
    if (!point) return false;
    // The mesh point found must lie within the margin in both x and z; height is not compared.
    return std::abs(_position.x - point->x) <= offsetNavmeshMargin &&
           std::abs(_position.z - point->z) <= offsetNavmeshMargin;
}
