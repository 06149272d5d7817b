// What the two camera hints share: a pair of arrows at the screen's edges, one of which points towards something
// off screen, and the camera's glide there when an arrow is tapped.
#pragma once

#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"

#include <functional>

namespace camera_hints {

struct Arrows {
    engine::Ref<engine::Object> left;
    engine::Ref<engine::Object> right;

    void Hide() const;
    // Shows the arrow on the side of `towards` (the right one for a positive X distance), hiding the other; an
    // arrow already shown is left alone.
    void Point(float towards) const;
};

// The camera's X now; 0 without a camera controller in the scene.
float CameraX();

// Glides the camera to `targetX` over `duration`. When the hint was enabled, the arrows are hidden, the hint is
// disabled and `reenable` runs after the glide; the delayed call's id is returned (0 when none was needed).
engine::TweenId MoveCameraTo(float targetX, float duration, bool& hintEnabled, const Arrows& arrows,
                             const engine::Component& owner, std::function<void()> reenable);

}  // namespace camera_hints
