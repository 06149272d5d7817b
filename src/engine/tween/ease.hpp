// Easing functions: how a tween's progress (0 at the start, 1 at the end) turns into the share of the change applied.
// Every curve starts at 0 and ends at 1; back, elastic and spring overshoot in between.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // A quick approach that overshoots and settles, as a button springing back.
    Spring,
};

namespace easing {
// The eased share for progress `t`; t is clamped to 0..1.
float Evaluate(Ease ease, float t);
}  // namespace easing

}  // namespace engine
