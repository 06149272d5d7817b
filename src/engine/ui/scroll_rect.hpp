// A scroll view: content that a finger drags inside a viewport, coasting on after a flick and springing back when
// pulled past its ends. The content is a child of the viewport; a RectMask on the viewport cuts off the rest.
#pragma once

#include "engine/core/signal.hpp"
#include "engine/input/pointer.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

enum class MovementType : std::uint8_t { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public DragHandler, public PointerDownHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the spring takes to pull content back.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of speed left after one second of coasting.
    float decelerationRate = 0.135f;
    // Canvas units per second, per axis.
    glm::vec2 velocity{0.0f};
    Signal<glm::vec2> onValueChanged;

    // 0 shows the left or bottom end, 1 the right or top end.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    void StopMovement() { velocity = glm::vec2(0.0f); }
    bool dragging() const { return dragging_; }

    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

private:
    RectTransform* View() const;
    // Content and view as rectangles in the viewport's space.
    Rect ContentBounds() const;
    // How far content must move (per axis) to stop overhanging the view after moving by `delta`.
    glm::vec2 Offset(glm::vec2 delta) const;
    void MoveContent(glm::vec2 position);
    bool PointerInView(const PointerEventData& event, glm::vec2& local) const;

    bool dragging_ = false;
    glm::vec2 pointer_start_{0.0f};
    glm::vec2 content_start_{0.0f};
    glm::vec2 previous_position_{0.0f};
};

}  // namespace engine
