// Carrying a map pet: a press on a pet that is free picks it up, a hold lifts it, and it follows the finger over the
// map in perspective (the finger's height picks the depth) inside the map's limits, panning the map at the screen's
// edges. While the pet is held only the layers in `activeRaycastLayersOnClick` take touches. The pet keeps its state;
// its own agent takes over from where it is put down.
#pragma once

#include "engine/input/pointer.hpp"
#include "rooms/pickup_object.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Camera;
class PhysicsRaycaster;
}  // namespace engine
class MapPetBehaviour;

class MapPetDragController : public PickupObject,
                             public engine::PointerUpHandler,
                             public engine::PointerDownHandler,
                             public engine::PointerExitHandler {
public:
    // Viewport x of the two pan lines, and how much faster than its speed the camera may follow.
    static constexpr float PAN_LINE_LEFT = 0.1f;
    static constexpr float PAN_LINE_RIGHT = 0.9f;
    static constexpr float MIN_PAN_FACTOR = 1.0f;
    static constexpr float MAX_PAN_FACTOR = 1.5f;
    // Once the pet is inside an override zone, the zone holds this far beyond its band.
    static constexpr float CLAMP_VALIDATION_OFFSET = 0.2f;

    float holdThreshold = 0.15f;
    // Fractions of the screen WIDTH bounding the band of finger heights, up from the screen's bottom, that map to
    // the depth range.
    glm::vec2 yRemap{0.05f, 0.3f};
    float minZ = 0;
    float maxZ = 6;
    float minX = -20;
    float maxX = 20;
    float maxXModByZ = 0;
    float minXModByZ = 0;
    float camAdjustmentSpeed = 6;
    bool hasPickupThreshold = true;
    std::uint32_t activeRaycastLayersOnClick = 0xffffffffu;
    std::vector<ClampOverride> clampOverrideZones;

    bool clicked = false;
    bool canDrag = true;
    bool offsetGranted = false;
    bool lifted = false;
    float minScreenY = 0;
    float maxScreenY = 0;
    float zOffset = 0;
    float timeSinceHold = 0;
    float leftCornerX = 0;
    float rightCornerX = 0;
    float camZ = 0;
    float initMaxX = 0;
    float initMinX = 0;
    float clampValidationOffset = 0;
    engine::Ref<engine::Camera> cam;
    glm::vec3 clickOffset{0.0f};
    engine::Ref<MapPetBehaviour> petMapBehaviour;
    engine::Ref<engine::PhysicsRaycaster> physicsRaycaster;
    std::uint32_t defaultRayLayers = 0xffffffffu;

    void Start() override;
    void Update() override;
    void OnPointerUp(engine::PointerEventData& _event) override;
    void OnPointerDown(engine::PointerEventData& _event) override;
    void OnPointerExit(engine::PointerEventData& _event) override;

    void SetCanDrag(bool _state) { canDrag = _state; }
    void Place();
    void Put() {}
    bool PetIsBusy() const;
    bool CanPerformAction(int) const { return true; }
    bool CanOffset(bool _finishedAction) const;
    void SetOffset(glm::vec3 _offset);
    // The depth range at the pet's x: the default, or the last override zone whose band holds it.
    glm::vec2 GetCurrentClampValuesRange();

private:
    // The hold is over (the finger lifted, or no finger is down any more): the map may pan and every layer takes
    // touches again.
    void EndHold();
    void Lift(glm::vec2 _finger);
    void UpdateCamera();
    glm::vec3 FingerInWorld(glm::vec2 _finger) const;
    float DepthOfFinger(glm::vec2 _finger) const;
};
