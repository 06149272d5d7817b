// Plays animations on a skeleton in ten layered tracks. Each track has a current entry, a queue of entries to follow
// it, and entries it is crossfading from. Higher tracks are applied over lower ones, each entry with its own alpha.
// Callbacks (start, interrupt, end, complete once per pass, events) run after the state has settled, so they may set
// new animations; once the state's guard says its owner is gone, none run.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/core/signal.hpp"
#include "engine/skeleton/animation.hpp"

#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Skeleton;
class SkeletonData;
class AnimationState;

// One animation on one track. An entry that left its track stays readable until the state's next update; a Ref to it
// reads false from then on.
class TrackEntry : public Handled, public std::enable_shared_from_this<TrackEntry> {
public:
    const Animation& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    int trackIndex() const { return track_; }
    bool isEmptyAnimation() const { return empty_; }

    bool loop = false;
    // Multiplies the state's time for this entry; 0 holds it.
    float timeScale = 1;
    // Weight of this entry over the tracks below it.
    float alpha = 1;
    // The part of the animation that plays, in its own seconds.
    float animationStart = 0;
    float animationEnd = 0;
    // Seconds of the crossfade from the previous entry.
    float mixDuration = 0;

    // Seconds this entry has played, in its own time.
    float trackTime() const { return track_time_; }
    void SetTrackTime(float seconds) { track_time_ = seconds; }
    float mixTime() const { return mix_time_; }
    // For a queued entry: when it starts, in the previous entry's time.
    float delay() const { return delay_; }
    // The time within the animation that the skeleton shows.
    float AnimationTime() const;
    // True once one pass has played: a looping entry is complete from the end of its first pass on.
    bool IsComplete() const;
    // Stretches or squeezes one pass to last `seconds`.
    void SetDuration(float seconds);
    TrackEntry* mixingFrom() const { return mixing_from_; }
    TrackEntry* next() const { return next_; }

    Signal<TrackEntry&> start;
    Signal<TrackEntry&> interrupt;
    Signal<TrackEntry&> end;
    Signal<TrackEntry&> complete;
    Signal<TrackEntry&, const Event&> event;

private:
    friend class AnimationState;
    const Animation* animation_ = nullptr;
    int track_ = 0;
    bool empty_ = false;
    bool started_ = false;
    bool advanced_ = false;
    float track_time_ = 0;
    float mix_time_ = 0;
    float delay_ = 0;
    TrackEntry* mixing_from_ = nullptr;
    TrackEntry* next_ = nullptr;
    TrackEntry* previous_ = nullptr;
};

class AnimationState {
public:
    static constexpr int kTracks = 10;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& data() const { return *data_; }
    // Multiplies every track's time.
    float timeScale = 1;

    // Replaces the track's entry (crossfading by the rig's mix times) and drops its queue. A missing animation is
    // reported and answers null.
    TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
    TrackEntry* SetAnimation(int track, const Animation& animation, bool loop);
    // Queues after the track's last entry. A positive delay counts from the start of that entry; zero or less from
    // its end (a negative delay overlaps). On an empty track the entry starts at once, after `delay` seconds.
    TrackEntry* AddAnimation(int track, std::string_view animation, bool loop, float delay);
    TrackEntry* AddAnimation(int track, const Animation& animation, bool loop, float delay);
    // Fades the track out to what lies below it over `mix_duration`; the track is empty afterwards. An entry queued
    // after an empty one fades in over the same time.
    TrackEntry* SetEmptyAnimation(int track, float mix_duration);
    // Ends the track's entries at once; the pose stays where they left it.
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const;

    void Update(float delta);
    // Poses the skeleton; call Skeleton::UpdateWorldTransform afterwards.
    void Apply(Skeleton& skeleton);

    struct Signals {
        Signal<TrackEntry&> start;
        Signal<TrackEntry&> interrupt;
        Signal<TrackEntry&> end;
        Signal<TrackEntry&> complete;
        Signal<TrackEntry&, const Event&> event;
    };

private:
    // Shared with a running drain, so that a callback may even destroy the state.
    std::shared_ptr<Signals> signals_;

public:
    // Callbacks for every entry of this state, after the entry's own.
    Signal<TrackEntry&>& start;
    Signal<TrackEntry&>& interrupt;
    Signal<TrackEntry&>& end;
    Signal<TrackEntry&>& complete;
    Signal<TrackEntry&, const Event&>& event;

    // While this answers false no callback runs: the owner is being destroyed.
    void SetGuard(std::function<bool()> guard) { guard_ = std::move(guard); }

private:
    enum class Notice { Start, Interrupt, End, Complete, Event };
    struct Pending {
        Notice notice;
        std::shared_ptr<TrackEntry> entry;
        const Event* event;
    };

    // `mix` below zero takes the rig's mix time from `last`.
    TrackEntry* Make(int track, const Animation& animation, bool loop, TrackEntry* last, float mix);
    TrackEntry* Start(int track, const Animation& animation, bool loop, float mix);
    TrackEntry* Queue(int track, const Animation& animation, bool loop, float delay, float mix);
    void CheckTrack(int track) const;
    void SetCurrent(int track, TrackEntry* entry);
    void Advance(TrackEntry& entry, float delta);
    void UpdateMixing(TrackEntry& entry, float delta);
    void EndChain(TrackEntry* entry);
    void DropQueue(TrackEntry* entry);
    void Retire(TrackEntry* entry);
    void ApplyEntry(TrackEntry& entry, Skeleton& skeleton, const Animation* over, float fade);
    void Notify(Notice notice, TrackEntry* entry, const Event* event = nullptr);
    // Runs the pending callbacks; false when one of them destroyed this state.
    bool Drain();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntry*> tracks_;
    std::vector<std::shared_ptr<TrackEntry>> entries_;
    std::vector<std::shared_ptr<TrackEntry>> retired_;
    std::vector<Pending> pending_;
    bool draining_ = false;
    std::function<bool()> guard_;
    std::shared_ptr<bool> alive_;
    Animation empty_animation_;
};

}  // namespace engine
