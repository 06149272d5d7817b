/*
 * Runs the game: Frame advances the clocks, takes hooks, components and routines through a fixed
 * order, and ends with destruction and scene loads. A component is queued for its wake, woken by
 * FlushWakes, started by StartPending, and from then on called by RunComponents. The wake and
 * start queues hold ids that are resolved again before use, because a callback may destroy what is
 * still waiting; the component lists hold pointers, which Unregister sets to null in place. An
 * exception derived from std::exception is reported for its owner, and the frame goes on.
 */
#include "engine/core/engine.hpp"

#include "engine/core/parallel.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"

#include <algorithm>
#include <exception>

namespace engine {
namespace {
Engine* g_current = nullptr;
// At the default step of 0.02 s this is at most 0.16 s of fixed time in one frame.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Engine::Engine(EngineOptions options) {
    if (g_current) throw std::logic_error("only one engine may run at a time");
    g_current = this;
    Input::Reset();
    random::Seed(options.seed);
    if (options.virtual_clock) WallClock::UseVirtual(std::chrono::system_clock::now());
    active_ = std::make_unique<Scene>("Untitled", -1);
    active_->loaded_ = true;
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    persistent_->loaded_ = true;
}

Engine::~Engine() {
    for (auto* scene : {active_.get(), persistent_.get()}) {
        // Roots are gathered as ids, since destroying one may take another with it; such an id no
        // longer resolves and is skipped.
        std::vector<Id> roots;
        for (Object* root : scene->roots())
            roots.push_back(root->id());
        for (Id root : roots)
            if (auto* object = static_cast<Object*>(handles::Resolve(root))) DestroyNow(*object);
    }
    // Dropping a coroutine handle does not free its frame, so each is destroyed by hand.
    for (auto& entry : routines_)
        entry->top.destroy();
    routines_.clear();
    active_.reset();
    persistent_.reset();
    // Get records a service after its constructor has returned, so one that fetched another while
    // being made comes later in the list. Going backwards destroys it before the one it uses.
    for (auto type = service_order_.rbegin(); type != service_order_.rend(); ++type)
        services_.erase(*type);
    // Cleared last, so that destructors above can still call Current.
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::Exists() {
    return g_current != nullptr;
}

void Engine::Frame(double real_seconds) {
    if (cover_) {
        // The game stands still; only the wall clock and the cover move on.
        WallClock::Advance(real_seconds);
        Input::BeginFrame();
        // This copy keeps the cover alive if its own Tick lifts it.
        std::shared_ptr<Cover> cover = cover_;
        Guard(Id{}, [&] { cover->Tick(real_seconds); });
        return;
    }
    in_frame_ = true;
    TimeState& t = time_;
    ++t.frame;
    t.unscaled_delta = real_seconds;
    t.unscaled_time += real_seconds;
    // A stall of 2 s at scale 1 gives an unscaled delta of 2 but moves game time by only 1/3 s.
    t.delta = std::min(real_seconds, t.max_delta) * t.scale;
    t.time += t.delta;
    WallClock::Advance(real_seconds);

    FlushWakes();
    Input::BeginFrame();
    RunPhase(Phase::Input);
    RunFixedSteps();
    StartPending();
    RunComponents(updating_, &Component::Update);
    ResumeRoutines(routines::WaitKind::NextFrame);
    RunPhase(Phase::Update);
    RunPhase(Phase::Animate);
    RunPhase(Phase::Skeletons);
    RunComponents(late_updating_, &Component::LateUpdate);
    RunPhase(Phase::LateUpdate);
    ResumeRoutines(routines::WaitKind::EndOfFrame);
    ProcessDestroyed();
    ApplyPendingLoads();
    in_frame_ = false;
}

void Engine::Draw() {
    RunPhase(Phase::Draw);
}

void Engine::RunFixedSteps() {
    TimeState& t = time_;
    // A frame of 0.05 s with a 0.02 s step runs two steps and carries about 0.01 s into the next
    // frame.
    t.accumulator += std::min(t.unscaled_delta, t.max_delta) * t.scale;
    int steps = 0;
    while (t.accumulator >= t.fixed_delta && steps < kMaxFixedStepsPerFrame) {
        t.in_fixed = true;
        // Repeated for each step, so a component enabled by the previous step is started before
        // its first FixedUpdate.
        StartPending();
        RunComponents(fixed_updating_, &Component::FixedUpdate);
        RunPhase(Phase::FixedStep);
        RunPhase(Phase::Physics);
        t.fixed_time += t.fixed_delta;
        ResumeRoutines(routines::WaitKind::FixedStep);
        t.in_fixed = false;
        t.accumulator -= t.fixed_delta;
        ++steps;
    }
    // Time beyond the cap is dropped: a 1/3 s frame runs 8 steps and forgets the other 0.17 s, so
    // one slow frame does not burden the next.
    if (steps == kMaxFixedStepsPerFrame) t.accumulator = 0;
    // After dropped steps this keeps fixed time within one step of game time.
    t.fixed_time = std::max(t.fixed_time, t.time - t.fixed_delta);
}

void Engine::RunPhase(Phase phase) {
    // Hooks are copied because a running hook may add or remove others. One added meanwhile waits
    // for the next run of the phase.
    std::vector<std::pair<std::uint64_t, std::function<void()>>> due;
    for (auto& hook : hooks_)
        if (hook.phase == phase) due.emplace_back(hook.id, hook.run);
    for (auto& [id, run] : due) {
        // A hook removed by an earlier one in the same phase must not run.
        bool still_there = std::any_of(hooks_.begin(), hooks_.end(), [id = id](const Hook& h) { return h.id == id; });
        if (still_there) Guard(Id{}, run);
    }
}

void Engine::GuardSideBySide(std::size_t count, const std::function<Id(std::size_t)>& owner_of,
                             const std::function<void(std::size_t)>& piece, bool more_soon) {
    std::vector<Id> owners(count);
    for (std::size_t i = 0; i < count; ++i)
        owners[i] = owner_of(i);
    // One slot for each piece, so the workers write without sharing an element.
    std::vector<std::exception_ptr> failed(count);
    parallel::For(
        count,
        [&](std::size_t i) {
            try {
                piece(i);
            } catch (...) {
                failed[i] = std::current_exception();
            }
        },
        more_soon);
    // Reported on the calling thread in index order, whichever piece failed first.
    for (std::size_t i = 0; i < count; ++i)
        if (failed[i]) Guard(owners[i], [&] { std::rethrow_exception(failed[i]); });
}

void Engine::RunComponents(const std::vector<Component*>& list, void (Component::*callback)()) {
    // Components added meanwhile wait for the next frame; the list may grow under the walk, so it goes by index.
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        // A null place is a component that was unregistered. Skipping those not yet started keeps
        // Start ahead of the first update.
        if (!component || !component->started_ || !component->was_enabled_ || component->object_->destroying_) continue;
        Guard(component->id(), [component, callback] { (component->*callback)(); });
    }
}

void Engine::StartPending() {
    // Wakes go first, so that everything waiting is awake before any Start runs.
    FlushWakes();
    while (!pending_start_.empty()) {
        std::vector<Id> due;
        // A Start that enables more components adds to the fresh queue, which the next round
        // takes.
        due.swap(pending_start_);
        for (Id id : due) {
            auto* component = static_cast<Component*>(handles::Resolve(id));
            // A component disabled meanwhile leaves the queue; SetEnabled puts it back. Enabling,
            // disabling and enabling again before the start queues it twice, and started_ makes
            // the second entry harmless.
            if (!component || component->started_ || !component->isActiveAndEnabled()) continue;
            component->started_ = true;
            Guard(id, [component] { component->Start(); });
        }
    }
}

void Engine::Register(Component& component) {
    components_.push_back(&component);
    if (component.ticks_ & kTicksFixed) fixed_updating_.push_back(&component);
    if (component.ticks_ & kTicksUpdate) updating_.push_back(&component);
    if (component.ticks_ & kTicksLate) late_updating_.push_back(&component);
}

void Engine::Unregister(Component& component) {
    auto forget = [&component](std::vector<Component*>& list) {
        auto found = std::find(list.begin(), list.end(), &component);
        // Emptied rather than erased: erasing would shift the list under a walk by index and make
        // it skip a component.
        if (found != list.end()) *found = nullptr;
    };
    forget(components_);
    emptied_places_ = true;
    if (component.ticks_ & kTicksFixed) forget(fixed_updating_);
    if (component.ticks_ & kTicksUpdate) forget(updating_);
    if (component.ticks_ & kTicksLate) forget(late_updating_);
    StopRoutinesOf(component.id());
}

// Must not run during a RunComponents walk, which fixed its count beforehand and would read past
// the shortened list.
void Engine::CompactComponents() {
    if (!emptied_places_) return;
    emptied_places_ = false;
    for (auto* list : {&components_, &fixed_updating_, &updating_, &late_updating_})
        std::erase(*list, nullptr);
}

void Engine::QueueWake(Component& component) {
    pending_wake_.push_back(component.id());
}

void Engine::FlushWakes() {
    // Wakes may make more objects; those wake in the same pass, in the order they were made.
    ++busy_;
    for (std::size_t i = 0; i < pending_wake_.size(); ++i) {
        auto* component = static_cast<Component*>(handles::Resolve(pending_wake_[i]));
        if (component && !component->awoken_ && component->object_->activeInHierarchy() &&
            !component->object_->destroying_)
            Wake(*component);
    }
    pending_wake_.clear();
    --busy_;
    SettleOutsideFrame();
}

void Engine::Wake(Component& component) {
    // Set before Awake, because a nested FlushWakes goes through the same queue from its start and
    // would wake this component again.
    component.awoken_ = true;
    Id id = component.id();
    // Guard would flush the queue right after Awake, waking other components before this one's
    // OnEnable.
    try {
        component.Awake();
    } catch (const std::exception& error) {
        ReportCallbackError(id, error.what());
    }
    // Awake may have destroyed or disabled the component, or toggled it so that SetEnabled already
    // called OnEnable and queued the start.
    if (!handles::Resolve(id) || !component.isActiveAndEnabled() || component.was_enabled_) return;
    component.was_enabled_ = true;
    try {
        component.OnEnable();
    } catch (const std::exception& error) {
        ReportCallbackError(id, error.what());
    }
    pending_start_.push_back(id);
}

std::uint64_t Engine::AddHook(Phase phase, std::function<void()> hook, int order) {
    Hook made{++last_hook_id_, phase, order, std::move(hook)};
    // Inserting before the first higher order keeps the list sorted, with equal orders in
    // registration order: a new 0 among 0, 0, 5 goes third.
    auto after = std::find_if(hooks_.begin(), hooks_.end(), [&](const Hook& h) { return h.order > order; });
    hooks_.insert(after, std::move(made));
    return last_hook_id_;
}

void Engine::RemoveHook(std::uint64_t id) {
    std::erase_if(hooks_, [id](const Hook& hook) { return hook.id == id; });
}

void Engine::Pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    applicationPaused.Emit(paused);
    // Goes by index because a callback may add components, which are then reached by the same
    // walk.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* component = components_[i]; component && component->awoken_)
            Guard(component->id(), [component, paused] { component->OnApplicationPause(paused); });
}

void Engine::SetCover(std::shared_ptr<Cover> cover) {
    bool was_covered = covered();
    cover_ = std::move(cover);
    // Swapping one cover for another raises no signal, as the game stays covered.
    if (covered() != was_covered) coverChanged.Emit(covered());
}

void Engine::Quit() {
    if (quit_requested_) return;
    // Set first, so a handler that calls Quit again returns at once.
    quit_requested_ = true;
    applicationQuitting.Emit();
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* component = components_[i]; component && component->awoken_)
            Guard(component->id(), [component] { component->OnApplicationQuit(); });
    applicationQuitDone.Emit();
}

}  // namespace engine
