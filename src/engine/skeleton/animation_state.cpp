/*
 * Moves each track's entries through time, crossfades them and poses a skeleton from the result.
 * Update advances the current entries, promotes queued ones and finishes crossfades; Apply then
 * layers the tracks from lowest to highest. Changes to tracks only record notices in `pending_`,
 * and Drain runs the callbacks once the pointers are consistent. `entries_` owns live entries and
 * `retired_` those that left, while the links between entries are plain pointers.
 */
#include "engine/skeleton/animation_state.hpp"

#include "engine/core/log.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_data.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// A very long frame on a short looping animation still reports at most this many passes.
constexpr int kMaxPasses = 100;
constexpr const char* kEmptyName = "<empty>";
}  // namespace

// For a part from 1 to 3 and track time 5, a loop shows 1 + fmod(5, 2) = 2, while a single play
// holds at 3. A negative track time, an entry still waiting, counts as 0.
float TrackEntry::AnimationTime() const {
    float duration = animationEnd - animationStart;
    float time = std::max(track_time_, 0.0f);
    if (loop && duration > 0) return animationStart + std::fmod(time, duration);
    return std::min(time + animationStart, animationEnd);
}

bool TrackEntry::IsComplete() const {
    return track_time_ >= animationEnd - animationStart;
}

// Uses the start and end set at the time of the call: a 2 second pass stretched to 4 gives a time
// scale of 0.5. Zero or negative seconds change nothing.
void TrackEntry::SetDuration(float seconds) {
    if (seconds > 0) timeScale = (animationEnd - animationStart) / seconds;
}

// The public signals are references into `signals_`, which must therefore be declared before them,
// as members are initialised in declaration order.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : signals_(std::make_shared<Signals>()),
      start(signals_->start),
      interrupt(signals_->interrupt),
      end(signals_->end),
      complete(signals_->complete),
      event(signals_->event),
      data_(std::move(data)),
      tracks_(kTracks, nullptr),
      alive_(std::make_shared<bool>(true)) {
    empty_animation_.name = kEmptyName;
}

AnimationState::~AnimationState() {
    *alive_ = false;
}

void AnimationState::CheckTrack(int track) const {
    if (track < 0 || track >= kTracks) throw std::out_of_range(fmt::format("no track {} (there are 0 to 9)", track));
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    CheckTrack(track);
    return tracks_[track];
}

// The mix time comes from an explicit `mix`, else from an empty predecessor's own duration, else
// from the rig's table; with no predecessor it stays 0. The entry keeps a pointer to the
// animation, which must outlive it.
TrackEntry* AnimationState::Make(int track, const Animation& animation, bool loop, TrackEntry* last, float mix) {
    auto made = std::make_shared<TrackEntry>();
    TrackEntry* entry = made.get();
    entries_.push_back(std::move(made));
    entry->animation_ = &animation;
    entry->track_ = track;
    entry->loop = loop;
    // The address decides, so another animation of zero length does not count as empty.
    entry->empty_ = &animation == &empty_animation_;
    entry->animationEnd = animation.duration;
    if (mix >= 0)
        entry->mixDuration = mix;
    else if (last && last->empty_)
        entry->mixDuration = last->mixDuration;
    else if (last)
        entry->mixDuration = data_->Mix(last->animationName(), animation.name);
    return entry;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    CheckTrack(track);
    const Animation* found = data_->FindAnimation(animation);
    if (!found) {
        ReportMissing("animation", fmt::format("{} in {}", animation, data_->name));
        return nullptr;
    }
    return Start(track, *found, loop, -1);
}

TrackEntry* AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
    CheckTrack(track);
    return Start(track, animation, loop, -1);
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mix_duration) {
    CheckTrack(track);
    // Clamped because a negative mix would tell Make to look up the rig's time instead.
    return Start(track, empty_animation_, false, std::max(mix_duration, 0.0f));
}

// The queue goes first, since its entries would follow an entry that is no longer current. Drain
// comes last, so a callback may already have replaced the entry that is returned.
TrackEntry* AnimationState::Start(int track, const Animation& animation, bool loop, float mix) {
    TrackEntry* current = tracks_[track];
    if (current) {
        DropQueue(current->next_);
        current->next_ = nullptr;
    }
    TrackEntry* entry = Make(track, animation, loop, current, mix);
    SetCurrent(track, entry);
    Drain();
    return entry;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    CheckTrack(track);
    const Animation* found = data_->FindAnimation(animation);
    if (!found) {
        ReportMissing("animation", fmt::format("{} in {}", animation, data_->name));
        return nullptr;
    }
    return Queue(track, *found, loop, delay, -1);
}

TrackEntry* AnimationState::AddAnimation(int track, const Animation& animation, bool loop, float delay) {
    CheckTrack(track);
    return Queue(track, animation, loop, delay, -1);
}

TrackEntry* AnimationState::Queue(int track, const Animation& animation, bool loop, float delay, float mix) {
    TrackEntry* last = tracks_[track];
    while (last && last->next_)
        last = last->next_;
    TrackEntry* entry = Make(track, animation, loop, last, mix);
    if (!last) {
        // A negative track time serves as the delay: 0.5 starts at -0.5, and Apply skips the entry
        // until it reaches 0.
        entry->track_time_ = -std::max(delay, 0.0f);
        SetCurrent(track, entry);
    } else {
        if (delay <= 0) {
            // The empty animation has no length of its own, so its fade counts as its length.
            // After a 2 second entry, a delay of -0.5 becomes 1.5.
            float length = last->empty_ ? last->mixDuration : last->animationEnd - last->animationStart;
            delay = std::max(length + delay, 0.0f);
        }
        entry->delay_ = delay;
        entry->previous_ = last;
        last->next_ = entry;
    }
    Drain();
    return entry;
}

// Makes `entry` current. The old entry lives on as `mixing_from_` during a crossfade, along with
// anything it is still fading from; without a mix time that whole chain ends here. Callers must
// first unlink the old entry's `next_`.
void AnimationState::SetCurrent(int track, TrackEntry* entry) {
    TrackEntry* from = tracks_[track];
    tracks_[track] = entry;
    entry->previous_ = nullptr;
    if (from) {
        Notify(Notice::Interrupt, from);
        if (entry->mixDuration > 0) {
            entry->mixing_from_ = from;
            entry->mix_time_ = 0;
        } else {
            EndChain(from);
        }
    }
    entry->started_ = true;
    Notify(Notice::Start, entry);
}

void AnimationState::ClearTrack(int track) {
    CheckTrack(track);
    TrackEntry* entry = tracks_[track];
    if (!entry) return;
    tracks_[track] = nullptr;
    DropQueue(entry->next_);
    entry->next_ = nullptr;
    EndChain(entry);
    Drain();
}

// Drains once at the end, so callbacks find all the tracks already cleared.
void AnimationState::ClearTracks() {
    for (int track = 0; track < kTracks; ++track) {
        TrackEntry* entry = tracks_[track];
        if (!entry) continue;
        tracks_[track] = nullptr;
        DropQueue(entry->next_);
        entry->next_ = nullptr;
        EndChain(entry);
    }
    Drain();
}

void AnimationState::EndChain(TrackEntry* entry) {
    while (entry) {
        TrackEntry* from = entry->mixing_from_;
        entry->mixing_from_ = nullptr;
        Notify(Notice::End, entry);
        Retire(entry);
        entry = from;
    }
}

// Queued entries never became current, so they go without an End notice.
void AnimationState::DropQueue(TrackEntry* entry) {
    while (entry) {
        TrackEntry* next = entry->next_;
        entry->next_ = nullptr;
        Retire(entry);
        entry = next;
    }
}

// Entries that left the state stay in memory until the next update, so that pointers handed out during this frame's
// callbacks stay valid; Refs to them read false from then on.
void AnimationState::Retire(TrackEntry* entry) {
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](auto& owned) { return owned.get() == entry; });
    // An entry that was already retired is not found, so a second call does nothing.
    if (found == entries_.end()) return;
    retired_.push_back(std::move(*found));
    entries_.erase(found);
}

void AnimationState::Update(float delta) {
    // While a drain runs, a callback further up the stack may still be using a retired entry, so
    // nothing is freed.
    if (!draining_) retired_.clear();
    delta *= timeScale;
    for (int track = 0; track < kTracks; ++track) {
        TrackEntry* entry = tracks_[track];
        if (!entry) continue;
        float own = delta * entry->timeScale;
        if (TrackEntry* next = entry->next_) {
            // How far this step passes the next entry's start, in the current entry's time: 0.9 +
            // 0.2 - 1.0 = 0.1.
            float into = entry->track_time_ + own - next->delay_;
            if (into >= 0) {
                // The outgoing entry takes its full step first, so its events and completions are
                // reported ahead of its interrupt.
                Advance(*entry, own);
                UpdateMixing(*entry, delta);
                entry->next_ = nullptr;
                // Converts the overshoot to the next entry's time: 0.1 under scale 2 is 0.05 under
                // scale 1. A held entry gives 0.
                float rate = entry->timeScale > 0 ? next->timeScale / entry->timeScale : 0;
                SetCurrent(track, next);
                // Called even for a zero overshoot, so that events at the very start are reported.
                Advance(*next, into * rate);
                continue;
            }
        }
        Advance(*entry, own);
        UpdateMixing(*entry, delta);
        // An empty entry leaves once its fade is over, but stays while something is queued so that
        // the follower can fade in from it.
        if (entry->empty_ && !entry->mixing_from_ && !entry->next_) {
            tracks_[track] = nullptr;
            Notify(Notice::End, entry);
            Retire(entry);
        }
    }
    Drain();
}

// Moves the entry and reports what lies after the old time and up to the new one, so consecutive
// steps neither repeat nor skip an event. With 2 second passes, looping from 3.5 to 6.5 visits
// passes 1 to 3 and completes at 4 and 6.
void AnimationState::Advance(TrackEntry& entry, float delta) {
    float last = entry.track_time_;
    float now = last + delta;
    entry.track_time_ = now;
    if (now < 0) return;
    bool fresh = !entry.advanced_;
    entry.advanced_ = true;
    float duration = entry.animationEnd - entry.animationStart;
    if (duration <= 0) {
        // Without a length there are no passes to count, so completion is reported only on the
        // first advance.
        if (fresh) Notify(Notice::Complete, &entry);
        return;
    }
    if (delta <= 0 && !fresh) return;
    int first = std::max(0, int(std::floor(std::max(last, 0.0f) / duration)));
    // Without looping only pass 0 exists; once the time is beyond it, `first` exceeds 0 and the
    // loop below does not run.
    int final_pass = entry.loop ? int(std::floor(now / duration)) : 0;
    final_pass = std::min(final_pass, first + kMaxPasses);
    for (int pass = first; pass <= final_pass; ++pass) {
        float offset = float(pass) * duration;
        for (const Event& event : entry.animation_->events) {
            if (event.time < entry.animationStart || event.time > entry.animationEnd) continue;
            float at = offset + event.time - entry.animationStart;
            // The first advance also includes its starting moment, otherwise an event at time 0
            // would be missed.
            bool after_last = at > last || (fresh && at >= last);
            if (after_last && at <= now) Notify(Notice::Event, &entry, &event);
        }
        float ends = offset + duration;
        if (ends > last && ends <= now) Notify(Notice::Complete, &entry);
    }
}

// The fade runs in the state's time, unaffected by the entry's own time scale. Older fades in the
// chain are updated first, before EndChain can take the chain apart.
void AnimationState::UpdateMixing(TrackEntry& entry, float delta) {
    TrackEntry* from = entry.mixing_from_;
    if (!from) return;
    UpdateMixing(*from, delta);
    // Time is added directly instead of through Advance, so an entry fading out raises no events
    // or completions.
    from->track_time_ += delta * from->timeScale;
    entry.mix_time_ += delta;
    if (entry.mix_time_ < entry.mixDuration) return;
    entry.mixing_from_ = nullptr;
    EndChain(from);
}

void AnimationState::Apply(Skeleton& skeleton) {
    // Forgetting last frame's touches makes the lowest layer of each property blend from the setup
    // pose again.
    skeleton.ForgetTouches();
    for (TrackEntry* entry : tracks_)
        if (entry && entry->track_time_ >= 0) ApplyEntry(*entry, skeleton, nullptr, 1);
}

// Recursion applies the oldest entry first. At 0.05 of a 0.2 second mix the new entry weighs 0.25:
// properties both key go a quarter of the way from old to new, while those only the old one keys
// fade to 0.75.
void AnimationState::ApplyEntry(TrackEntry& entry, Skeleton& skeleton, const Animation* over, float fade) {
    float mix = 1;
    if (TrackEntry* from = entry.mixing_from_) {
        mix = entry.mixDuration > 0 ? std::min(entry.mix_time_ / entry.mixDuration, 1.0f) : 1;
        ApplyEntry(*from, skeleton, &entry.animation(), 1 - mix);
    }
    Layer layer{entry.AnimationTime(), entry.alpha * mix, over, fade};
    ApplyAnimation(*entry.animation_, skeleton, layer);
}

// The shared pointer keeps the entry alive until its callbacks have run; the event is a plain
// pointer into the animation, whose event list must stay unchanged until then.
void AnimationState::Notify(Notice notice, TrackEntry* entry, const Event* event) {
    pending_.push_back({notice, entry->shared_from_this(), event});
}

bool AnimationState::Drain() {
    // A call from inside a callback returns at once; the outer loop reaches the new notices in
    // order.
    if (draining_) return true;
    draining_ = true;
    // Local copies outlive the state, so the flag, the signals and the rig's animations remain
    // usable if a callback destroys it.
    std::shared_ptr<bool> alive = alive_;
    std::shared_ptr<Signals> signals = signals_;
    std::shared_ptr<const SkeletonData> data = data_;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // Once the guard answers false, the remaining notices are discarded by the clear below.
        if (guard_ && !guard_()) break;
        // Copied because a callback may add notices and so reallocate the vector.
        Pending pending = pending_[i];
        TrackEntry& entry = *pending.entry;
        switch (pending.notice) {
            case Notice::Start:
                entry.start.Emit(entry);
                if (*alive) signals->start.Emit(entry);
                break;
            case Notice::Interrupt:
                entry.interrupt.Emit(entry);
                if (*alive) signals->interrupt.Emit(entry);
                break;
            case Notice::End:
                entry.end.Emit(entry);
                if (*alive) signals->end.Emit(entry);
                break;
            case Notice::Complete:
                entry.complete.Emit(entry);
                if (*alive) signals->complete.Emit(entry);
                break;
            case Notice::Event:
                entry.event.Emit(entry, *pending.event);
                if (*alive) signals->event.Emit(entry, *pending.event);
                break;
        }
        // The state is gone, so no member may be touched from here on.
        if (!*alive) return false;
    }
    pending_.clear();
    draining_ = false;
    return true;
}

}  // namespace engine
