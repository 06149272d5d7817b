// The tween runner: keeps every tween and delayed call and advances them in the engine's animation phase, after the
// frame's updates. Game code uses the functions of tween.hpp; this is their state.
#pragma once

#include "engine/core/engine.hpp"
#include "engine/tween/tween.hpp"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

struct TweenState {
    TweenId id = 0;
    Id owner;
    Id object;
    float duration = 0;
    float delay = 0;
    float waited = 0;
    float elapsed = 0;
    Ease ease = Ease::Linear;
    std::shared_ptr<const AnimationCurve> curve;
    int cycles = 1;
    int cyclesDone = 0;
    LoopType loopType = LoopType::Restart;
    bool backwards = false;
    bool unscaled = false;
    bool pauseWithOwner = false;
    bool paused = false;
    bool started = false;
    bool ended = false;
    // Reads the start values when the tween begins; false when the target is gone.
    std::function<bool()> begin;
    // Applies the eased share of the change; false when the target is gone.
    std::function<bool(float eased)> apply;
    std::function<void()> onStart;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onLoop;
};

class TweenService : public Service {
public:
    explicit TweenService(Engine& engine);
    ~TweenService() override;

    TweenState& Add(const TweenOwner& owner, float duration);
    // Null for an unknown or ended tween.
    TweenState* Find(TweenId id);
    void Cancel(TweenId id);
    // Only the tweens bound to exactly this owner, never its object's other owners'.
    void CancelOwner(Id owner);
    void CancelAll();
    void SetPaused(TweenId id, bool paused);
    void SetPausedOwner(Id owner, bool paused);
    bool IsTweeningOwner(Id owner) const;
    std::size_t count() const;

private:
    void Step();
    void Advance(TweenState& tween, float delta);
    bool Alive(const TweenState& tween) const;
    bool OwnerActive(const TweenState& tween) const;
    // Runs a callback, reporting what it throws; false when it threw.
    bool Call(const TweenState& tween, const std::function<void()>& callback);
    void Prune();

    Engine& engine_;
    std::uint64_t hook_ = 0;
    std::vector<std::unique_ptr<TweenState>> tweens_;
    std::unordered_map<TweenId, TweenState*> by_id_;
    TweenId last_id_ = 0;
    bool stepping_ = false;
};

}  // namespace engine
