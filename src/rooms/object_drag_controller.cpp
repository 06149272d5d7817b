/*
 * Carries a room item with the finger: a press claims it, Update moves it while it is held, and a
 * release places it. Update waits for the hold threshold, calls Lift once to record the offsets
 * between finger and item, then calls FollowFinger on each frame spent outside the shelf. The
 * finger's x becomes world x through the camera, while its height on the screen becomes depth on
 * the floor. Start prepares the limits, screen heights and saved shelf state that these steps use.
 */
#include "rooms/object_drag_controller.hpp"
#include "pets/effects/rotate_according_to_movement.hpp"

#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/physics_raycaster.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "pets/pet_behaviour.hpp"
#include "rooms/custom_shadow.hpp"
#include "rooms/highlight_controller.hpp"
#include "rooms/room_object.hpp"
#include "rooms/shelf.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/camera/perspective_raycaster.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/room_hooks.hpp"

#include <algorithm>
#include <cmath>

namespace {
// Linear and not clamped: 300 in 200..600 becomes 2.5 in 0..10, and 700 becomes 12.5. An empty
// source range gives from2 instead of a division by zero.
float Remap(float value, float from1, float to1, float from2, float to2) {
    if (to1 == from1) return from2;
    return from2 + (value - from1) * (to2 - from2) / (to1 - from1);
}

// The finger's height as the depth mapping counts it: from the bottom of the screen up.
float FingerHeight(glm::vec2 finger) {
    return float(engine::Screen::height()) - finger.y;
}

PerspectiveRaycaster* Raycaster(engine::Camera* camera) {
    return camera ? camera->object().GetComponent<PerspectiveRaycaster>() : nullptr;
}
}  // namespace

void ObjectDragController::Awake() {
    PickupObject::Awake();
    SetInitialValues();
    rotator = engine::Ref<RotateAccordingToMovement>(object().GetComponentInChildren<RotateAccordingToMovement>(true));
    // A level gift that reveals an item has its drag controller record the item's full size before it shrinks it.
    RoomHooks::resetDragPlacement = [](engine::Object& _item) {
        // The lambda captures nothing, so it works for any item, whichever controller's Awake set
        // the hook last.
        ObjectDragController* drag = _item.GetComponentInParent<ObjectDragController>();
        if (!drag) drag = _item.GetComponentInChildren<ObjectDragController>(true);
        if (drag) drag->SetInitialValues();
    };
    if (!actionObject) return;
    for (HighlightController* highlight : object().GetComponentsInChildren<HighlightController>(true)) {
        highlightController = engine::Ref<HighlightController>(highlight);
        highlightCollider = engine::Ref<engine::BoxCollider>(highlight->object().GetComponent<engine::BoxCollider>());
        break;
    }
}

void ObjectDragController::Start() {
    // yRemap holds fractions of the screen height: 0.2 on a screen 1000 pixels high gives 200.
    minScreenY = yRemap.x * float(engine::Screen::height());
    maxScreenY = yRemap.y * float(engine::Screen::height());
    if (objectToLift) initialHeight = objectToLift->transform().localPosition().y;
    engine::Camera* camera = MainCamera();
    if (camera) {
        camZ = camera->transform().position().z;
        if (auto* raycaster = camera->object().GetComponent<engine::PhysicsRaycaster>())
            defaultRayLayers = raycaster->eventMask;
    }
    if (!rb) rb = engine::Ref<engine::Rigidbody>(object().GetComponent<engine::Rigidbody>());
    if (!agent) agent = engine::Ref<engine::NavMeshAgent>(object().GetComponent<engine::NavMeshAgent>());
    if (!obstacle) obstacle = engine::Ref<engine::NavMeshObstacle>(object().GetComponent<engine::NavMeshObstacle>());
    returnFromShelf = false;
    canDrag = true;
    shelfPosition = glm::vec3(std::numeric_limits<float>::infinity());

    const std::string& itemName = object().name();
    // A saved record overrides the position from the scene, and an item saved in the shelf is also
    // put back there with its navigation off. Otherwise a new record is made from where the item
    // stands.
    if (std::optional<ShelfItem> saved = Shelf::LoadItem(itemName)) {
        shelfItem = *saved;
        transform().SetPosition(shelfItem.pos);
        if (shelfItem.isInShelf) {
            OnShelfEnter(false);
            if (Shelf* shelf = Shelf::instance()) shelf->ReparentItemToShelf(transform());
            DisableNavMesh();
        }
    } else {
        shelfItem = ShelfItem{itemName, transform().position(), false, 0};
    }
    if (Shelf* shelf = Shelf::instance()) shelf->SetShelfItem(shelfItem);
    // Update derives maxX and minX from these fixed copies each frame; working from the changed
    // values would add up the widening.
    initMaxX = maxX;
    initMinX = minX;
    if (GameManager* manager = GameManager::instance()) manager->AssignDraggableObject(*this);
    if (!inShelf) StartRoutine(RepositionAtStart());
}

glm::vec3 ObjectDragController::RoomPosition() const {
    return transform().position();
}

engine::Camera* ObjectDragController::MainCamera() const {
    return engine::Camera::main();
}

void ObjectDragController::Update() {
    // Catches releases that OnPointerUp missed or refused, such as one during blocked input, so
    // the item does not stay stuck to the finger.
    if (clicked && NoActiveClicks()) Place(true);
    Shelf* shelf = Shelf::instance();
    bool shelfDisabled = inShelf && shelf && !shelf->ShelfEnabled();
    if (!canDrag || shelfDisabled) return;
    float z = transform().position().z;
    // The side limits widen with depth: starting from 5 and -5, a z of 2 and factors of 0.5 make
    // them 6 and -6.
    maxX = initMaxX + z * maxXModByZ;
    minX = initMinX - z * minXModByZ;
    if (!clicked) return;
    timeSinceHold += engine::Time::delta();
    // Until the threshold has passed nothing moves, as the press may still be a tap.
    if (hasPickupThreshold && timeSinceHold <= holdThreshold) return;
    CameraMovementController::canMove = false;
    glm::vec2 finger = FingerPosition();
    PanAtEdges();
    if (!lifted) {
        Lift(finger);
        lifted = true;
    }
    bool shelfHovered = shelf && shelf->IsShelfSelected();
    if (!shelfHovered && !inShelf) FollowFinger(finger);
}

void ObjectDragController::FollowFinger(glm::vec2 _finger) {
    glm::vec3 position = transform().position();
    float y = position.y;
    float referenceDepth = position.z;
    // On the first frame out of the shelf the item's depth and height there do not fit the floor,
    // so it is measured from maxZ at height 0 and gets its full scale back.
    if (returnFromShelf) {
        referenceDepth = maxZ;
        y = 0.0f;
        returnFromShelf = false;
        transform().SetLocalScale(initialScale);
        if (customShadow) customShadow->OnExitShelf();
    }
    engine::Camera* camera = MainCamera();
    PerspectiveRaycaster* raycaster = Raycaster(camera);
    if (!raycaster) return;
    glm::vec3 p = raycaster->ScreenToWorldPosition(glm::vec3(_finger, 0.0f),
                                                   std::abs(referenceDepth - camera->transform().position().z));
    float depth = Remap(FingerHeight(_finger), minScreenY, maxScreenY, minZ, maxZ);
    glm::vec2 range = GetCurrentClampValuesRange();
    // The bounds are shifted by zOffset because it is added back below: with a range of 0..10 and
    // an offset of 2, depth is held in -2..8 and the item in 0..10. std::max keeps the upper bound
    // from falling below the lower one, which std::clamp does not allow.
    depth = std::clamp(depth, range.x - zOffset, std::max(range.x, range.y) - zOffset);
    transform().SetPosition({std::clamp(p.x + clickOffset.x, minX, std::max(minX, maxX)), y, depth + zOffset});
}

void ObjectDragController::Lift(glm::vec2 _finger) {
    // The press collider goes off only now, so that a short tap still reaches the item's own tap handler.
    if (boxCollider) boxCollider->SetEnabled(false);
    if (rotator) rotator->SetCanRotate(false);
    if (Shelf* shelf = Shelf::instance()) shelf->OnObjectSelection(*this);
    glm::vec3 position = transform().position();
    float depth = std::clamp(Remap(FingerHeight(_finger), minScreenY, maxScreenY, minZ, maxZ), minZ, maxZ);
    // Keeps the item from jumping at pickup: at z 4 with the finger mapped to 3 the offset is 1,
    // and FollowFinger's first result is 3 + 1 = 4 again, unless a limit cuts in. clickOffset does
    // the same for x.
    zOffset = position.z - depth;
    engine::Camera* camera = MainCamera();
    if (PerspectiveRaycaster* raycaster = Raycaster(camera)) {
        float distance = std::abs(position.z - camera->transform().position().z);
        clickOffset = position - raycaster->ScreenToWorldPosition(glm::vec3(_finger, 0.0f), distance);
    }
    // Only a low or shelved item that is not yet at lift height is raised. The change starts from
    // the present height, so an item caught partway rises from there.
    if (objectToLift && objectToLift->transform().localPosition().y < liftHeight &&
        (inShelf || position.y < LOW_ITEM_HEIGHT)) {
        CancelTween();
        ChangeObjectAltitude(objectToLift->transform().localPosition().y, liftHeight, liftDuration, false);
    }
}

// Compares the item, not the finger, with two screen edges taken at the item's depth. The step is
// speed times frame time, so a speed of 4 over a frame of 0.02 s moves the camera by 0.08.
void ObjectDragController::PanAtEdges() {
    engine::Camera* camera = MainCamera();
    CameraMovementController* pan = CameraMovementController::instance();
    if (!camera || !pan) return;
    float depth = transform().position().z - camZ;
    float width = float(engine::Screen::width());
    float height = float(engine::Screen::height());
    leftCornerX = camera->ScreenToWorldPoint({PAN_EDGE_LEFT * width, 0.5f * height, depth}).x;
    rightCornerX = camera->ScreenToWorldPoint({PAN_EDGE_RIGHT * width, 0.5f * height, depth}).x;
    float x = transform().position().x;
    float step = camAdjustmentSpeed * engine::Time::delta();
    glm::vec3 at = pan->transform().position();
    if (x > rightCornerX)
        pan->UpdatePosition(at + glm::vec3(step, 0.0f, 0.0f));
    else if (x < leftCornerX)
        pan->UpdatePosition(at - glm::vec3(step, 0.0f, 0.0f));
}

void ObjectDragController::OnPointerDown(engine::PointerEventData& event) {
    Shelf* shelf = Shelf::instance();
    if (GameManager::InputShouldBeBlocked() || !canDrag || anyObjectIsClicked) return;
    if (inShelf && shelf && !shelf->ShelfEnabled()) return;
    if (!boxCollider || !event.entered || event.entered->name() != boxCollider->object().name()) return;
    ExecuteOnPointerDownActions();
}

void ObjectDragController::ExecuteOnPointerDownActions() {
    anyObjectIsClicked = true;
    clicked = true;
    lastPickedObject = engine::Ref<PickupObject>(this);
    if (actionObject) {
        if (boundsCollider) boundsCollider->SetEnabled(false);
        Pet::PetBehaviour::State type = actionObject->GetActionType();
        // Loops over a copy, so that pets leaving the room's list during the calls do not disturb
        // it.
        auto pets = Pet::PetBehaviour::petsInRoom;
        for (auto& pet : pets)
            if (pet) pet->CancelActionsOnObjectDrag(type);
        RemoveOnPlacementListeners();
    }
    wasProperlyPlaced = false;
    if (engine::Camera* camera = MainCamera())
        if (auto* raycaster = camera->object().GetComponent<engine::PhysicsRaycaster>())
            raycaster->eventMask = activeLayersOnClick;
    // An enabled agent could go on steering the item while the drag sets its position.
    DisableNavMesh();
}

void ObjectDragController::OnPointerUp(engine::PointerEventData&) {
    Shelf* shelf = Shelf::instance();
    if (GameManager::InputShouldBeBlocked() || !canDrag || !clicked) return;
    if (inShelf && shelf && !shelf->ShelfEnabled()) return;
    Place(true);
}

void ObjectDragController::DisableDrag() {
    canDrag = false;
    if (clicked) Place(true);
}

void ObjectDragController::SetInitialValues() {
    // The first call wins: a later one could record a scale that has already been shrunk.
    if (initialValuesSet) return;
    if (rendererTransform) rendererWorldPosDiff = transform().position() - rendererTransform->transform().position();
    initialScale = transform().localScale();
    initialValuesSet = true;
}

glm::vec3 ObjectDragController::GetRendererPosDiff() const {
    float scaleY = transform().lossyScale().y;
    // A difference of 0.6 at a world scale of 2 gives 0.3; at scale 0 it is returned undivided.
    return scaleY != 0.0f ? rendererWorldPosDiff / scaleY : rendererWorldPosDiff;
}

glm::vec2 ObjectDragController::GetCurrentClampValuesRange() const {
    return ClampValuesRangeAt(transform().position().x, minZ, maxZ, clampOverrideZones);
}

// Zone ends are exclusive, and where zones overlap the last match wins. With no match the base
// range is returned unchanged.
glm::vec2 ObjectDragController::ClampValuesRangeAt(float _x, float _minZ, float _maxZ,
                                                   const std::vector<ClampOverride>& _zones) {
    glm::vec2 range{_minZ, _maxZ};
    glm::vec2 zone{0.0f};
    for (const ClampOverride& entry : _zones) {
        glm::vec2 band = entry.GetClampZone();
        if (band.x < _x && _x < band.y) {
            zone = band;
            range = entry.GetClampValuesRange();
        }
    }
    if (zone == glm::vec2(0.0f)) return range;
    float inner = zone.x;
    float outer = zone.y;
    // inner becomes the end nearer to x = 0, so zones left and right of the centre blend alike.
    if (std::abs(zone.x) > std::abs(zone.y)) std::swap(inner, outer);
    // Blends from the base range at the inner end to the zone's own at the outer end. For a zone
    // of 4..8, a base of 0..10 and an override of 2..6, x = 6 gives 1..8.
    return {Remap(_x, inner, outer, _minZ, range.x), Remap(_x, inner, outer, _maxZ, range.y)};
}

bool ObjectDragController::NoActiveClicks() {
    return engine::Input::touches().empty() && !engine::Input::GetMouseButton(0);
}

void ObjectDragController::CancelTween() {
    engine::tween::Cancel(liftTweenId_);
}

void ObjectDragController::SetInitialHeight() {
    if (!objectToLift) return;
    glm::vec3 local = objectToLift->transform().localPosition();
    objectToLift->transform().SetLocalPosition({local.x, initialHeight, local.z});
}

void ObjectDragController::DisableNavMesh() {
    if (agent) agent->SetEnabled(false);
    if (obstacle) obstacle->SetEnabled(false);
}

void ObjectDragController::SetToObstacle() {
    // isStopped is set only on an enabled agent, and the agent goes off before the obstacle comes
    // on, so the two do not work against each other.
    if (agent && agent->enabled()) agent->isStopped = true;
    if (agent) agent->SetEnabled(false);
    if (obstacle) obstacle->SetEnabled(true);
}

void ObjectDragController::TrySetHighlightState(bool _value) {
    if (!highlightCollider || highlightCollider->enabled() == _value) return;
    // Clears the outline and the offer here, so that neither depends on OnTriggerExit arriving
    // once the collider is switched.
    if (highlightController) highlightController->DisableHighlighter();
    highlightCollider->SetEnabled(_value);
}
