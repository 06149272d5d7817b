// The routine scheduler: routines resume in the frame step that their wait names, and are dropped with their owner.
#include "engine/core/engine.hpp"

namespace engine {
namespace {
// Decides when suspended coroutines continue, and resumes, stops and frees them. StartRoutine runs
// a new routine at once up to its first suspension; from then on ResumeRoutines continues it in
// the step that fits its wait. While a routine runs, resuming_ points to its entry, which tells
// SetWait and SetLeaf where to store their values. Stopping only sets a flag, and the coroutine is
// destroyed at the end of a ResumeRoutines pass, so a routine can stop itself while it runs.
bool Satisfied(const routines::Wait& wait, std::uint64_t wait_frame) {
    using routines::WaitKind;
    std::uint64_t frame = Time::frameCount();
    switch (wait.kind) {
        case WaitKind::NextFrame:
            // A wait set in frame 10 is first met in frame 11.
            return frame > wait_frame;
        case WaitKind::ScaledSeconds:
            // Because of the frame test, a wait of zero seconds still lasts until the next frame.
            return frame > wait_frame && Time::time() >= wait.until;
        case WaitKind::RealSeconds:
            return frame > wait_frame && Time::unscaledTime() >= wait.until;
        case WaitKind::Condition:
            // There is no frame test here, so a condition can be met in the frame that set it. It
            // may also throw, which ResumeRoutines catches.
            return wait.condition();
        case WaitKind::EndOfFrame:
        case WaitKind::FixedStep:
            return true;
    }
    return true;
}

// End-of-frame and fixed-step waits match only their own step. The other kinds share the remaining
// steps: a ScaledSeconds wait is looked at in a NextFrame step, but not in an EndOfFrame step.
bool ResumesIn(routines::WaitKind waiting, routines::WaitKind step) {
    using routines::WaitKind;
    if (step == WaitKind::EndOfFrame || step == WaitKind::FixedStep) return waiting == step;
    return waiting != WaitKind::EndOfFrame && waiting != WaitKind::FixedStep;
}
}  // namespace

namespace routines {
void SetWait(Wait wait) {
    Engine& engine = Engine::Current();
    // Outside a running routine there is no entry to store the wait in, so the call does nothing.
    if (!engine.resuming_) return;
    engine.resuming_->wait = std::move(wait);
    engine.resuming_->wait_frame = Time::frameCount();
}

// Resume continues the leaf, while the top coroutine tells whether the whole routine is done.
void SetLeaf(std::coroutine_handle<> leaf) {
    Engine& engine = Engine::Current();
    if (engine.resuming_) engine.resuming_->leaf = leaf;
}
}  // namespace routines

RoutineHandle StartRoutine(Routine routine, Id owner) {
    Engine& engine = Engine::Current();
    // From here on the entry is responsible for the coroutine, which ResumeRoutines destroys once
    // it has finished.
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    auto entry = std::make_unique<Engine::RoutineEntry>();
    entry->id = ++engine.last_routine_id_;
    entry->owner = owner;
    entry->owned = bool(owner);
    entry->top = handle;
    entry->leaf = handle;
    // Refers to the entry itself, not to its place in the vector: the routine may start others,
    // and the growing list then moves the pointers but not the entries.
    Engine::RoutineEntry& started = *entry;
    engine.routines_.push_back(std::move(entry));
    RoutineHandle made{started.id};
    engine.Resume(started);
    return made;
}

void StopRoutine(RoutineHandle handle) {
    for (auto& entry : Engine::Current().routines_)
        if (entry->id == handle.id) entry->finished = true;
}

void StopRoutinesOf(Id owner) {
    if (!Engine::Exists() || !owner) return;
    for (auto& entry : Engine::Current().routines_)
        if (entry->owned && entry->owner == owner) entry->finished = true;
}

bool IsRoutineRunning(RoutineHandle handle) {
    for (auto& entry : Engine::Current().routines_)
        if (entry->id == handle.id) return !entry->finished && Engine::Current().OwnerRunning(*entry);
    return false;
}

// A component's routines depend on its object being active; whether the component itself is
// enabled plays no part. An owner that no longer resolves counts as stopped.
bool Engine::OwnerRunning(const RoutineEntry& entry) const {
    if (!entry.owned) return true;
    Handled* owner = handles::Resolve(entry.owner);
    if (!owner) return false;
    if (auto* component = dynamic_cast<Component*>(owner))
        return component->object().activeInHierarchy() && !component->object().destroying();
    auto* object = static_cast<Object*>(owner);
    return object->activeInHierarchy() && !object->destroying();
}

bool Engine::Resume(RoutineEntry& entry) {
    // A routine can start another one while it runs, so the outer entry is restored afterwards.
    RoutineEntry* outer = resuming_;
    resuming_ = &entry;
    // The old wait is dropped first, so a suspension that sets none gets the default instead of
    // the previous one.
    entry.wait = routines::Wait{};
    entry.wait_frame = time_.frame;
    // Keeps objects that the routine destroys in the queue until it has suspended, instead of
    // freeing them under it.
    ++busy_;
    entry.leaf.resume();
    --busy_;
    resuming_ = outer;
    SettleOutsideFrame();
    if (!entry.top.done()) return true;
    entry.finished = true;
    if (entry.top.promise().error) {
        try {
            std::rethrow_exception(entry.top.promise().error);
        } catch (const std::exception& error) {
            ReportCallbackError(entry.owner, error.what());
        }
    }
    if (!pending_wake_.empty()) FlushWakes();
    return false;
}

void Engine::ResumeRoutines(routines::WaitKind step) {
    // Routines started while these run wait for the next pass; the list may grow, so walk it by index.
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *routines_[i];
        if (entry.finished) continue;
        if (!OwnerRunning(entry)) {
            // An owner that is inactive during a pass loses its routines for good; activating it
            // again does not bring them back.
            entry.finished = true;
            continue;
        }
        if (!ResumesIn(entry.wait.kind, step)) continue;
        bool ready = false;
        try {
            ready = Satisfied(entry.wait, entry.wait_frame);
        } catch (const std::exception& error) {
            ReportCallbackError(entry.owner, error.what());
            // A condition that throws ends its routine, and ready stays false.
            entry.finished = true;
        }
        if (ready) Resume(entry);
    }
    // Erasing during the walk would shift the indexes it relies on.
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& entry) {
        if (!entry->finished) return false;
        entry->top.destroy();
        return true;
    });
}

}  // namespace engine
