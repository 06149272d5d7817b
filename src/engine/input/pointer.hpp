// Pointer events for game objects and UI. A raycaster reports what lies under a screen point; the event system asks
// every raycaster, takes the nearest hit (UI before the world) and sends down, up and click in that order, enter and
// exit, and drags. Up always reaches the object that took the down, even if its collider has since been switched off.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Camera;

struct PointerEventData {
    // 0 for the left mouse button and the first finger; further fingers count up.
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};
    // World point of the hit under the pointer, when the hit was in the world.
    glm::vec3 worldPosition{0.0f};
    const Camera* camera = nullptr;
    bool dragging = false;
    Ref<Object> pressed;
    Ref<Object> entered;
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData& event) = 0;
    virtual void OnEndDrag(PointerEventData&) {}
};

struct RaycastHit {
    Ref<Object> object;
    const Camera* camera = nullptr;
    // UI hits sort before world hits; within each, higher priority and then smaller distance win.
    bool ui = false;
    int priority = 0;
    float distance = 0;
    glm::vec3 worldPosition{0.0f};
};

// A component (on a camera, or on a UI canvas) that finds what lies under a screen point.
class Raycaster : public Component {
public:
    virtual void Raycast(glm::vec2 screen_point, std::vector<RaycastHit>& hits) = 0;
};

}  // namespace engine
