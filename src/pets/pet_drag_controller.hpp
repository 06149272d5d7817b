// The finger's hold on a room pet: a press picks the pet up (unless it is busy or something else is held), a hold past
// the threshold lifts it, and it follows the finger over the floor in perspective (the finger's height picks the
// depth) inside the room's clamps, panning the camera at the screen's edges; lifting the finger puts it down and
// starts its placement, which snaps it onto an object that offered itself or settles it on the floor.
#pragma once

#include "engine/core/signal.hpp"
#include "engine/input/pointer.hpp"
#include "pets/pet_state.hpp"
#include "rooms/pickup_object.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace engine {
class Camera;
}  // namespace engine
namespace Pet {
class PetBehaviour;
}  // namespace Pet

class PetDragController : public PickupObject, public engine::PointerUpHandler, public engine::PointerDownHandler {
public:
    // A press lasting longer than this hands a dropped pet to the object it lands on.
    static constexpr float DRAGGED_LONG_ENOUGH_TIME = 0.2f;
    // Past the pan lines the camera follows at most this many times its speed.
    static constexpr float MAX_PAN_FACTOR = 1.5f;
    // Viewport x of the two pan lines.
    static constexpr float PAN_LINE_LEFT = 0.1f;
    static constexpr float PAN_LINE_RIGHT = 0.9f;

    float holdThreshold = 0.15f;
    // Fractions of the screen WIDTH bounding the band of finger heights, measured up from the screen's bottom, that
    // map to depth: with the finger on a grown cat's middle, its feet then come down where the floor is that deep.
    glm::vec2 yRemap{0.19f, 0.27f};
    float minZ = 0;
    float maxZ = 4;
    float minX = -18;
    float maxX = 14;
    float maxXModByZ = 0;
    float minXModByZ = 0;
    float tutorialMaxX = 11;
    float camAdjustmentSpeed = 6;
    bool hasPickupThreshold = true;
    std::vector<ClampOverride> clampOverrideZones;
    engine::Signal<> onLift;
    engine::Signal<> onPut;

    bool clicked = false;
    bool canDrag = true;
    bool offsetGranted = false;
    bool lifted = false;
    float minScreenY = 0;
    float maxScreenY = 0;
    float zOffset = 0;
    float timeSinceHold = 0;
    float prevHoldTime = 0;
    float leftCornerX = 0;
    float rightCornerX = 0;
    float camZ = 0;
    float initMaxX = 0;
    float initMinX = 0;
    engine::Ref<engine::Camera> cam;
    glm::vec3 clickOffset{0.0f};
    engine::Ref<Pet::PetBehaviour> petBehaviour;
    // A wider touch area around the pet, on only while it shows a need and may be carried: a press on or near a pet
    // that asks for something then takes the pet before any toy beside it or the room's pan, however fast it walks.
    engine::Ref<engine::Object> needTouchArea;

    // Some pet of the scene shows its wide touch area.
    static bool AnyNeedTouchAreaShown();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnPointerUp(engine::PointerEventData& _event) override;
    void OnPointerDown(engine::PointerEventData& _event) override;

    // Puts the pet down and starts its placement.
    void PerformPlacement();
    void Place();
    void Put();
    bool DraggedLongEnough() const { return prevHoldTime > DRAGGED_LONG_ENOUGH_TIME; }
    engine::Connection SubscribeToOnPut(engine::Id _owner, std::function<void()> _action);
    void RemoveListenerFromOnPut(engine::Connection _connection);
    void SetCanDrag(bool _state) { canDrag = _state; }
    bool PetIsBusy() const;
    // Whether the pet's need of that state can be met now; false when it has no such need.
    bool CanPerformAction(Pet::State _state) const;
    bool CanOffset(bool _finishedAction) const;
    void SetOffset(glm::vec3 _offset);
    // The depth range at the pet's x: the default, blended into an override zone's range towards the room's walls.
    glm::vec2 GetCurrentClampValuesRange() const;

private:
    void UpdateNeedTouchArea();

    void Lift(glm::vec2 _finger);
    void PanAtEdges(glm::vec2 _finger);
    void FollowFinger(glm::vec2 _finger);
    glm::vec3 FingerInWorld(glm::vec2 _finger) const;
    // The finger's depth from its height above the screen's bottom, not clamped.
    float DepthOfFinger(glm::vec2 _finger) const;
};
