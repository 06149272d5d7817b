// Automatic layout: groups that line their children up in a row, a column or a grid, with padding, spacing and
// alignment; a fitter that sizes an element to its content; and per-element size wishes. The canvas runs them as it
// lays out, parents before children, so groups see the preferred sizes of what they hold.
#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/rect_transform.hpp"

#include <glm/glm.hpp>

namespace engine {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

enum class ChildAlignment : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Wishes of one element; negative values mean none.
class LayoutElement : public Component {
public:
    glm::vec2 preferredSize{-1.0f};
    // A share of the room left over in a group that expands its children.
    glm::vec2 flexibleSize{-1.0f};
    bool ignoreLayout = false;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    // Places the children inside `self`, which is already laid out.
    virtual void Arrange(RectTransform& self) = 0;
    virtual glm::vec2 Preferred(const RectTransform& self) const = 0;

protected:
    std::vector<RectTransform*> Children(const RectTransform& self) const;
    // Places a child at `position` (its top left, from the top left of `self`) with `size`.
    static void Place(RectTransform& child, glm::vec2 position, glm::vec2 size);
    glm::vec2 AlignmentFactors() const;
};

// A row (horizontal) or a column (vertical).
class LineLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Sets the children's size along each axis (from their preferred size), or leaves it to them.
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    // Spreads spare room over the children along each axis.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    void Arrange(RectTransform& self) override;
    glm::vec2 Preferred(const RectTransform& self) const override;

protected:
    explicit LineLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange(RectTransform& self) override;
    glm::vec2 Preferred(const RectTransform& self) const override;

private:
    glm::ivec2 Grid(const RectTransform& self, int count) const;
};

// Sizes its element to the preferred size of its content along the chosen axes.
class ContentSizeFitter : public Component {
public:
    bool fitWidth = false;
    bool fitHeight = false;
    void Fit(RectTransform& self) const;
};

// The size an element would like: a LayoutElement's wish, a group's content, a graphic's own size, or what it has.
glm::vec2 PreferredSize(const RectTransform& element);

}  // namespace engine
