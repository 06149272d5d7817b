// Tweens: values, transforms and colours that change over time with an ease, and delayed calls. Every tween has an
// integer id and may be bound to an owner (an object or a component); it never runs after its owner is destroyed.
// Any call with a finished or unknown id is harmless, and any callback may cancel tweens, its own included.
//
//   tween::Scale(*this, kFull, 0.3f).Ease(Ease::OutBack).Delay(0.1f).OnComplete([this] { sparkle->Play(); });
#pragma once

#include "engine/core/handle.hpp"
#include "engine/render/color.hpp"
#include "engine/tween/curve.hpp"
#include "engine/tween/ease.hpp"

#include <glm/glm.hpp>

#include <cstddef>
#include <functional>

namespace engine {

class Component;
class Object;
class Renderer;
class Transform;

using TweenId = int;

enum class LoopType : unsigned char {
    // Each cycle starts again from the start value.
    Restart,
    // Cycles go forth and back; each way counts as one cycle.
    Yoyo,
};

// Who a tween belongs to: an object, a component (its object is the one it tweens and is paused or cancelled by), or
// nobody for free tweens that live until they end or are cancelled.
struct TweenOwner {
    TweenOwner(std::nullptr_t) {}
    TweenOwner(const Object& object);
    TweenOwner(const Component& component);
    TweenOwner(const Transform& transform);

    Id owner;
    Id object;
};

// The object whose transform a tween moves; it also owns the tween.
struct TweenTarget : TweenOwner {
    TweenTarget(const Object& object) : TweenOwner(object) {}
    TweenTarget(const Component& component) : TweenOwner(component) {}
    TweenTarget(const Transform& transform) : TweenOwner(transform) {}
};

// A started tween, named by its id. It begins on the engine's next tween step, so the calls below may follow the
// start in the same statement; on a tween that has ended they do nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenId id) : id_(id) {}

    TweenId id() const { return id_; }
    operator TweenId() const { return id_; }

    Tween& Ease(engine::Ease ease);
    // The curve maps progress 0..1 to the share of the change.
    Tween& Ease(const AnimationCurve& curve);
    Tween& Delay(float seconds);
    // Plays `count` cycles in all (a negative count loops until cancelled). Delays come only before the first.
    Tween& Loop(int count, LoopType type = LoopType::Restart);
    // Runs on real time, so it goes on while the game's time scale is 0.
    Tween& IgnoreTimeScale(bool ignore = true);
    // Holds while the owner is inactive (or a component owner disabled) instead of running on.
    Tween& PauseWithOwner(bool pause = true);

    Tween& OnStart(std::function<void()> callback);
    // Gets the eased progress after every step.
    Tween& OnUpdate(std::function<void(float eased)> callback);
    Tween& OnComplete(std::function<void()> callback);
    // After every cycle but the last.
    Tween& OnLoop(std::function<void()> callback);

private:
    TweenId id_ = 0;
};

namespace tween {
constexpr int kInfinite = -1;

// Transform tweens start from the value the transform has when the tween begins (after its delay).
Tween Move(TweenTarget target, glm::vec3 to, float duration);
Tween MoveLocal(TweenTarget target, glm::vec3 to, float duration);
Tween MoveX(TweenTarget target, float to, float duration);
Tween MoveY(TweenTarget target, float to, float duration);
Tween MoveZ(TweenTarget target, float to, float duration);
Tween MoveLocalX(TweenTarget target, float to, float duration);
Tween MoveLocalY(TweenTarget target, float to, float duration);
Tween MoveLocalZ(TweenTarget target, float to, float duration);
Tween Scale(TweenTarget target, glm::vec3 to, float duration);
Tween Scale(TweenTarget target, float to, float duration);
// Euler angles in degrees, turned through the numbers as given: 0 to 360 is a full turn.
Tween Rotate(TweenTarget target, glm::vec3 degrees, float duration);
Tween RotateLocal(TweenTarget target, glm::vec3 degrees, float duration);

// A renderer's colour, or only its alpha.
Tween Tint(Renderer& renderer, Color to, float duration);
Tween Fade(Renderer& renderer, float alpha, float duration);

// Value tweens: `step` gets the value, and in the second form also the eased progress, after every step.
Tween Value(TweenOwner owner, float from, float to, float duration, std::function<void(float)> step);
Tween Value(TweenOwner owner, float from, float to, float duration, std::function<void(float, float)> step);
Tween Value(TweenOwner owner, glm::vec2 from, glm::vec2 to, float duration, std::function<void(glm::vec2)> step);
Tween Value(TweenOwner owner, glm::vec2 from, glm::vec2 to, float duration, std::function<void(glm::vec2, float)> step);
Tween Value(TweenOwner owner, glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> step);
Tween Value(TweenOwner owner, glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3, float)> step);
Tween Value(TweenOwner owner, Color from, Color to, float duration, std::function<void(Color)> step);
Tween Value(TweenOwner owner, Color from, Color to, float duration, std::function<void(Color, float)> step);

// Setter tweens for any property: `get` is read when the tween begins, `set` gets every step's value. This is how
// the interface's alphas and colours are tweened.
Tween To(TweenOwner owner, std::function<float()> get, std::function<void(float)> set, float to, float duration);
Tween To(TweenOwner owner, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 to,
         float duration);
Tween To(TweenOwner owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to,
         float duration);
Tween To(TweenOwner owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);

// Calls `call` after `seconds`; a delayed call is a tween like any other (its id pauses, cancels and tests it).
Tween DelayedCall(TweenOwner owner, float seconds, std::function<void()> call);
Tween DelayedCall(float seconds, std::function<void()> call);

// By id, or every tween of one owner. An owner names exactly what it started: an object's own tweens (those started
// on the object or its transform) and each component's are apart, so a component stopping its own fades leaves the
// delayed calls and moves that other parts of the game keep on the same object running.
void Cancel(TweenId id);
void Cancel(TweenOwner owner);
void Pause(TweenId id);
void Pause(TweenOwner owner);
void Resume(TweenId id);
void Resume(TweenOwner owner);
// True from the start until the end, also while delayed or paused.
bool IsTweening(TweenId id);
bool IsTweening(TweenOwner owner);
// Every tween and delayed call.
void CancelAll();
// Tweens not yet ended.
std::size_t Count();
}  // namespace tween

}  // namespace engine
