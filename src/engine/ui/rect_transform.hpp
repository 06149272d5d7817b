// The rectangle of a UI element, kept beside the object's Transform: anchors in the parent's rectangle, a pivot, an
// offset and a size. The canvas lays its elements out each frame and writes the pivot's place into the Transform, so
// that rotation and scale (a button's squash) still work as they do anywhere.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

#include <array>

namespace engine {

class Canvas;

// A rectangle as min corner and size, y up.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // Anchors at the parent's corners with no offset: the element fills its parent.
    void Stretch();
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    // Sets sizeDelta so that the element ends up `size` wide or high with its present anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in the element's own space (the pivot at the origin), from the last layout.
    Rect rect() const { return rect_; }
    // Lays the element out in its parent's rectangle and places the Transform; the canvas calls this.
    void Apply(const Rect& parent);
    // The rectangle the element would have in `parent`, without applying it.
    Rect Compute(const Rect& parent) const;

    // The canvas that draws this element, and the matrix from the element's space to the canvas's.
    Canvas* canvas() const;
    glm::mat4 canvasMatrix() const;
    // Corners in canvas space: bottom left, top left, top right, bottom right.
    std::array<glm::vec2, 4> canvasCorners() const;
    // The smallest screen rectangle (pixels; x, y at the top left, y down) around the element as shown now.
    Rect screenRect() const;
    // Is the screen point (pixels, y down) inside the element, as the canvas shows it now?
    bool ContainsScreenPoint(glm::vec2 screen) const;
    // The screen point in the element's space; false when it cannot be mapped (a canvas edge-on).
    bool ScreenToLocal(glm::vec2 screen, glm::vec2& local) const;

    // The rectangle this element is laid out in: its parent element's, or the canvas's.
    Rect ParentRect() const;

private:
    Rect rect_{-50, -50, 100, 100};
};

// The local matrix of one transform, from its position, rotation and scale.
glm::mat4 LocalMatrix(const Transform& transform);

}  // namespace engine
