/*
 * Plays a jump forward in small time steps against copies of the platforms, without touching the
 * live scene. MotionOf turns a live platform into a plain record of its position and way of
 * moving, and JumpLands advances those records together with the pet's height until it lands,
 * misses or runs out of time. The result is only as good as the match with the real frame, so a
 * change to how platforms or the pet move has to be made here too.
 */
#include "Scripts/MiniGames/Jumper/jump_planner.hpp"

#include "Scripts/MiniGames/Jumper/level_generator.hpp"
#include "Scripts/MiniGames/Jumper/platforms.hpp"
#include "engine/core/object.hpp"

#include <cmath>

namespace MiniGames::Jumper {
namespace {
constexpr float kArrived = 0.001f;
float Toward(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}
// Long enough for any jump to come back down past its start.
constexpr float kMaxFlight = 4.0f;
}  // namespace

void PlatformMotion::Step(float dt) {
    if (kind == Kind::Still) return;
    x = Toward(x, target, speed * dt);
    // Toward returns the target itself on arrival, so the turn, wrap or stop happens in the same
    // step that gets there.
    if (std::abs(x - target) >= kArrived) return;
    if (kind == Kind::PingPong) target = target == left ? right : left;
    if (kind == Kind::Wrap) x = wrapTo;
    if (kind == Kind::SlideIn) kind = Kind::Still;
}

PlatformMotion MotionOf(const PlatformBase& platform) {
    PlatformMotion motion;
    glm::vec3 at = platform.transform().position();
    motion.x = at.x;
    motion.top = platform.Top();
    motion.thickness = platform.thickness;
    motion.halfWidth = platform.GetWidth() * 0.5f;
    LevelGenerator* generator = LevelGenerator::instance();
    // Without a generator the speed is zero and the platform's own bounds stand in.
    float speed = generator ? generator->platformMovementSpeed : 0.0f;
    motion.speed = speed * platform.speedMult;
    motion.target = platform.currentMoveTargetX;
    motion.left = generator ? generator->leftBound : platform.leftBound;
    motion.right = generator ? generator->rightBound : platform.rightBound;
    // A platform that is not moving keeps the default kind, Still, whatever speed and target were
    // filled in.
    if (!platform.shouldMove) return motion;
    if (auto* saucer = dynamic_cast<const SpaceshipPlatform*>(&platform)) {
        motion.kind = PlatformMotion::Kind::Wrap;
        motion.wrapTo = saucer->movingLeft ? saucer->rightXPoint : saucer->leftXPoint;
    } else if (auto* tutorial = dynamic_cast<const TutorialPlatform*>(&platform)) {
        motion.kind = PlatformMotion::Kind::SlideIn;
        // The slide uses the platform's own speed, without the generator's speed or the
        // multiplier, and ends at x = 0.
        motion.speed = tutorial->speed;
        motion.target = 0;
    } else {
        motion.kind = PlatformMotion::Kind::PingPong;
    }
    return motion;
}

float JumpHeight(const JumpModel& model) {
    // Rising ends when the speed is used up, at force squared over twice the gravity: 10 and 16
    // give 100 / 32 = 3.125.
    return model.force * model.force / (2.0f * model.gravity);
}

// The row is taken by value because the simulation moves and removes its entries. `dt` must be
// positive, or time never advances.
bool JumpLands(const JumpModel& model, glm::vec2 feet, std::vector<PlatformMotion> row, float dt, float margin) {
    float y = feet.y;
    float v = model.force;
    auto over = [&](const PlatformMotion& p) {
        // The margin tightens the landing test: half widths of 1 and 0.3 with a margin of 0.1
        // allow an offset of up to 1.2.
        return std::abs(feet.x - p.x) <= p.halfWidth + model.footHalfWidth - margin;
    };
    for (float t = 0; t < kMaxFlight; t += dt) {
        // The same order as the game's frame: the pet moves, meets the platforms, then the platforms glide on.
        float previous = y;
        v -= model.gravity * dt;
        y += v * dt;
        for (std::size_t i = 0; i < row.size(); ++i) {
            PlatformMotion& p = row[i];
            float bottom = p.top - p.thickness;
            float head = y + model.feetHeight;
            // The head must cross the underside within this very step, so a platform it has
            // already passed is not touched again. No margin applies here.
            if (v > 0 && previous + model.feetHeight < bottom && head >= bottom &&
                p.kind != PlatformMotion::Kind::Still && std::abs(feet.x - p.x) <= p.halfWidth + model.footHalfWidth) {
                // Touched from below: it stops for good, and the rest of its row goes.
                p.kind = PlatformMotion::Kind::Still;
                // The assignment replaces the vector that `p` refers into, so the loop has to end
                // right after it.
                row = {p};
                break;
            }
            if (v <= 0 && previous >= p.top && y <= p.top) {
                // The row shares one height, so crossing one top decides for all of them: the pet
                // is over some platform now or it has missed.
                for (const PlatformMotion& each : row)
                    if (over(each)) return true;
                return false;
            }
        }
        if (v <= 0 && y < feet.y - 1.0f) return false;
        for (PlatformMotion& p : row)
            p.Step(dt);
    }
    return false;
}

}  // namespace MiniGames::Jumper
