/*
 * Finds a throw by trying it out: ChooseHandAngle steps through the arm's angle range and has Fly
 * trace a ball's arc for each angle until it overlaps a collider. NextThrow turns the chosen angle
 * into a sideways drag in pixels, while SetHandAngle moves the aim bone directly; both go through
 * BoneFor, so they agree on where an angle puts the bone. Nothing is kept between calls: the
 * manager and aim controller are looked up anew, and a result fits only the scene as it stood at
 * that call.
 */
#include "scenes/minigames/bubble_shooter/bubble_shooter_bot.hpp"

#include "Scripts/MiniGames/BubbleShooter/aim_controller.hpp"
#include "Scripts/MiniGames/BubbleShooter/ball.hpp"
#include "Scripts/MiniGames/BubbleShooter/level_manager.hpp"
#include "Scripts/MiniGames/BubbleShooter/targets.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "framework/core/extension_methods.hpp"
#include "scenes/minigames/bubble_shooter/bubble_shooter_parts.hpp"

#include <glm/gtx/rotate_vector.hpp>

#include <cmath>
#include <vector>

namespace scenes::bubble_shooter {
namespace {
using MiniGames::BubbleShooter::Ball;
using MiniGames::BubbleShooter::LevelManager;
using MiniGames::BubbleShooter::Target;

// In degrees. A smaller step finds narrower gaps, but each extra angle costs a whole simulated
// flight.
constexpr float kAngleStep = 0.25f;
// Seconds between overlap checks. At 12 units a second the ball moves 0.1 units per check, well
// under its radius, so it does not step over thin pieces.
constexpr float kFlightStep = 1.0f / 120.0f;
constexpr float kLongestFlight = 6.0f;
constexpr float kGiveUpBelow = -8.0f;
// Where the bot presses: right of the pet and below the goals, away from every button.
constexpr glm::vec2 kPressAt{0.55f, 0.62f};

// What a throw meets first: a fruit still wanted, another fruit (popping it clears the way), anything else.
enum class Meets { Nothing, WantedFruit, OtherFruit, Other };

struct Flight {
    Meets meets = Meets::Nothing;
    const engine::Collider2D* first = nullptr;
};

AimController* Aim() {
    return engine::Engine::Current().FindFirst<AimController>();
}

// Where the aim bone stands for an angle of the arm.
float BoneFor(const AimController& aim, float angle) {
    return ExtensionMethods::Remap(angle, aim.rotationRange.x, aim.rotationRange.y, aim.aimRange.x, aim.aimRange.y);
}

bool Wanted(const LevelManager& manager, const Target& fruit) {
    // A fruit already hit is out of play even while its type's goal is still open.
    if (fruit.GetHit()) return false;
    auto found = manager.goalsList.find(fruit.GetTargetType());
    return found != manager.goalsList.end() && found->second > 0;
}

// The ball's flight at an arm angle, as the throw would start it, up to the first piece it meets.
Flight Fly(const LevelManager& manager, const AimController& aim, float angle) {
    Flight flight;
    Ball* ball = manager.currentBall.get();
    // An empty Flight reads as Meets::Nothing, the same result as an arc that touches no piece.
    if (!ball || !manager.throwingHand || !aim.hand) return flight;
    glm::vec2 hand(manager.throwingHand->transform().position());
    glm::vec2 toward = glm::vec2(ball->transform().position()) - hand;
    // The ball's present direction belongs to the arm's present angle, so only the difference is
    // applied: arm at 30, tested angle 45, turn by 15. An angle read as 350 instead of -10 does no
    // harm, as a full turn changes nothing.
    float turn = angle - aim.hand->transform().localEulerAngles().z;
    glm::vec2 velocity = glm::normalize(glm::rotate(toward, glm::radians(turn))) * manager.throwForce;
    auto* body = ball->object().GetComponent<engine::Rigidbody2D>();
    glm::vec2 gravity = engine::Physics2D::gravity() * (body ? body->gravityScale() : 1.0f);
    auto* collider = ball->object().GetComponent<engine::CircleCollider2D>();
    float radius = collider ? collider->radius() * ball->transform().lossyScale().x : 0.3f;
    // Without the ball's own layer masked out, the overlap could report the held ball itself. The
    // path dots are left out for the same reason.
    std::uint32_t mask = engine::Physics2D::kAllLayers & ~(1u << kBallLayer) & ~(1u << kDotLayer);
    for (float t = kFlightStep; t < kLongestFlight; t += kFlightStep) {
        // The position is worked out from the start each time, so no rounding builds up along the
        // arc. With gravity -10, the drop at t = 0.5 is 1.25 units.
        glm::vec2 at = hand + velocity * t + 0.5f * gravity * t * t;
        if (at.y < kGiveUpBelow) break;
        engine::Collider2D* met = engine::Physics2D::OverlapCircle(at, radius, mask);
        if (!met) continue;
        flight.first = met;
        const Target* fruit = met->object().GetComponent<Target>();
        // Groups as (no Target, or one already hit) first. The flight ends at this first contact,
        // so bounces are not followed.
        flight.meets = !fruit || fruit->GetHit() ? Meets::Other
                       : Wanted(manager, *fruit) ? Meets::WantedFruit
                                                 : Meets::OtherFruit;
        break;
    }
    return flight;
}
}  // namespace

std::optional<float> ChooseHandAngle(bool miss) {
    LevelManager* manager = LevelManager::instance();
    AimController* aim = Aim();
    if (!manager || !aim) return std::nullopt;
    // Runs of neighbouring angles that meet the same wanted fruit; the middle of the longest run is the safest.
    float bestStart = 0;
    int bestLength = 0;
    float runStart = 0;
    int runLength = 0;
    const engine::Collider2D* runFruit = nullptr;
    std::optional<float> otherFruit;
    std::optional<float> anyOther;
    std::optional<float> nothing;
    for (float angle = aim->rotationRange.x; angle <= aim->rotationRange.y; angle += kAngleStep) {
        Flight flight = Fly(*manager, *aim, angle);
        if (flight.meets == Meets::Nothing && !nothing) nothing = angle;
        if (flight.meets == Meets::Other && !anyOther) anyOther = angle;
        if (flight.meets == Meets::OtherFruit && !otherFruit) otherFruit = angle;
        // A different wanted fruit at the next angle also ends the run, because a middle taken
        // across two fruits could point between them.
        bool continues = flight.meets == Meets::WantedFruit && flight.first == runFruit;
        if (!continues) {
            runFruit = flight.meets == Meets::WantedFruit ? flight.first : nullptr;
            runStart = angle;
            runLength = 0;
        }
        if (!runFruit) continue;
        ++runLength;
        // The strict comparison keeps the earlier run when two are equally long.
        if (runLength > bestLength) {
            bestLength = runLength;
            bestStart = runStart;
        }
    }
    // A deliberate miss has no fallback: if every angle meets something, there is no answer.
    if (miss) return nothing;
    // Five angles from 20 cover 20 to 21, and 20 + 4 * 0.25 * 0.5 gives 20.5.
    if (bestLength > 0) return bestStart + float(bestLength - 1) * kAngleStep * 0.5f;
    if (otherFruit) return otherFruit;
    return anyOther ? anyOther : nothing;
}

void SetHandAngle(float angle) {
    AimController* aim = Aim();
    if (!aim || !aim->aimBone) return;
    float bone = BoneFor(*aim, angle);
    glm::vec3 at = aim->aimBone->transform().localPosition();
    at.x = bone;
    aim->aimBone->transform().SetLocalPosition(at);
    aim->SetEulerAngles();
}

std::optional<BotThrow> NextThrow(bool miss) {
    LevelManager* manager = LevelManager::instance();
    AimController* aim = Aim();
    if (!manager || !aim || !aim->aimBone || !manager->CanThrowNow()) return std::nullopt;
    std::optional<float> angle = ChooseHandAngle(miss);
    if (!angle) return std::nullopt;
    float bone = BoneFor(*aim, *angle);
    BotThrow made;
    made.handAngle = *angle;
    // Inverts the drag: bone travel is pixels times sensitivity, so 0.5 units at 0.01 per pixel
    // needs 50 pixels. A negative result drags the other way.
    made.dragPixels = (bone - aim->aimBone->transform().localPosition().x) / aim->sensitivityAndroid;
    made.from = kPressAt * glm::vec2(engine::Screen::width(), engine::Screen::height());
    return made;
}

}  // namespace scenes::bubble_shooter
