/*
 * Steps each animator's state machine once a frame and poses its object. A service hooked to the
 * Animate phase calls Advance on the active animators; it moves the clip time on, samples the
 * clip, fires the events passed, runs onUpdate and then tries transitions. Transitions, Play and
 * Reset all go into a state through Enter. Parameters of every type are held as floats in values_,
 * at the same index as in the controller's parameters. Callbacks may destroy the object or change
 * its state in mid-step, so Running and state_ are checked again after them.
 */
#include "engine/animator/animator.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A machine whose transitions all hold at once would loop for ever; it settles after this many in one step.
constexpr int kMaxTransitionsPerStep = 8;
// Loops of a clip whose events one step fires, however long the step.
constexpr int kMaxLoopsPerStep = 64;

// Runs every enabled animator after the frame's updates.
class AnimatorService : public Service {
public:
    explicit AnimatorService(Engine& engine) : engine_(engine) {
        hook_ = engine_.AddHook(Phase::Animate, [this] { Step(); });
    }
    ~AnimatorService() override { engine_.RemoveHook(hook_); }
    void Add(Animator& animator) { animators_.push_back(animator.id()); }

private:
    void Step() {
        // The count is fixed before the loop, so an animator added during the step waits for the
        // next frame. Going by index keeps the loop valid if that addition moves the vector's
        // storage.
        std::size_t count = animators_.size();
        for (std::size_t i = 0; i < count; ++i) {
            auto* animator = dynamic_cast<Animator*>(handles::Resolve(animators_[i]));
            if (!animator || !animator->isActiveAndEnabled()) continue;
            float delta = animator->useUnscaledTime ? Time::unscaledDelta() : Time::delta();
            engine_.Guard(animator->id(), [&] { animator->Advance(delta); });
        }
        // Ids of destroyed animators are dropped only after the loop, since erasing inside it
        // would shift the indexes.
        std::erase_if(animators_, [](Id id) { return handles::Resolve(id) == nullptr; });
    }

    Engine& engine_;
    std::uint64_t hook_ = 0;
    std::vector<Id> animators_;
};

// Lives as long as the program, so that currentStateName can return a reference even when there is
// no state.
const std::string kNoState;
}  // namespace

void Animator::Awake() {
    Engine::Current().Get<AnimatorService>().Add(*this);
}

void Animator::OnEnable() {
    Reset();
}

// Clearing state_ first means that Enter finds no old state, so a reset runs no onExit. Triggers
// start unset whatever their default value says.
void Animator::Reset() {
    values_.clear();
    state_ = -1;
    time_ = 0;
    if (!controller) return;
    for (const AnimatorParameter& parameter : controller->parameters)
        values_.push_back(parameter.type == ParameterType::Trigger ? 0.0f : parameter.defaultValue);
    if (controller->states.empty()) return;
    // An empty or unknown defaultState leaves the first state chosen.
    int first = 0;
    for (std::size_t i = 0; i < controller->states.size(); ++i)
        if (controller->states[i].name == controller->defaultState) first = int(i);
    Enter(first, 0.0f);
}

// Both name and type must match: asking for a bool called "Open" does not find a trigger of that
// name, and logs the warning.
int Animator::ParameterIndex(std::string_view name, ParameterType type) const {
    if (controller)
        for (std::size_t i = 0; i < controller->parameters.size(); ++i)
            if (controller->parameters[i].name == name && controller->parameters[i].type == type) return int(i);
    log::Warning("animator on {} has no parameter {}", object().path(), name);
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    int index = ParameterIndex(name, ParameterType::Trigger);
    // values_ is empty until the first Reset and may differ in size from a newly assigned
    // controller's parameters, hence the size check here and in the other accessors. A value set
    // too early is dropped.
    if (index >= 0 && std::size_t(index) < values_.size()) values_[index] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    int index = ParameterIndex(name, ParameterType::Trigger);
    if (index >= 0 && std::size_t(index) < values_.size()) values_[index] = 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    int index = ParameterIndex(name, ParameterType::Bool);
    if (index >= 0 && std::size_t(index) < values_.size()) values_[index] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    int index = ParameterIndex(name, ParameterType::Bool);
    return index >= 0 && std::size_t(index) < values_.size() && values_[index] != 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    int index = ParameterIndex(name, ParameterType::Int);
    if (index >= 0 && std::size_t(index) < values_.size()) values_[index] = float(value);
}

int Animator::GetInteger(std::string_view name) const {
    int index = ParameterIndex(name, ParameterType::Int);
    // The value is stored as a float, so it is rounded to the nearest whole number rather than cut
    // off.
    return index >= 0 && std::size_t(index) < values_.size() ? int(std::lround(values_[index])) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    int index = ParameterIndex(name, ParameterType::Float);
    if (index >= 0 && std::size_t(index) < values_.size()) values_[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    int index = ParameterIndex(name, ParameterType::Float);
    return index >= 0 && std::size_t(index) < values_.size() ? values_[index] : 0.0f;
}

const AnimatorState* Animator::State(int index) const {
    if (!controller || index < 0 || std::size_t(index) >= controller->states.size()) return nullptr;
    return &controller->states[index];
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    if (!controller) return nullptr;
    // When two clips share a name, the later one counts.
    for (auto clip = controller->clips.rbegin(); clip != controller->clips.rend(); ++clip)
        if (clip->name == name) return &*clip;
    return nullptr;
}

const AnimationClip* Animator::ClipOf(const AnimatorState& state) const {
    return state.clip.empty() ? nullptr : FindClip(state.clip);
}

float Animator::ClipLength(std::string_view name) const {
    const AnimationClip* clip = FindClip(name);
    return clip ? clip->length : 0.0f;
}

const std::string& Animator::currentStateName() const {
    const AnimatorState* state = State(state_);
    return state ? state->name : kNoState;
}

float Animator::currentClipLength() const {
    const AnimatorState* state = State(state_);
    const AnimationClip* clip = state ? ClipOf(*state) : nullptr;
    return clip ? clip->length : 0.0f;
}

float Animator::normalizedTime() const {
    float length = currentClipLength();
    // Three seconds into a 2 s clip gives 1.5. A state without a clip, or with one of no length,
    // counts as finished at 1, so a transition with the default exit time can leave it at once;
    // with no state the result is 0.
    return length > 0.0f ? time_ / length : (State(state_) ? 1.0f : 0.0f);
}

void Animator::Play(std::string_view name, float normalizedTime) {
    if (!controller) return;
    for (std::size_t i = 0; i < controller->states.size(); ++i)
        if (controller->states[i].name == name) {
            const AnimationClip* clip = ClipOf(controller->states[i]);
            // A share of 0.5 in a 2 s clip starts at 1 s. Without a clip there is nothing to take
            // a share of, and the state starts at 0.
            Enter(int(i), normalizedTime * (clip ? clip->length : 0.0f));
            return;
        }
    ReportMissing("animator state", name);
}

bool Animator::Running() const {
    return !object().destroying();
}

// The index must be a valid state of the controller, since the state is used below without a null
// check. The callers pass indexes found by walking the state list.
void Animator::Enter(int index, float time) {
    // onExit runs while state_ still names the old state, so the callback can ask which state is
    // being left.
    if (const AnimatorState* old = State(state_))
        if (old->onExit) old->onExit(*this);
    if (!Running()) return;
    state_ = index;
    time_ = time;
    const AnimatorState* state = State(index);
    if (state->onEnter) state->onEnter(*this);
    // onEnter may itself play another state. That inner call has already posed the object, and
    // going on would overwrite it with this state's clip.
    if (!Running() || state_ != index) return;
    if (const AnimationClip* clip = ClipOf(*state)) {
        // The object is posed on entry, so the new state shows in the same frame instead of after
        // the next Advance.
        clip->Sample(object(), clip->loop && clip->length > 0.0f ? std::fmod(time, clip->length) : time);
        // Events at the very start fire on entry; later ones as time passes them.
        if (time == 0.0f) FireEvents(*clip, -1.0f, 0.0f);
    }
}

void Animator::Send(const std::string& event) {
    object().SendMessage(event);
    // The message may have destroyed the object, in which case the signal is not sent.
    if (Running()) animationEvent.Emit(event);
}

// Fires events later than `from` and up to and including `to`, so one that lies exactly on a
// step's end fires once and not again in the next step. Times are not wrapped, which lets a
// looping clip see how many passes went by.
void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    if (clip.events.empty()) return;
    int entered = state_;
    auto fire = [&](float low, float high) {
        for (const AnimationEvent& event : clip.events) {
            if (event.time > low && event.time <= high) Send(event.name);
            // An event that changes state or destroys the object cancels the remaining events,
            // which belong to the clip just left.
            if (!Running() || state_ != entered) return false;
        }
        return true;
    };
    if (!clip.loop || clip.length <= 0.0f) {
        // A 1 s clip stepping from 0.9 to 1.2 fires up to 1.0; the next step starts at 1.2, beyond
        // the cap, and fires nothing.
        fire(from, std::min(to, clip.length));
        return;
    }
    // A looping clip fires each pass's events in turn, starting again from time 0.
    float first = std::floor(std::max(from, 0.0f) / clip.length);
    float last = std::min(std::floor(to / clip.length), first + kMaxLoopsPerStep);
    // With a 1 s clip stepping from 1.75 to 2.25, pass 1 covers 0.75 to 1.25 and so the clip's
    // end, and pass 2 covers -1 to 0.25. The -1 lets events at time 0 fire in each new pass.
    for (float pass = first; pass <= last; ++pass) {
        float base = pass * clip.length;
        float low = pass == first ? from - base : -1.0f;
        if (!fire(low, to - base)) return;
    }
}

bool Animator::Ready(const AnimatorTransition& transition) const {
    if (transition.hasExitTime && normalizedTime() < transition.exitTime) return false;
    // A transition with neither exit time nor conditions is never taken; it would otherwise fire
    // at once.
    if (!transition.hasExitTime && transition.conditions.empty()) return false;
    for (const AnimatorCondition& condition : transition.conditions) {
        auto found = std::find_if(controller->parameters.begin(), controller->parameters.end(),
                                  [&](const AnimatorParameter& p) { return p.name == condition.parameter; });
        if (found == controller->parameters.end()) return false;
        // Relies on values_ matching the parameter list, which Advance makes sure of before any
        // transition is tried.
        float value = values_[std::size_t(found - controller->parameters.begin())];
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If:
                holds = value != 0.0f;
                break;
            case ConditionMode::IfNot:
                holds = value == 0.0f;
                break;
            case ConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case ConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case ConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::TakeTransition() {
    const std::string& current = currentStateName();
    // Any-state transitions go first, then those of the current state. Within each group the list
    // order is the priority, as the first ready one is taken.
    for (bool any_state : {true, false})
        for (const AnimatorTransition& transition : controller->transitions) {
            if (transition.from.empty() != any_state) continue;
            if (!any_state && transition.from != current) continue;
            if (any_state && transition.to == current && !transition.canTransitionToSelf) continue;
            if (!Ready(transition)) continue;
            // Triggers are used up before Enter, so one trigger drives one transition, and a
            // trigger that onEnter sets again is kept for the next.
            for (const AnimatorCondition& condition : transition.conditions)
                for (std::size_t i = 0; i < controller->parameters.size(); ++i)
                    if (controller->parameters[i].name == condition.parameter &&
                        controller->parameters[i].type == ParameterType::Trigger)
                        values_[i] = 0.0f;
            for (std::size_t i = 0; i < controller->states.size(); ++i)
                if (controller->states[i].name == transition.to) {
                    Enter(int(i), 0.0f);
                    return true;
                }
            ReportMissing("animator state", transition.to);
            return false;
        }
    return false;
}

void Animator::Advance(float seconds) {
    // Catches a controller assigned after OnEnable, or one with a different number of parameters.
    if (controller && (state_ < 0 || values_.size() != controller->parameters.size())) Reset();
    const AnimatorState* state = State(state_);
    if (!state) return;
    int entered = state_;
    float before = time_;
    time_ += seconds * speed * state->speed;
    if (const AnimationClip* clip = ClipOf(*state)) {
        float at = clip->loop && clip->length > 0.0f ? std::fmod(time_, clip->length) : std::min(time_, clip->length);
        clip->Sample(object(), at);
        // The unwrapped times go in here, while Sample above gets the time wrapped or held at the
        // clip's end.
        FireEvents(*clip, before, time_);
    }
    // If an event changed the state, the step ends here, and the new state gets its first onUpdate
    // in the next one.
    if (!Running() || state_ != entered) return;
    if (state->onUpdate) state->onUpdate(*this, normalizedTime());
    // Several transitions may follow each other in one step. Each new state starts at time 0: a 1
    // s clip left at 1.05 s does not pass on the extra 0.05 s.
    for (int i = 0; i < kMaxTransitionsPerStep && Running(); ++i)
        if (!TakeTransition()) break;
}

}  // namespace engine
