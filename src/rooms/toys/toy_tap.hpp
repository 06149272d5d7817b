// The tap rule the room's toys share: a press is remembered, and a release that follows it quickly enough is a tap;
// a longer press may be a drag of the toy and is no tap. Taps count only while the game takes input and the camera
// is not panning.
#pragma once

namespace toys {

// A release this long after the press, or later, is no tap.
inline constexpr float TAP_MAX_SECONDS = 0.2f;

// The game's time now, as the toys record their presses.
float Now();
// A release now, after a press at `clickTime`, is a tap the toy should answer.
bool IsTapRelease(float clickTime);

}  // namespace toys
