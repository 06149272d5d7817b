/*
 * Moves the content's anchoredPosition, either under a finger or by itself in LateUpdate, always
 * through MoveContent. OnBeginDrag records where finger and content were, OnDrag places the
 * content relative to that, and LateUpdate measures the speed that carries on after OnEndDrag.
 * Offset serves both paths: it tells how far the content would have to move back to cover the
 * view.
 */
#include "engine/ui/scroll_rect.hpp"

#include "engine/core/object.hpp"
#include "engine/core/time.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Below this speed coasting stops.
constexpr float kRestSpeed = 1.0f;
// How quickly the measured speed follows the finger during a drag.
constexpr float kVelocitySmoothing = 10.0f;
// A finger slower than this, in pixels a second, when it lets go has come to rest: the release is no flick.
constexpr float kStillFingerSpeed = 30.0f;
// How hard the content resists being pulled past its end.
constexpr float kRubberStiffness = 0.55f;

// Turns an overhang into a smaller one that keeps its sign and stays below the view's size: 100
// past the end of a 500 view gives about 50. An empty view returns 0, as the formula divides by
// its size.
float RubberDelta(float over, float view) {
    if (view <= 0) return 0;
    return (1 - 1 / (std::abs(over) * kRubberStiffness / view + 1)) * view * (over < 0 ? -1.0f : 1.0f);
}

// A spring that settles in about `time` seconds without overshooting.
float SmoothDamp(float current, float target, float& speed, float time, float dt) {
    time = std::max(0.0001f, time);
    float omega = 2.0f / time;
    float x = omega * dt;
    // An approximation of exp(-x) that stays between 0 and 1 for any positive step, so a long
    // frame cannot make the spring blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step reached or passed the target from either side; it then lands exactly
    // there with no speed left.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* view = viewport.get()) return view;
    return object().GetComponent<RectTransform>();
}

// Built from the Transform's position and scale, so it is current only after Apply; rotation is
// not considered. Callers check that content is set.
Rect ScrollRect::ContentBounds() const {
    Rect own = content->rect();
    glm::vec3 place = content->transform().localPosition();
    glm::vec2 scale = glm::vec2(content->transform().localScale());
    return {place.x + own.x * scale.x, place.y + own.y * scale.y, own.width * scale.x, own.height * scale.y};
}

glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    // With no correction, unrestricted content neither resists nor springs back.
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view = View()->rect();
    Rect bounds = ContentBounds();
    bool axes[2] = {horizontal, vertical};
    for (int a : {0, 1}) {
        if (!axes[a]) continue;
        float low = bounds.min()[a] + delta[a];
        float high = bounds.max()[a] + delta[a];
        float size = bounds.size()[a];
        float view_size = view.size()[a];
        // Content smaller than the view stays at its start: the top for lists, the left for rows.
        if (size < view_size) {
            // y grows upwards, so the start is the maximum on the vertical axis and the minimum on
            // the horizontal one.
            offset[a] = a == 1 ? view.max()[a] - high : view.min()[a] - low;
            continue;
        }
        // Content at least as large as the view can leave a gap at one end only. In a view from 0
        // to 500, content from -450 to 350 gets an offset of 150.
        if (low > view.min()[a]) offset[a] = view.min()[a] - low;
        if (high < view.max()[a]) offset[a] = view.max()[a] - high;
    }
    return offset;
}

// An axis that is switched off keeps its place whatever the caller asks. Apply runs at once
// because ContentBounds, and so the position sent to listeners, reads the Transform. An unchanged
// position emits nothing.
void ScrollRect::MoveContent(glm::vec2 position) {
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    if (position == content->anchoredPosition) return;
    content->anchoredPosition = position;
    content->Apply(content->ParentRect());
    onValueChanged.Emit(normalizedPosition());
}

glm::vec2 ScrollRect::normalizedPosition() const {
    if (!content) return glm::vec2(0.0f);
    Rect view = View()->rect();
    Rect bounds = ContentBounds();
    glm::vec2 position{0.0f};
    for (int a : {0, 1}) {
        float room = bounds.size()[a] - view.size()[a];
        // Content that fits the view has no range to scroll, so that axis reports 0 and the
        // division is avoided.
        if (room <= 0) continue;
        // Content of 800 in a view of 500 has 300 of room; with its low edge 150 below the view's,
        // the result is 0.5.
        position[a] = (view.min()[a] - bounds.min()[a]) / room;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    if (!content) return;
    Rect view = View()->rect();
    Rect bounds = ContentBounds();
    glm::vec2 target = content->anchoredPosition;
    for (int a : {0, 1}) {
        float room = bounds.size()[a] - view.size()[a];
        if (room <= 0) continue;
        float wanted_min = view.min()[a] - std::clamp(position[a], 0.0f, 1.0f) * room;
        // Shifts by the difference between the wanted and the present low edge, so it works with
        // any anchors and pivot.
        target[a] += wanted_min - bounds.min()[a];
    }
    velocity = glm::vec2(0.0f);
    MoveContent(target);
}

// Tells only whether the point can be mapped into the view's space; a point outside the view's
// rectangle passes too, so a drag can continue beyond the edge.
bool ScrollRect::PointerInView(const PointerEventData& event, glm::vec2& local) const {
    return View()->ScreenToLocal(event.position, local);
}

void ScrollRect::OnPointerDown(PointerEventData&) {
    // A finger on coasting content catches it.
    velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    // The start is kept in the view's space, which stays put while the content moves under the
    // finger.
    if (!content || !PointerInView(event, pointer_start_)) return;
    dragging_ = true;
    velocity = glm::vec2(0.0f);
    content_start_ = content->anchoredPosition;
    previous_position_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    glm::vec2 local;
    if (!dragging_ || !content || !PointerInView(event, local)) return;
    // Taken from the start of the drag and not from the last event, so the resistance below does
    // not build up on itself.
    glm::vec2 position = content_start_ + (local - pointer_start_);
    // Offset works from where the content is now, so it is given the step from there.
    glm::vec2 offset = Offset(position - content->anchoredPosition);
    // This brings the content exactly to its end; elastic movement then gives part of the pull
    // back. With a 500 view and 100 too far, offset is -100 and about 50 of it is returned.
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Pulled past an end, the content follows the finger less and less.
        Rect view = View()->rect();
        for (int a : {0, 1})
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], view.size()[a]);
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    // Judged per axis, so a vertical flick sheds its slight sideways drift.
    for (int a : {0, 1})
        if (std::abs(velocity[a]) < kStillFingerSpeed) velocity[a] = 0;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::unscaledDelta();
    // The measured speed below divides by dt.
    if (dt <= 0) return;
    glm::vec2 offset = Offset(glm::vec2(0.0f));
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
        glm::vec2 position = content->anchoredPosition;
        for (int a : {0, 1}) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity[a];
                // The spring starts from the present speed, so a flick that runs past the end
                // slows and returns without a jolt. The other axis may go on coasting meanwhile.
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                velocity[a] = std::abs(speed) < kRestSpeed ? 0.0f : speed;
            } else if (inertia) {
                // The power of dt makes the slowing independent of frame rate: at 0.135, a speed
                // of 1000 is about 135 after a second.
                velocity[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[a]) < kRestSpeed) velocity[a] = 0;
                position[a] += velocity[a] * dt;
            } else {
                velocity[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += Offset(position - content->anchoredPosition);
        MoveContent(position);
    }
    if (dragging_ && inertia) {
        glm::vec2 measured = (content->anchoredPosition - previous_position_) / dt;
        // Closes part of the gap each frame, a fifth at 0.02 s, which evens out jerky input. The
        // cap at 1 prevents overshooting on long frames, and a finger held still lets the speed
        // fade.
        velocity += (measured - velocity) * std::min(1.0f, dt * kVelocitySmoothing);
    }
    // Stored on each frame that gets this far, dragging or not, so the next measurement spans a
    // single step.
    previous_position_ = content->anchoredPosition;
}

}  // namespace engine
