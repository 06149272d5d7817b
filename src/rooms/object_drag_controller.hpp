// A room item that the player presses, lifts after a moment and carries over the floor in perspective (the finger's
// height picks the depth, its x the x) with the camera panning at the screen's edges. Dropped on the floor it comes
// down with a sound, settles on the navigation mesh, becomes an obstacle and is recorded for the next save; dropped
// over the shelf, the shelf keeps it.
#pragma once

#include "engine/core/routine.hpp"
#include "engine/input/pointer.hpp"
#include "engine/tween/tween.hpp"
#include "rooms/pickup_object.hpp"
#include "rooms/shelf_item.hpp"
#include "shell/game/draggable_room_object.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <limits>
#include <string>
#include <vector>

class ActionObject;
class CustomShadow;
class HighlightController;
class RotateAccordingToMovement;
namespace engine {
class AudioSource;
class BoxCollider;
class Camera;
class NavMeshAgent;
class NavMeshObstacle;
class Rigidbody;
class Transform;
}  // namespace engine

class ObjectDragController : public DraggableRoomObject,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler {
public:
    enum class DropSoundOption { DefaultSound = 0, CustomSound = 1, NoSound = 2 };

    static constexpr const char* DEFAULT_DROP_SOUND = "QV-item-on-shelf";
    static constexpr const char* DEFAULT_SHELF_DROP_SOUND = "QV-item-on-shelf-drop";
    static constexpr const char* DEFAULT_SHELF_ENTER_SOUND = "QV-item-on-shelf";
    // How near the navigation mesh an item must stand at start to stay where it is.
    static constexpr float START_NAVMESH_DISTANCE = 0.2f;
    static constexpr float PLACEMENT_WAIT = 0.1f;
    // Lifted items this low stand on the floor.
    static constexpr float LOW_ITEM_HEIGHT = 0.1f;
    // The viewport fractions past which a carried item pans the camera.
    static constexpr float PAN_EDGE_LEFT = 0.05f;
    static constexpr float PAN_EDGE_RIGHT = 0.95f;

    engine::Ref<engine::Object> objectToLift;
    float liftHeight = 0.5f;
    float liftDuration = 0.2f;
    float placeDuration = 0.2f;
    float holdThreshold = 0.15f;
    // Fractions of the screen height bounding the finger heights mapped to depth.
    glm::vec2 yRemap{0.1f, 0.6f};
    float minZ = 0;
    float maxZ = 5;
    float minX = -18;
    float maxX = 14;
    float maxXModByZ = 0;
    float minXModByZ = 0;
    float camAdjustmentSpeed = 6;
    bool hasPickupThreshold = true;
    engine::Ref<CustomShadow> customShadow;
    engine::Ref<engine::BoxCollider> boxCollider;
    // The item's rolling, where it rolls: still while lifted and while on the shelf.
    engine::Ref<RotateAccordingToMovement> rotator;
    // Event layers of the camera's raycaster while the item is held.
    unsigned activeLayersOnClick = ~0u;
    engine::Ref<engine::Object> objectsParentContainer;
    std::vector<ClampOverride> clampOverrideZones;
    float shelfSizeReduce = 0.6f;
    float shelfHeightOffset = 0;
    float shelfZOffset = 0;
    engine::Ref<engine::Object> rendererTransform;
    std::vector<std::function<void()>> onShelfEnterEvent;
    std::vector<std::function<void()>> onShelfExitEvent;
    engine::Ref<engine::AudioSource> audioSource;
    DropSoundOption dropSoundOption = DropSoundOption::DefaultSound;
    std::vector<std::string> customDropSounds;
    engine::Ref<ActionObject> actionObject;
    engine::Ref<engine::BoxCollider> boundsCollider;
    std::vector<std::function<void()>> onPlacementFinish;

    bool clicked = false;
    bool lifted = false;
    bool inShelf = false;
    bool firstOffsetGranted = false;
    bool initialValuesSet = false;
    float minScreenY = 0;
    float maxScreenY = 0;
    float initialHeight = 0;
    float zOffset = 0;
    float timeSinceHold = 0;
    float leftCornerX = 0;
    float rightCornerX = 0;
    float camZ = 0;
    float initMaxX = 0;
    float initMinX = 0;
    bool returnFromShelf = false;
    bool canDrag = true;
    bool isWithinAreaCollider = false;
    glm::vec3 clickOffset{0.0f};
    glm::vec3 shelfPosition{std::numeric_limits<float>::infinity()};
    glm::vec3 rendererWorldPosDiff{0.0f};
    glm::vec3 initialScale{1.0f};
    engine::Ref<engine::Rigidbody> rb;
    ShelfItem shelfItem;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::NavMeshObstacle> obstacle;
    engine::Ref<engine::Object> areaColliderGO;
    engine::Ref<engine::BoxCollider> highlightCollider;
    engine::Ref<HighlightController> highlightController;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    // DraggableRoomObject.
    glm::vec3 RoomPosition() const override;
    bool IsHeld() const override { return clicked; }
    // Drops the item now, as a release of the finger would; without the flag only the hold ends.
    void Place(bool _executeOnPointerUpActions) override;

    void DisableDrag();
    void EnableDrag() { canDrag = true; }
    bool IsInShelf() const { return inShelf; }
    // Records the offset from the visible body to the pivot and the full scale; only the first call counts.
    void SetInitialValues();
    void ResetProperlyPlaced() { wasProperlyPlaced = false; }
    void ExecuteOnPointerDownActions();

    // The shelf.
    void OnShelfEnter(bool _playSound);
    void OnShelfExit();
    float GetShelfZOffset() const { return shelfZOffset; }
    float GetShelfHeightOffset() const { return shelfHeightOffset; }
    glm::vec3 GetRendererPosDiff() const;

    // Pushing dropped items apart.
    bool CanOffset() const;
    void SetOffset(glm::vec3 _offset);
    void SetAreaColliderObject(engine::Object& _object) { areaColliderGO = engine::Ref<engine::Object>(&_object); }

    void SubscribeToOnPlacement(std::function<void()> _action);
    void RemoveOnPlacementListeners() { onPlacementFinish.clear(); }
    bool WasObjectProperlyPlaced() const { return wasProperlyPlaced; }
    void PlaceObject();
    void EnsureInitialPositionIsWithinNavmesh();
    void SetInitialHeight();
    static bool NoActiveClicks();
    void CancelTween();
    void DisableNavMesh();
    void SetToObstacle();
    void TrySetHighlightState(bool _value);
    // The depth range at the item's x, narrowed by the override bands.
    glm::vec2 GetCurrentClampValuesRange() const;
    // The same rule for any x, for callers that ask before the item is there.
    static glm::vec2 ClampValuesRangeAt(float _x, float _minZ, float _maxZ, const std::vector<ClampOverride>& _zones);

private:
    void Lift(glm::vec2 _finger);
    void FollowFinger(glm::vec2 _finger);
    void PanAtEdges();
    void Put();
    void ChangeObjectAltitude(float _from, float _to, float _duration, bool _placing);
    void PlayDropSound();
    void SetProperlyPlaced();
    engine::Routine RepositionAtStart();
    engine::Routine OnObjectPlace(bool _ignoreAreaCollider);
    engine::Camera* MainCamera() const;

    unsigned defaultRayLayers = ~0u;
    // The rise or fall of a lift, which a new lift replaces; the item's other tweens are not the drag's to stop.
    engine::TweenId liftTweenId_ = 0;
};

// Hands the presses on an item's press collider to its drag controller, when the controller sits on a parent of the
// object that also takes the item's taps (a toy's own tap then still reaches it).
class ObjectDragPress : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    engine::Ref<ObjectDragController> controller;

    void OnPointerDown(engine::PointerEventData& event) override {
        if (controller) controller->OnPointerDown(event);
    }
    void OnPointerUp(engine::PointerEventData& event) override {
        if (controller) controller->OnPointerUp(event);
    }
};
