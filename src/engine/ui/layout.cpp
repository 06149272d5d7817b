/*
 * Works out where the children of rows, columns and grids go, and what size an element would like.
 * Arrange reads the group's own rect, so that must be current, and writes only the children's
 * anchors, sizeDelta and anchoredPosition; their rects follow when RectTransform::Apply runs on
 * them. PreferredSize asks a group for Preferred, which for a line asks PreferredSize of its
 * children again, so nested wishes are summed from the innermost elements outwards.
 */
#include "engine/ui/layout.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/graphic.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Spans inside the padding, measured from the top left with y growing downwards.
struct Inner {
    glm::vec2 size;
};

// Padding wider than the rect gives a negative size, so callers clamp where that matters.
Inner InnerOf(const RectTransform& self, const Padding& padding) {
    Rect r = self.rect();
    return {{r.width - padding.left - padding.right, r.height - padding.top - padding.bottom}};
}

// Computed afresh from the parent's rect instead of read from the child's rect(), so a sizeDelta
// changed since the last layout already counts.
glm::vec2 OwnSize(const RectTransform& child) {
    return child.Compute(child.ParentRect()).size();
}
}  // namespace

// Keeps the order of the Transform's children, which is the order of placing. Inactive objects
// take no slot and leave no gap.
std::vector<RectTransform*> LayoutGroup::Children(const RectTransform& self) const {
    std::vector<RectTransform*> children;
    for (Transform* child : self.transform().children()) {
        Object& object = child->object();
        if (!object.activeSelf()) continue;
        auto* rect = object.GetComponent<RectTransform>();
        auto* element = object.GetComponent<LayoutElement>();
        if (rect && !(element && element->ignoreLayout)) children.push_back(rect);
    }
    return children;
}

// Both anchors go to the parent's top left, so sizeDelta is the whole size. The offset is to the
// pivot and y is negated because UI space grows upwards: position (10, 20), size (100, 40) and a
// centred pivot give anchoredPosition (60, -40).
void LayoutGroup::Place(RectTransform& child, glm::vec2 position, glm::vec2 size) {
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    child.anchoredPosition = {position.x + child.pivot.x * size.x, -(position.y + (1.0f - child.pivot.y) * size.y)};
}

// Depends on the order of ChildAlignment, three to a row from the top. MiddleRight is 5, so x is 2
// * 0.5 = 1 and y is 1 * 0.5 = 0.5; these are shares of the free room to leave at the left and
// top.
glm::vec2 LayoutGroup::AlignmentFactors() const {
    auto index = int(childAlignment);
    return {float(index % 3) * 0.5f, float(index / 3) * 0.5f};
}

void LineLayoutGroup::Arrange(RectTransform& self) {
    std::vector<RectTransform*> children = Children(self);
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    // An empty list must stop here: size() - 1 below would wrap round, and the share would divide
    // by zero.
    if (children.empty()) return;
    int main = axis_;
    int cross = 1 - axis_;
    bool control[2] = {controlChildWidth, controlChildHeight};
    bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    glm::vec2 inner = InnerOf(self, padding).size;
    glm::vec2 start{padding.left, padding.top};
    glm::vec2 align = AlignmentFactors();

    std::vector<glm::vec2> sizes;
    float total = spacing * float(children.size() - 1);
    for (RectTransform* child : children) {
        // Place gives the child point anchors, so on later passes this returns the sizeDelta
        // written last time and an uncontrolled size holds steady.
        glm::vec2 size = OwnSize(*child);
        glm::vec2 wish = PreferredSize(*child);
        for (int a : {0, 1})
            if (control[a]) size[a] = wish[a];
        if (control[cross] && expand[cross]) size[cross] = inner[cross];
        sizes.push_back(size);
        total += size[main];
    }
    // With 300 inside, children of 50 and 100 and spacing 10, total is 160, so expanding shares
    // 140 as 70 each and the slots are 120 and 170. Children that do not fit are not shrunk.
    float spare = std::max(0.0f, inner[main] - total);
    float share = expand[main] ? spare / float(children.size()) : 0.0f;
    // Uses the unclamped difference, so an overfull line overhangs according to its alignment: 300
    // of centred content in 200 starts 50 before the padding edge.
    float along = start[main] + (expand[main] ? 0.0f : (inner[main] - total) * align[main]);
    for (std::size_t i = 0; i < children.size(); ++i) {
        glm::vec2 size = sizes[i];
        float slot = size[main] + share;
        // A controlled child fills its slot; any other keeps its size and is aligned within the
        // slot.
        if (control[main]) {
            size[main] = slot;
        }
        glm::vec2 position;
        position[main] = along + (slot - size[main]) * align[main];
        position[cross] = start[cross] + (inner[cross] - size[cross]) * align[cross];
        Place(*children[i], position, size);
        along += slot + spacing;
    }
}

// Wishes add up along the line, while across it the largest one decides. Spacing counts only
// between children, so an empty group wants just its padding.
glm::vec2 LineLayoutGroup::Preferred(const RectTransform& self) const {
    std::vector<RectTransform*> children = Children(self);
    glm::vec2 size{0.0f};
    for (RectTransform* child : children) {
        glm::vec2 wish = PreferredSize(*child);
        size[axis_] += wish[axis_];
        size[1 - axis_] = std::max(size[1 - axis_], wish[1 - axis_]);
    }
    if (!children.empty()) size[axis_] += spacing * float(children.size() - 1);
    return size + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

// Returns columns and rows, rounding the derived count up: 7 children in 3 fixed columns need (7 +
// 2) / 3 = 3 rows. A constraintCount below 1 counts as 1, which also keeps the division valid.
glm::ivec2 GridLayoutGroup::Grid(const RectTransform& self, int count) const {
    int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) return {fixed, (count + fixed - 1) / fixed};
    if (constraint == Constraint::FixedRowCount) return {(count + fixed - 1) / fixed, fixed};
    float inner = InnerOf(self, padding).size.x;
    // The last column needs no spacing after it, so one spacing is added to the width: 320 inside
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps an exact fit
    // from losing a column to rounding.
    int columns = std::max(1, int(std::floor((inner + spacing.x) / (cellSize.x + spacing.x) + 1e-4f)));
    return {columns, (count + columns - 1) / columns};
}

void GridLayoutGroup::Arrange(RectTransform& self) {
    std::vector<RectTransform*> children = Children(self);
    if (children.empty()) return;
    glm::ivec2 grid = Grid(self, int(children.size()));
    glm::vec2 block = glm::vec2(grid) * cellSize + glm::vec2(glm::max(grid - 1, glm::ivec2(0))) * spacing;
    // The whole block is aligned, so a part-filled last row still starts at the block's left edge.
    glm::vec2 start = glm::vec2(padding.left, padding.top) + (InnerOf(self, padding).size - block) * AlignmentFactors();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Fills row by row under each constraint: with 3 columns, index 4 lands in column 1 of row
        // 1.
        glm::vec2 cell{float(int(i) % grid.x), float(int(i) / grid.x)};
        Place(*children[i], start + cell * (cellSize + spacing), cellSize);
    }
}

glm::vec2 GridLayoutGroup::Preferred(const RectTransform& self) const {
    // An empty grid is measured as if it held one child.
    glm::ivec2 grid = Grid(self, std::max(1, int(Children(self).size())));
    glm::vec2 block = glm::vec2(grid) * cellSize + glm::vec2(glm::max(grid - 1, glm::ivec2(0))) * spacing;
    return block + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

// sizeDelta is what is added to the span between the anchors, so that span comes off the wish: 300
// wanted across a 400 span stores -100. The rect itself changes at the next Apply.
void ContentSizeFitter::Fit(RectTransform& self) const {
    glm::vec2 wish = PreferredSize(self);
    Rect parent = self.ParentRect();
    glm::vec2 span = parent.size() * (self.anchorMax - self.anchorMin);
    if (fitWidth) self.sizeDelta.x = wish.x - span.x;
    if (fitHeight) self.sizeDelta.y = wish.y - span.y;
}

glm::vec2 PreferredSize(const RectTransform& element) {
    const Object& object = element.object();
    // Without a wish of its own, an element wants the size its anchors and sizeDelta give it.
    glm::vec2 size = OwnSize(element);
    // An enabled group takes precedence over any graphic on the same object; a disabled one falls
    // through to the graphics.
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) {
        size = group->Preferred(element);
    } else {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            glm::vec2 wish = graphic->preferredSize();
            // A negative width marks a graphic without a size of its own. The first enabled
            // graphic that has one decides.
            if (wish.x < 0 || !graphic->enabled()) continue;
            size = wish;
            break;
        }
    }
    // Comes last so that explicit wishes win, axis by axis: (80, -1) fixes the width and keeps the
    // height found above. Zero is a real wish.
    if (auto* wish = object.GetComponent<LayoutElement>()) {
        for (int a : {0, 1})
            if (wish->preferredSize[a] >= 0) size[a] = wish->preferredSize[a];
    }
    return size;
}

}  // namespace engine
