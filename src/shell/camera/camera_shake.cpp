#include "shell/camera/camera_shake.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace {
// Squared distance below which the shake has reached its current offset.
constexpr float kReached = 1e-10f;
// For the first sixth of a shake it jumps between offsets; then it eases between them.
constexpr float kJumpShare = 1.0f / 6.0f;

glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxStep) {
    glm::vec2 gap = target - current;
    float length = glm::length(gap);
    if (length <= maxStep || length == 0.0f) return target;
    return current + gap / length * maxStep;
}

bool Reached(glm::vec2 a, glm::vec2 b) {
    glm::vec2 gap = a - b;
    return glm::dot(gap, gap) < kReached;
}

bool TimeStands() {
    return engine::Time::scale() == 0.0f;
}
}  // namespace

void CameraShake::Shake(float _duration, float _magnitude) {
    // A shake on top of a shake returns to where the first one started, not to one of its offsets.
    if (!shaking()) rest_ = transform().localPosition();
    StopRoutine(routine_);
    routine_ = StartRoutine(Shaking(_duration, _magnitude, rest_));
}

void CameraShake::Apply(glm::vec2 offset) {
    transform().SetLocalPosition(glm::vec3(offset, 0.0f));
}

engine::Routine CameraShake::Shaking(float _duration, float _magnitude, glm::vec3 rest) {
    float elapsed = 0.0f;
    glm::vec2 current(rest);
    glm::vec2 target = current;
    while (elapsed < _duration) {
        if (TimeStands()) {
            co_await engine::NextFrame();
            continue;
        }
        if (Reached(current, target))
            target = {engine::random::Range(-1.0f, 1.0f) * _magnitude, engine::random::Range(-1.0f, 1.0f) * _magnitude};
        current = elapsed < _duration * kJumpShare ? target : MoveTowards(current, target, intensity);
        Apply(current);
        elapsed += engine::Time::delta();
        co_await engine::NextFrame();
    }
    target = glm::vec2(rest);
    while (true) {
        if (TimeStands()) {
            co_await engine::NextFrame();
            continue;
        }
        current = MoveTowards(current, target, intensity);
        Apply(current);
        if (Reached(current, target)) co_return;
        co_await engine::NextFrame();
    }
}
