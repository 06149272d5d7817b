/*
 * Gives the backdrop's sprites random looks at start and then moves them a little each frame. A
 * sprite is scaled in Awake; the base Start then picks its picture and sorting order, and the
 * subclasses call it before drawing their own speed, heading or target. Clouds, fish and flyers
 * step by speed times the frame's delta, while balloons ease between two points. Clouds work in
 * world coordinates, the others in local ones. A particle field is set up through Initialize
 * instead and has no update of its own here.
 */
#include "Scripts/MiniGames/Jumper/decorations.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/tween/noise.hpp"

#include <cmath>

namespace MiniGames::Jumper {
namespace {
constexpr float kArrived = 0.001f;
// Lands exactly on `to` when a step would reach or pass it, so a mover cannot jitter round its
// target: from 7.9 to 8 with a step of 0.5 gives 8, not 8.4.
float Toward(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}
}  // namespace

void BackgroundObject::Awake() {
    float s = engine::random::Range(sizeRange.x, sizeRange.y);
    transform().SetLocalScale(glm::vec3(s));
}

void BackgroundObject::Start() {
    auto* renderer = object().GetComponentInChildren<engine::SpriteRenderer>();
    if (!renderer) return;
    if (!sprites.empty())
        renderer->sprite =
            engine::Sprites::TryFind(sprites[std::size_t(engine::random::Range(0, int(sprites.size())))]);
    renderer->sortingOrder = sortingOrder;
}

float BackgroundObject::Width() const {
    auto* renderer = object().GetComponentInChildren<engine::SpriteRenderer>();
    return renderer ? renderer->bounds().size().x : 1.0f;
}

void BackgroundObject::Mirror(bool mirrored) {
    if (auto* renderer = object().GetComponentInChildren<engine::SpriteRenderer>()) renderer->flipX = mirrored;
}

void Cloud::Start() {
    BackgroundObject::Start();
    speed = engine::random::Range(speedRange.x, speedRange.y);
    Mirror(engine::random::Value() < 0.5f);
    // Clouds that start within the same rounded second drift the same way.
    movingLeft = int(std::lround(engine::Time::realtimeSinceStartup())) % 2 == 0;
}

void Cloud::Update() {
    // Widening the bounds by half the width puts a sprite centred on its position wholly beyond
    // them when it wraps: bounds of -8 and 8 with a width of 2 give -9 and 9.
    float w = Width() * 0.5f;
    float left = leftMaxBound - w;
    float right = rightMaxBound + w;
    glm::vec3 at = transform().position();
    float target = movingLeft ? left : right;
    at.x = Toward(at.x, target, speed * engine::Time::delta());
    if (std::abs(target - at.x) < kArrived) at.x = movingLeft ? right : left;
    transform().SetPosition(at);
}

void Fish::Start() {
    BackgroundObject::Start();
    targetX = engine::random::Value() < 0.5f ? leftMaxBound : rightMaxBound;
    speed = engine::random::Range(speedRange.x, speedRange.y);
    initialY = transform().localPosition().y;
    // The facing follows the sign of the target, not the direction of travel, so it relies on the
    // bounds lying on either side of zero.
    Mirror(targetX > 0);
}

void Fish::Update() {
    glm::vec3 at = transform().localPosition();
    at.x = Toward(at.x, targetX, speed * engine::Time::delta());
    at.y = initialY + noiseAmplitude * engine::noise::Perlin(float(engine::Time::time()) * noiseFrequency, 0.0f);
    if (std::abs(targetX - at.x) < kArrived) {
        targetX = targetX == leftMaxBound ? rightMaxBound : leftMaxBound;
        Mirror(targetX > 0);
    }
    transform().SetLocalPosition({at.x, at.y, 0.0f});
}

void FlyingObject::Start() {
    BackgroundObject::Start();
    speed = engine::random::Range(speedRange.x, speedRange.y);
    initialY = transform().localPosition().y;
    target.x =
        int(std::lround(engine::Time::realtimeSinceStartup())) % 2 == 1 ? rightMaxBound + 1.0f : leftMaxBound - 1.0f;
    // target.x must be set first, because the mirroring compares it with the current position.
    PickTarget();
}

void FlyingObject::PickTarget() {
    target.y = engine::random::Range(initialY - amplitude, initialY + amplitude);
    glm::vec3 at = transform().localPosition();
    Mirror(target.x < at.x);
}

void FlyingObject::Update() {
    glm::vec3 at = transform().localPosition();
    glm::vec2 here(at.x, at.y);
    glm::vec2 gap = target - here;
    float length = glm::length(gap);
    float step = speed * engine::Time::delta();
    // This also catches a gap of zero, which the division further down could not take.
    if (length <= step) {
        transform().SetLocalPosition({target.x, target.y, at.z});
        target.x = target.x > 0 ? leftMaxBound - 1.0f : rightMaxBound + 1.0f;
        PickTarget();
        return;
    }
    here += gap / length * step;
    transform().SetLocalPosition({here.x, here.y, at.z});
}

void AirBalloon::Start() {
    BackgroundObject::Start();
    glm::vec3 at = transform().localPosition();
    initial = {at.x, at.y};
    from = to = initial;
}

void AirBalloon::Update() {
    // With a frequency of 0.5 this adds 0.25 a second, so a leg lasts four seconds. Progress
    // starts at 1, so the first update picks a target at once.
    progress += engine::Time::delta() * frequency * 0.5f;
    if (progress >= 1.0f) {
        progress = 0;
        from = to;
        // Offsets are taken from the starting place, not the last target, so the wandering never
        // adds up.
        to = initial +
             glm::vec2(engine::random::Range(-amplitude, amplitude), engine::random::Range(-amplitude, amplitude));
    }
    // Smoothstep: the balloon eases out of one point and into the next. Progress 0.25 gives about
    // 0.16, and 0.5 gives 0.5.
    float t = progress * progress * (3.0f - 2.0f * progress);
    glm::vec2 at = from + (to - from) * t;
    transform().SetLocalPosition({at.x, at.y, transform().localPosition().z});
}

void ParticleBackgroundObject::Awake() {
    if (!particles) particles = object().GetComponentInChildren<engine::ParticleSystem>();
}

void ParticleBackgroundObject::Initialize(float left, float, float top, float bot, int amount) {
    if (particles) {
        particles->shape.scale.y = std::abs(top - bot);
        // An amount of 20 gives 4 particles a second.
        particles->rateOverTime = float(amount) / AMOUNT_PERIOD;
    }
    glm::vec3 at = transform().localPosition();
    transform().SetLocalPosition({spawnInCenter ? 0.0f : left, (top + bot) * 0.5f, at.z});
}

}  // namespace MiniGames::Jumper
