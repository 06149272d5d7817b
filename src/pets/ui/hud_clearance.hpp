// Keeps a pet's bubble or timer clear of the screen's own buttons (pause, shop, map, games) and inside the screen:
// when the element, at the place it was given, would run under a button or past an edge, it slides sideways towards
// the middle of the screen until it is clear, and slides back when the way is free again. Elements that keep apart
// (the eggs' timers on their shelf) then also make room for each other, each row pushed away from the screen's edges.
#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/rect_transform.hpp"

#include <glm/vec2.hpp>
#include <vector>

namespace Pet {

// How far, in pixels and sideways, `element` has to move to stay off every one of `obstacles` (screen rectangles,
// y down) and within a screen `screenWidth` wide, keeping `margin` pixels from each; it moves towards the middle of
// the screen. 0 when it is clear where it stands.
float HudClearanceShift(const engine::Rect& element, const std::vector<engine::Rect>& obstacles, float screenWidth,
                        float margin);

// One of a row of elements that keep apart: where it shows once clear of the buttons, and the middle x of its own
// place, which keeps the row in order (one pushed past its neighbour by a button stays before it).
struct RowElement {
    engine::Rect shown;
    float home = 0.0f;
};

// The sideways shifts, in pixels, that keep elements standing in a row (whose heights overlap) `gap` pixels apart:
// those whose place is left of the screen's middle push their neighbours on to the right, those right of it to the
// left, and where the two sides meet they share the way. 0 for one that is clear.
std::vector<float> KeepApartShifts(const std::vector<RowElement>& elements, float screenWidth, float gap);

class HudClearance : public engine::Component {
public:
    // Pixels kept between the element and a button or the screen's edge.
    static constexpr float MARGIN = 8.0f;
    // The tag of the screen's other pieces that pets' elements keep clear of, as of its buttons (the coin counter).
    static constexpr const char* OBSTACLE_TAG = "HudObstacle";

    // Make room for the other elements that keep apart, as well as clearing the buttons.
    bool keepApart = false;

    void LateUpdate() override;

private:
    float KeepApartShift() const;

    // Where this element stood this frame once clear of the buttons, on screen, before making room for others.
    RowElement cleared_{};
    bool hasCleared_ = false;
    // Where the element was put by whoever places it, and where this last moved it.
    glm::vec2 base_{0.0f};
    glm::vec2 written_{0.0f};
    bool placed_ = false;
};

}  // namespace Pet
