#include "engine/tween/tween_service.hpp"

#include "engine/core/log.hpp"

#include <algorithm>

namespace engine {
namespace {
// A zero-length cycle ends at once; a looping one runs one cycle a step rather than spinning.
constexpr int kMaxCyclesPerStep = 1000;

Object* ResolveObject(Id id) {
    return dynamic_cast<Object*>(handles::Resolve(id));
}
}  // namespace

TweenService::TweenService(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(Phase::Animate, [this] { Step(); });
}

TweenService::~TweenService() {
    engine_.RemoveHook(hook_);
}

TweenState& TweenService::Add(const TweenOwner& owner, float duration) {
    auto tween = std::make_unique<TweenState>();
    tween->id = ++last_id_;
    tween->owner = owner.owner;
    tween->object = owner.object;
    tween->duration = std::max(duration, 0.0f);
    TweenState& added = *tween;
    by_id_[added.id] = &added;
    tweens_.push_back(std::move(tween));
    return added;
}

TweenState* TweenService::Find(TweenId id) {
    auto found = by_id_.find(id);
    if (found == by_id_.end() || found->second->ended) return nullptr;
    return found->second;
}

void TweenService::Cancel(TweenId id) {
    if (TweenState* tween = Find(id)) tween->ended = true;
}

void TweenService::CancelOwner(Id owner) {
    for (auto& tween : tweens_)
        if (tween->owner == owner && owner) tween->ended = true;
}

void TweenService::CancelAll() {
    for (auto& tween : tweens_)
        tween->ended = true;
}

void TweenService::SetPaused(TweenId id, bool paused) {
    if (TweenState* tween = Find(id)) tween->paused = paused;
}

void TweenService::SetPausedOwner(Id owner, bool paused) {
    for (auto& tween : tweens_)
        if (tween->owner == owner && owner) tween->paused = paused;
}

bool TweenService::IsTweeningOwner(Id owner) const {
    return owner && std::any_of(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<TweenState>& tween) {
               return tween->owner == owner && Alive(*tween);
           });
}

std::size_t TweenService::count() const {
    return std::size_t(std::count_if(tweens_.begin(), tweens_.end(),
                                     [this](const std::unique_ptr<TweenState>& tween) { return Alive(*tween); }));
}

bool TweenService::Alive(const TweenState& tween) const {
    if (tween.ended) return false;
    if (!tween.owner) return true;
    Handled* owner = handles::Resolve(tween.owner);
    if (!owner) return false;
    Object* object = ResolveObject(tween.object);
    return object && !object->destroying();
}

bool TweenService::OwnerActive(const TweenState& tween) const {
    if (auto* component = dynamic_cast<Component*>(handles::Resolve(tween.owner)))
        return component->isActiveAndEnabled();
    Object* object = ResolveObject(tween.object);
    return object && object->activeInHierarchy();
}

bool TweenService::Call(const TweenState& tween, const std::function<void()>& callback) {
    if (!callback) return true;
    bool ok = true;
    engine_.Guard(tween.owner, [&] {
        try {
            callback();
        } catch (...) {
            ok = false;
            throw;
        }
    });
    return ok;
}

void TweenService::Step() {
    stepping_ = true;
    // Tweens started by this step's callbacks begin with the next one.
    std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (!Alive(tween)) {
            tween.ended = true;
            continue;
        }
        if (tween.paused) continue;
        if (tween.pauseWithOwner && tween.owner && !OwnerActive(tween)) continue;
        Advance(tween, tween.unscaled ? Time::unscaledDelta() : Time::delta());
    }
    stepping_ = false;
    Prune();
}

void TweenService::Advance(TweenState& tween, float delta) {
    if (!tween.started) {
        tween.waited += delta;
        if (tween.waited < tween.delay) return;
        delta = tween.waited - tween.delay;
        tween.started = true;
        if (tween.begin && !tween.begin()) {
            tween.ended = true;
            return;
        }
        Call(tween, tween.onStart);
        if (!Alive(tween)) return;
    }
    tween.elapsed += delta;
    for (int cycle = 0; cycle < kMaxCyclesPerStep; ++cycle) {
        float progress = tween.duration > 0.0f ? std::min(tween.elapsed / tween.duration, 1.0f) : 1.0f;
        float along = tween.backwards ? 1.0f - progress : progress;
        float eased = tween.curve ? tween.curve->Evaluate(along) : easing::Evaluate(tween.ease, along);
        if (tween.apply) {
            bool applied = false;
            Call(tween, [&] { applied = tween.apply(eased); });
            if (!applied) tween.ended = true;
        }
        if (!Alive(tween)) return;
        if (tween.onUpdate) {
            Call(tween, [&] { tween.onUpdate(eased); });
            if (!Alive(tween)) return;
        }
        if (progress < 1.0f) return;
        ++tween.cyclesDone;
        if (tween.cycles >= 0 && tween.cyclesDone >= std::max(tween.cycles, 1)) {
            // Ended before the callback, so that the callback sees it ended and may start its successor.
            tween.ended = true;
            Call(tween, tween.onComplete);
            return;
        }
        Call(tween, tween.onLoop);
        if (!Alive(tween)) return;
        if (tween.loopType == LoopType::Yoyo) tween.backwards = !tween.backwards;
        if (tween.duration <= 0.0f) {
            tween.elapsed = 0.0f;
            return;
        }
        tween.elapsed -= tween.duration;
    }
}

void TweenService::Prune() {
    if (stepping_) return;
    std::erase_if(tweens_, [this](const std::unique_ptr<TweenState>& tween) {
        if (!tween->ended) return false;
        by_id_.erase(tween->id);
        return true;
    });
}

}  // namespace engine
