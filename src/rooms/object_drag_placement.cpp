// How a carried room item is set down: the descent with its drop sound, the settling on the navigation mesh that
// records its place, the push that clears a neighbour, and its hops on and off the shelf.
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/physics_raycaster.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "pets/effects/rotate_according_to_movement.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "rooms/custom_shadow.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/room_object.hpp"
#include "rooms/shelf.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <glm/geometric.hpp>

namespace {
// A push onto a spot another item stands on goes this much further, in x and in z.
constexpr float kCrowdedPushExtra = 0.2f;

bool ShelfHovered() {
    Shelf* shelf = Shelf::instance();
    return shelf && shelf->IsShelfSelected();
}
}  // namespace

// The hold flags fall first, because OnObjectPlace reads clicked after its wait. Without the flag,
// camera movement, colliders, rotation and ray layers stay as the hold left them.
void ObjectDragController::Place(bool _executeOnPointerUpActions) {
    anyObjectIsClicked = false;
    clicked = false;
    lifted = false;
    // Put compares timeSinceHold with the threshold, so the reset has to follow it.
    Put();
    timeSinceHold = 0;
    if (!_executeOnPointerUpActions) return;
    CameraMovementController::canMove = true;
    if (!(inShelf && ShelfHovered())) StartRoutine(OnObjectPlace(false));
    if (rotator) rotator->SetInShelf(inShelf);
    if (boxCollider) boxCollider->SetEnabled(true);
    if (rotator) rotator->SetCanRotate(true);
    if (actionObject && boundsCollider) boundsCollider->SetEnabled(true);
    if (Shelf* shelf = Shelf::instance()) shelf->OnObjectDeselect();
    if (engine::Camera* camera = MainCamera())
        if (auto* raycaster = camera->object().GetComponent<engine::PhysicsRaycaster>())
            raycaster->eventMask = defaultRayLayers;
}

// A press no longer than holdThreshold gets no descent: at 0.15, a tap of 0.1 s returns here and a
// hold of 0.2 s goes on.
void ObjectDragController::Put() {
    if (hasPickupThreshold && timeSinceHold <= holdThreshold) return;
    if (placeDuration <= 0.0f || !objectToLift) return;
    CancelTween();
    float from = objectToLift->transform().localPosition().y;
    // An item already at initialHeight passes false, so it lands without a drop sound or action.
    ChangeObjectAltitude(from, initialHeight, placeDuration, from != initialHeight);
}

// Tweens only the height; x and z are read afresh at each step, so other movement of the item is
// kept. InQuad starts slowly: a fall from 0.5 to 0 is still at 0.375 halfway through its time. The
// callbacks test their Refs, since the item may be gone before the tween ends.
void ObjectDragController::ChangeObjectAltitude(float _from, float _to, float _duration, bool _placing) {
    if (!objectToLift) return;
    engine::Ref<ObjectDragController> self(this);
    engine::Ref<engine::Object> lifting = objectToLift;
    liftTweenId_ = engine::tween::Value((*objectToLift), _from, _to, _duration,
                                        [lifting](float y) {
                                            if (!lifting) return;
                                            glm::vec3 local = lifting->transform().localPosition();
                                            lifting->transform().SetLocalPosition({local.x, y, local.z});
                                        })
                       .Ease(engine::Ease::InQuad)
                       .OnComplete([self, _placing] {
                           if (!self || !_placing) return;
                           self->PlayDropSound();
                           if (self->actionObject) self->actionObject->PerformAction();
                       });
}

// An empty clip means silence, as with a custom list that has no entries. On the shelf NoSound
// still plays the shelf's drop sound, while CustomSound ignores the shelf.
void ObjectDragController::PlayDropSound() {
    Sounds::SoundsController* sounds = Sounds::SoundsController::instance();
    if (!sounds) return;
    engine::AudioSource* source = audioSource ? audioSource.get() : sounds->GetMainSource();
    std::string clip;
    switch (dropSoundOption) {
        case DropSoundOption::DefaultSound:
            clip = inShelf ? DEFAULT_SHELF_DROP_SOUND : DEFAULT_DROP_SOUND;
            break;
        case DropSoundOption::CustomSound:
            if (!customDropSounds.empty())
                clip = customDropSounds[std::size_t(engine::random::Range(0, int(customDropSounds.size())))];
            break;
        case DropSoundOption::NoSound:
            if (inShelf) clip = DEFAULT_SHELF_DROP_SOUND;
            break;
    }
    if (!clip.empty()) sounds->PlayOneShot(clip, source, 1.0f);
}

// Off the shelf the item settles in every case; on it, only when the shelf is not hovered and the
// item has no enabled obstacle.
void ObjectDragController::PlaceObject() {
    if (!inShelf || (!ShelfHovered() && !(obstacle && obstacle->enabled()))) StartRoutine(OnObjectPlace(false));
}

void ObjectDragController::EnsureInitialPositionIsWithinNavmesh() {
    StartRoutine(RepositionAtStart());
}

// An item with mesh within 0.2 of it keeps its place. Otherwise, or without a navigation
// controller, it settles as a drop does, but with the area collider ignored.
engine::Routine ObjectDragController::RepositionAtStart() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    NavMeshController* navigation = NavMeshController::instance();
    if (navigation && navigation->FindPositionWithinNavmesh(transform().position(), START_NAVMESH_DISTANCE)) co_return;
    StartRoutine(OnObjectPlace(true));
}

// Obstacle and agent take turns: the obstacle goes off, a frame passes, and only then does the
// agent come on for PLACEMENT_WAIT. An obstacle found enabled again after that frame makes the
// routine start over.
engine::Routine ObjectDragController::OnObjectPlace(bool _ignoreAreaCollider) {
    if (obstacle) obstacle->SetEnabled(false);
    co_await engine::EndOfFrame();
    if (obstacle && obstacle->enabled()) {
        StartRoutine(OnObjectPlace(false));
        co_return;
    }
    // Stopping here leaves wasProperlyPlaced untouched, so CanOffset can still allow the push that
    // places the item through SetOffset.
    if (!_ignoreAreaCollider && isWithinAreaCollider) co_return;
    if (agent) agent->SetEnabled(true);
    co_await engine::Seconds(PLACEMENT_WAIT);
    // A finger may take the item again during the wait, and a held item must not become an
    // obstacle.
    if (!clicked) SetToObstacle();
    SetProperlyPlaced();
}

void ObjectDragController::SetProperlyPlaced() {
    if (Shelf* shelf = Shelf::instance())
        if (ShelfItem* record = shelf->GetShelfItem(object().name())) record->pos = transform().position();
    wasProperlyPlaced = true;
    // The list is moved out before the calls, so each listener runs once and one that subscribes
    // anew from inside its call is kept for the next placement.
    auto listeners = std::move(onPlacementFinish);
    onPlacementFinish.clear();
    for (auto& listener : listeners)
        if (listener) listener();
}

void ObjectDragController::SubscribeToOnPlacement(std::function<void()> _action) {
    onPlacementFinish.clear();
    onPlacementFinish.push_back(std::move(_action));
}

// Once SetOffset has pushed an item, only being the last one pressed lets it be pushed again.
bool ObjectDragController::CanOffset() const {
    bool lastPicked = lastPickedObject.get() == this;
    return (lastPicked || !firstOffsetGranted) && !clicked && !wasProperlyPlaced;
}

void ObjectDragController::SetOffset(glm::vec3 _offset) {
    glm::vec3 target = transform().position() + _offset;
    GameManager* manager = GameManager::instance();
    // A push of x -0.3 and z 0 onto a taken spot becomes -0.5 and 0.2: the extra follows the sign,
    // and zero counts as positive.
    if (manager && manager->AnyOtherDraggableObjectsInPos(*this, target)) {
        target.x += _offset.x < 0.0f ? -kCrowdedPushExtra : kCrowdedPushExtra;
        target.z += _offset.z < 0.0f ? -kCrowdedPushExtra : kCrowdedPushExtra;
    }
    transform().SetPosition(target);
    firstOffsetGranted = true;
    SetProperlyPlaced();
}

void ObjectDragController::OnShelfEnter(bool _playSound) {
    glm::vec3 position = transform().position();
    // shelfPosition is infinite until the first entry and again after an exit, so only a repeated
    // entry at the same position stays silent.
    if (_playSound && shelfPosition != position) {
        if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
            sounds->PlayOneShot(DEFAULT_SHELF_ENTER_SOUND, audioSource ? audioSource.get() : sounds->GetMainSource(),
                                1.0f);
    }
    if (actionObject && boundsCollider && boundsCollider->object().activeSelf())
        boundsCollider->object().SetActive(false);
    if (areaColliderGO && areaColliderGO->activeSelf()) areaColliderGO->SetActive(false);
    TrySetHighlightState(false);
    inShelf = true;
    // Scaled from the recorded full size, not the current one, so a second entry gives 0.6 of it
    // again and not 0.36.
    transform().SetLocalScale(initialScale * shelfSizeReduce);
    if (customShadow) customShadow->OnEnterShelf();
    returnFromShelf = false;
    shelfPosition = position;
    for (auto& action : onShelfEnterEvent)
        if (action) action();
}

void ObjectDragController::OnShelfExit() {
    returnFromShelf = true;
    inShelf = false;
    if (rotator) rotator->SetInShelf(false);
    shelfPosition = glm::vec3(std::numeric_limits<float>::infinity());
    transform().SetParent(objectsParentContainer ? &objectsParentContainer->transform() : nullptr, true);
    if (actionObject && boundsCollider) boundsCollider->object().SetActive(true);
    if (areaColliderGO) areaColliderGO->SetActive(true);
    TrySetHighlightState(true);
    for (auto& action : onShelfExitEvent)
        if (action) action();
}
