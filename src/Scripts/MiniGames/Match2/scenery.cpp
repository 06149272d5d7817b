/*
 * Moves the game camera during a shake and keeps the backdrop as large as the view. Shake only
 * records what is wanted; Update then wanders between random points around the rest position and
 * finally walks back to it. The backdrop's size is measured once when it is set, and LateUpdate
 * compares the scale it needs with the camera on each call.
 */
#include "Scripts/MiniGames/Match2/scenery.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <glm/gtx/norm.hpp>

namespace MiniGames::Match2 {

namespace {
glm::vec2 MoveTowards(glm::vec2 from, glm::vec2 to, float maxStep) {
    glm::vec2 delta = to - from;
    float length = glm::length(delta);
    // Landing exactly on the target avoids overshooting, and lets the arrival tests in Update
    // succeed. From (0, 0) to (3, 4) with a step of 1 the result is (0.6, 0.8).
    if (length <= maxStep || length == 0.0f) return to;
    return from + delta / length * maxStep;
}
}  // namespace

void CameraShake::Shake(float _duration, float _magnitude) {
    // The rest position is taken only when no shake is running; taken in the middle of one, it
    // would be an offset point and the camera would drift.
    if (!shaking_) {
        origin_ = transform().localPosition();
        current_ = glm::vec2(origin_);
    }
    shaking_ = true;
    returning_ = false;
    // Counts as already arrived, so the next Update picks a fresh point at once.
    target_ = current_;
    elapsed_ = 0;
    duration_ = _duration;
    magnitude_ = _magnitude;
}

void CameraShake::Step(glm::vec2 target) {
    current_ = MoveTowards(current_, target, shakeIntensity);
    transform().SetLocalPosition({current_.x, current_.y, origin_.z});
}

void CameraShake::Update() {
    if (!shaking_) return;
    glm::vec2 rest(origin_);
    if (!returning_ && elapsed_ < duration_) {
        // distance2 is a squared distance, so the limit is squared too.
        if (glm::distance2(current_, target_) < ARRIVED * ARRIVED)
            target_ =
                rest + glm::vec2(engine::random::Range(-1.0f, 1.0f), engine::random::Range(-1.0f, 1.0f)) * magnitude_;
        // With a duration of 0.6 the first 0.1 seconds jump to a new point on every update; after
        // that the camera moves by at most shakeIntensity per update, whatever the frame time.
        if (elapsed_ < duration_ * JUMP_PART) {
            current_ = target_;
            transform().SetLocalPosition({current_.x, current_.y, origin_.z});
        } else {
            Step(target_);
        }
        elapsed_ += engine::Time::delta();
        return;
    }
    returning_ = true;
    if (glm::distance2(current_, rest) < ARRIVED * ARRIVED) {
        transform().SetLocalPosition(origin_);
        shaking_ = false;
        returning_ = false;
        return;
    }
    Step(rest);
}

void Background::Start() {
    if (!registered()) return;
    SetGameBg();
}

void Background::SetGameBg() {
    if (!gameRend) return;
    gameRend->object().SetActive(true);
    UpdateBounds(*gameRend);
}

void Background::UpdateBounds(engine::SpriteRenderer& _sr) {
    // A missing sprite or a zero side counts as 1, because FitScale divides by both.
    glm::vec2 size = _sr.sprite ? _sr.sprite->size() : glm::vec2(1.0f);
    width = size.x > 0 ? size.x : 1.0f;
    height = size.y > 0 ? size.y : 1.0f;
    activeRend = engine::Ref<engine::SpriteRenderer>(&_sr);
}

// Twice orthographicSize is the view's height. With size 5, aspect 1.6 and an 8 by 5 sprite the
// view is 16 by 10, so both scales are 2. The axes are fitted separately, so other proportions
// stretch the picture.
glm::vec3 Background::FitScale(float orthographicSize, float aspect, float width, float height) {
    return {2.0f * orthographicSize * aspect / width, 2.0f * orthographicSize / height, 1.0f};
}

void Background::LateUpdate() {
    if (!gameCam || !activeRend) return;
    glm::vec3 target = FitScale(gameCam->orthographicSize, gameCam->aspect(), width, height);
    engine::Transform& shown = activeRend->transform();
    if (glm::distance2(shown.localScale(), target) > 1e-10f) shown.SetLocalScale(target);
}

}  // namespace MiniGames::Match2
