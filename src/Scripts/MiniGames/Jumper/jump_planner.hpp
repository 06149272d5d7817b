// Foresight of one jump: where the platforms of the row above will be while the pet flies up and comes down, and
// whether it lands on one of them. The jumper's bot taps when this says yes, and the tests use it to show that the
// rows a level builds can be cleared with the jump as tuned.
#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace MiniGames::Jumper {

class PlatformBase;

struct JumpModel {
    float force = 10.0f;
    float gravity = 16.0f;
    float footHalfWidth = 0.3f;
    // The feet's height: rising, their top meets a platform's underside.
    float feetHeight = 0.3f;
};

// One platform as it moves on its own: gliding to and fro between bounds, wrapping round (a saucer), or sliding in
// once to a stop (the tutorial platform).
struct PlatformMotion {
    enum class Kind { Still, PingPong, Wrap, SlideIn };
    Kind kind = Kind::Still;
    float x = 0;
    float top = 0;
    float thickness = 0.4f;
    float halfWidth = 1.0f;
    float speed = 0;
    float target = 0;
    float left = 0;
    float right = 0;
    // Where a wrapping platform reappears when it reaches its target.
    float wrapTo = 0;

    void Step(float dt);
};

PlatformMotion MotionOf(const PlatformBase& platform);

// Whether a jump started now from `feet` lands on one of `row` (all in one row), within `margin` of its edges.
bool JumpLands(const JumpModel& model, glm::vec2 feet, std::vector<PlatformMotion> row, float dt, float margin);

// The peak of a jump above its start.
float JumpHeight(const JumpModel& model);

}  // namespace MiniGames::Jumper
