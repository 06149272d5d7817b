// A player for scripted runs and tests of the ball-throw game: it reads the scene, follows the flight of a throw at
// each angle of the pet's arm, and picks an angle whose ball meets a fruit still wanted first (or, to lose on
// purpose, one whose ball meets nothing). Scripts then aim and throw through the pointer; tests may set the angle.
#pragma once

#include <glm/glm.hpp>

#include <optional>

namespace engine {
class Engine;
}

namespace scenes::bubble_shooter {

// A throw as the pointer makes it: a sideways drag from `from` by `dragPixels`, then a tap at `from`.
struct BotThrow {
    glm::vec2 from{0.0f};
    float dragPixels = 0;
    float handAngle = 0;
};

// The next throw of the level being played, or none while no throw can be made.
std::optional<BotThrow> NextThrow(bool miss);
// The arm's angle for a throw that meets a wanted fruit first, or (with `miss`) nothing at all.
std::optional<float> ChooseHandAngle(bool miss);
// Turns the arm as a drag to that angle would, for tests that throw without the pointer.
void SetHandAngle(float angle);

}  // namespace scenes::bubble_shooter
