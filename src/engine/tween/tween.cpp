/*
 * Starts tweens and passes control calls to the one shared runner. Each start function adds a
 * state to the runner, fills in its callbacks and returns a Tween that holds only the id. The
 * chained setters look the state up again by that id, so they do nothing once it is gone. Owners
 * are reduced to ids as well, so no tween keeps a pointer to its owner through them.
 */
#include "engine/tween/tween.hpp"

#include "engine/render/drawing.hpp"
#include "engine/tween/tween_setter.hpp"

#include <memory>

namespace engine {
namespace {
using tweening::Mix;
using tweening::Runner;
using tweening::Setter;

TweenState* State(TweenId id) {
    return Runner().Find(id);
}

template <class T>
Tween ValueTween(const TweenOwner& owner, T from, T to, float duration, std::function<void(T, float)> step) {
    TweenState& state = Runner().Add(owner, duration);
    state.apply = [from, to, step = std::move(step)](float eased) {
        // The eased share can leave 0..1 with back, elastic or spring eases, so step may receive
        // values beyond from and to.
        step(Mix(from, to, eased), eased);
        return true;
    };
    return Tween(state.id);
}

template <class T>
std::function<void(T, float)> IgnoreProgress(std::function<void(T)> step) {
    return [step = std::move(step)](T value, float) { step(value); };
}

template <class T>
Tween GetSet(const TweenOwner& owner, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    return Setter<T>(
        owner,
        [get = std::move(get)](T& from) {
            from = get();
            return true;
        },
        [set = std::move(set)](const T& value) {
            set(value);
            return true;
        },
        to, duration);
}

// A renderer's colour through a Ref, so that a renderer destroyed on its own ends the tween quietly.
Tween RendererColor(Renderer& renderer, std::function<Color(Color start)> target, float duration) {
    Ref<Renderer> ref(renderer);
    // Shared between the two closures below: begin writes the start and end colours, and apply
    // reads them on later steps. Plain captures would give each closure its own copy.
    auto to = std::make_shared<Color>();
    TweenState& state = Runner().Add(TweenOwner(renderer), duration);
    auto from = std::make_shared<Color>();
    state.begin = [ref, from, to, target = std::move(target)] {
        // Checked here and again in apply, because the renderer can be destroyed during the delay
        // or between steps.
        if (!ref) return false;
        *from = ref->color;
        *to = target(*from);
        return true;
    };
    state.apply = [ref, from, to](float eased) {
        if (!ref) return false;
        ref->color = Lerp(*from, *to, eased);
        return true;
    };
    return Tween(state.id);
}
}  // namespace

TweenOwner::TweenOwner(const Object& object) : owner(object.id()), object(object.id()) {}
// The component's id is the owner and its object's id is kept beside it. Cancelling by object
// therefore doesn't match this tween's owner, while a transform, below, counts as its object.
TweenOwner::TweenOwner(const Component& component) : owner(component.id()), object(component.object().id()) {}
TweenOwner::TweenOwner(const Transform& transform) : TweenOwner(transform.object()) {}

// The parameter is written engine::Ease because inside the class plain Ease names this method.
Tween& Tween::Ease(engine::Ease ease) {
    if (TweenState* state = State(id_)) {
        state->ease = ease;
        // Drops a curve set by an earlier call, so the two forms of Ease don't both stay in force.
        state->curve = nullptr;
    }
    return *this;
}

Tween& Tween::Ease(const AnimationCurve& curve) {
    // Copies the curve, so the caller may change or destroy its own while the tween runs.
    if (TweenState* state = State(id_)) state->curve = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

Tween& Tween::Delay(float seconds) {
    // Replaces the earlier delay instead of adding to it.
    if (TweenState* state = State(id_)) state->delay = seconds;
    return *this;
}

Tween& Tween::Loop(int count, LoopType type) {
    if (TweenState* state = State(id_)) {
        state->cycles = count;
        state->loopType = type;
    }
    return *this;
}

Tween& Tween::IgnoreTimeScale(bool ignore) {
    if (TweenState* state = State(id_)) state->unscaled = ignore;
    return *this;
}

Tween& Tween::PauseWithOwner(bool pause) {
    if (TweenState* state = State(id_)) state->pauseWithOwner = pause;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // Holds one callback: a second call replaces the first. The same goes for the other callback
    // setters below.
    if (TweenState* state = State(id_)) state->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void(float)> callback) {
    if (TweenState* state = State(id_)) state->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenState* state = State(id_)) state->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnLoop(std::function<void()> callback) {
    if (TweenState* state = State(id_)) state->onLoop = std::move(callback);
    return *this;
}

namespace tween {

Tween Tint(Renderer& renderer, Color to, float duration) {
    return RendererColor(
        renderer, [to](Color) { return to; }, duration);
}

Tween Fade(Renderer& renderer, float alpha, float duration) {
    return RendererColor(
        renderer, [alpha](Color start) { return start.WithAlpha(alpha); }, duration);
}

// Which form of Value is picked depends on how many arguments the callable accepts, since
// std::function only converts from callables that fit its signature.
Tween Value(TweenOwner owner, float from, float to, float duration, std::function<void(float)> step) {
    return ValueTween<float>(owner, from, to, duration, IgnoreProgress(std::move(step)));
}

Tween Value(TweenOwner owner, float from, float to, float duration, std::function<void(float, float)> step) {
    return ValueTween<float>(owner, from, to, duration, std::move(step));
}

Tween Value(TweenOwner owner, glm::vec2 from, glm::vec2 to, float duration, std::function<void(glm::vec2)> step) {
    return ValueTween<glm::vec2>(owner, from, to, duration, IgnoreProgress(std::move(step)));
}

Tween Value(TweenOwner owner, glm::vec2 from, glm::vec2 to, float duration,
            std::function<void(glm::vec2, float)> step) {
    return ValueTween<glm::vec2>(owner, from, to, duration, std::move(step));
}

Tween Value(TweenOwner owner, glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> step) {
    return ValueTween<glm::vec3>(owner, from, to, duration, IgnoreProgress(std::move(step)));
}

Tween Value(TweenOwner owner, glm::vec3 from, glm::vec3 to, float duration,
            std::function<void(glm::vec3, float)> step) {
    return ValueTween<glm::vec3>(owner, from, to, duration, std::move(step));
}

Tween Value(TweenOwner owner, Color from, Color to, float duration, std::function<void(Color)> step) {
    return ValueTween<Color>(owner, from, to, duration, IgnoreProgress(std::move(step)));
}

Tween Value(TweenOwner owner, Color from, Color to, float duration, std::function<void(Color, float)> step) {
    return ValueTween<Color>(owner, from, to, duration, std::move(step));
}

// Whatever get and set capture must stay valid while the tween runs; only the owner's id is tied
// to it, so pass as owner the object or component they use.
Tween To(TweenOwner owner, std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return GetSet<float>(owner, std::move(get), std::move(set), to, duration);
}

Tween To(TweenOwner owner, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 to,
         float duration) {
    return GetSet<glm::vec2>(owner, std::move(get), std::move(set), to, duration);
}

Tween To(TweenOwner owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to,
         float duration) {
    return GetSet<glm::vec3>(owner, std::move(get), std::move(set), to, duration);
}

Tween To(TweenOwner owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
    return GetSet<Color>(owner, std::move(get), std::move(set), to, duration);
}

Tween DelayedCall(TweenOwner owner, float seconds, std::function<void()> call) {
    // The wait is the tween's duration, not its delay, so calling Delay on the result adds a
    // further wait before it.
    TweenState& state = Runner().Add(owner, seconds);
    // The call sits in the completion slot, so OnComplete on the returned tween would replace it.
    state.onComplete = std::move(call);
    return Tween(state.id);
}

Tween DelayedCall(float seconds, std::function<void()> call) {
    // With no owner, no object's destruction ends this call. Anything it captures must outlive the
    // wait, or the caller must keep the id and cancel it.
    return DelayedCall(nullptr, seconds, std::move(call));
}

// A Tween passed here converts to its id and picks this overload, so it ends that tween alone; an
// object or component picks the one below.
void Cancel(TweenId id) {
    Runner().Cancel(id);
}

void Cancel(TweenOwner owner) {
    // Only the owner id is passed, not the object id, which keeps an object's own tweens apart
    // from those of its components.
    Runner().CancelOwner(owner.owner);
}

void Pause(TweenId id) {
    Runner().SetPaused(id, true);
}

void Pause(TweenOwner owner) {
    Runner().SetPausedOwner(owner.owner, true);
}

void Resume(TweenId id) {
    Runner().SetPaused(id, false);
}

void Resume(TweenOwner owner) {
    Runner().SetPausedOwner(owner.owner, false);
}

bool IsTweening(TweenId id) {
    // A state can be found only until its tween ends, so finding one is the whole test.
    return State(id) != nullptr;
}

bool IsTweening(TweenOwner owner) {
    return Runner().IsTweeningOwner(owner.owner);
}

void CancelAll() {
    Runner().CancelAll();
}

std::size_t Count() {
    // Delayed calls are included, since they are added to the same runner.
    return Runner().count();
}

}  // namespace tween
}  // namespace engine
