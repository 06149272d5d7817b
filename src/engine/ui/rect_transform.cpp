/*
 * Turns anchors, pivot, offset and size into a rectangle around the pivot and a Transform
 * position, and maps points between element, canvas and screen. ParentRect reads the parent's
 * stored rect, so parents must be applied before their children. The mappings rebuild their matrix
 * from the present Transforms on each call, but use the rect of the last Apply.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

// With a parent 400 wide and anchors at 0.25 and 0.75, asking for 250 stores a sizeDelta of 50.
// The new rect is applied at once, but children are not laid out again here.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect parent = ParentRect();
    sizeDelta[axis] = size - parent.size()[axis] * (anchorMax[axis] - anchorMin[axis]);
    Apply(parent);
}

// Without a RectTransform or Canvas directly above, the parent rect is empty, so anchors add
// nothing and the size is sizeDelta alone.
Rect RectTransform::ParentRect() const {
    Transform* parent = transform().parent();
    if (!parent) return {};
    if (auto* above = parent->object().GetComponent<RectTransform>()) return above->rect();
    if (auto* root = parent->object().GetComponent<Canvas>()) return root->rootRect();
    return {};
}

// The result is relative to the pivot, so anchoredPosition plays no part: size (200, 100) with
// pivot (0.5, 0) gives x -100 and y 0.
Rect RectTransform::Compute(const Rect& parent) const {
    glm::vec2 low = parent.min() + anchorMin * parent.size();
    glm::vec2 high = parent.min() + anchorMax * parent.size();
    glm::vec2 size = high - low + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::Apply(const Rect& parent) {
    rect_ = Compute(parent);
    glm::vec2 low = parent.min() + anchorMin * parent.size();
    glm::vec2 high = parent.min() + anchorMax * parent.size();
    // The offset is measured from the point that the pivot picks between the anchors; with equal
    // anchors that is the anchor itself.
    glm::vec2 place = low + (high - low) * pivot + anchoredPosition;
    glm::vec3 local = transform().localPosition();
    // Layout sets only x and y, so a z given by other code survives.
    if (local.x != place.x || local.y != place.y) transform().SetLocalPosition({place.x, place.y, local.z});
}

Canvas* RectTransform::canvas() const {
    return object().GetComponentInParent<Canvas>();
}

// Each ancestor multiplies from the left, so the element's own transform acts first. The walk
// stops before the Canvas's transform, which keeps the result in canvas space.
glm::mat4 RectTransform::canvasMatrix() const {
    glm::mat4 matrix(1.0f);
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (t->object().GetComponent<Canvas>()) break;
        matrix = LocalMatrix(*t) * matrix;
    }
    return matrix;
}

std::array<glm::vec2, 4> RectTransform::canvasCorners() const {
    glm::mat4 m = canvasMatrix();
    Rect r = rect_;
    auto at = [&](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0, 1)); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

// On false, `local` is left unwritten, so callers must test the result before using it.
bool RectTransform::ScreenToLocal(glm::vec2 screen, glm::vec2& local) const {
    Canvas* owner = canvas();
    if (!owner) return false;
    glm::vec2 on_canvas;
    if (!owner->ScreenToCanvas(screen, on_canvas)) return false;
    glm::mat4 m = canvasMatrix();
    // Elements may be rotated or scaled, but they stay in the canvas plane.
    glm::mat4 inverse = glm::inverse(m);
    local = glm::vec2(inverse * glm::vec4(on_canvas, 0, 1));
    return true;
}

Rect RectTransform::screenRect() const {
    Canvas* owner = canvas();
    if (!owner) return {};
    std::array<glm::vec2, 4> corners = canvasCorners();
    for (glm::vec2& corner : corners)
        corner = owner->CanvasToScreen(corner);
    // Rotation and the downward y of the screen can make any corner the outermost one, so all four
    // are compared.
    glm::vec2 low = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    glm::vec2 high = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The order of the test matters: `local` has a value only once the mapping succeeds. Points on the
// edge count as inside.
bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 local;
    return ScreenToLocal(screen, local) && rect_.Contains(local);
}

// Points are scaled first, then rotated, then moved.
glm::mat4 LocalMatrix(const Transform& transform) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), transform.localPosition());
    m *= glm::mat4_cast(transform.localRotation());
    return glm::scale(m, transform.localScale());
}

}  // namespace engine
