// A small state machine that plays animation clips on its object. States run a clip (or only callbacks); transitions
// move between states on named triggers, on bool, int and float parameters, and at exit times. Clip events are sent
// to the object as messages.
#pragma once

#include "engine/animator/animation_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator;

enum class ParameterType : unsigned char { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    float defaultValue = 0;
};

enum class ConditionMode : unsigned char {
    // A bool is true or a trigger is set.
    If,
    IfNot,
    Greater,
    Less,
    Equals,
    NotEqual,
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    // Empty: from any state (checked before the current state's own transitions).
    std::string from;
    std::string to;
    // All must hold; triggers that a taken transition reads are used up.
    std::vector<AnimatorCondition> conditions;
    // Waits until the state has played this share of its clip (1 is the end; more counts loops).
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // An any-state transition may restart the state it leads to.
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    // The clip it plays, by name; empty for a state that only runs callbacks.
    std::string clip;
    float speed = 1.0f;
    std::function<void(Animator&)> onEnter;
    // Every step, with the state's normalised time.
    std::function<void(Animator&, float normalizedTime)> onUpdate;
    std::function<void(Animator&)> onExit;
};

struct AnimatorController {
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorParameter> parameters;
    // The state entered first; the first state when empty.
    std::string defaultState;
};

class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;
    bool useUnscaledTime = false;
    // Every clip event, after it was sent to the object as a message.
    Signal<const std::string&> animationEvent;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Jumps to a state, at a share of its clip.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    // Empty before the animator first runs.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    // Clip time of the current state over its length; grows past 1 as a looping clip repeats.
    float normalizedTime() const;
    float currentClipLength() const;
    // The controller's clip by name (the last of that name), or null.
    const AnimationClip* FindClip(std::string_view name) const;
    // 0 for a clip the controller does not have.
    float ClipLength(std::string_view name) const;

    // Runs the machine forward; the engine calls this every frame after the updates.
    void Advance(float seconds);

    void Awake() override;
    void OnEnable() override;

private:
    int ParameterIndex(std::string_view name, ParameterType type) const;
    const AnimatorState* State(int index) const;
    const AnimationClip* ClipOf(const AnimatorState& state) const;
    void Enter(int state, float time);
    void FireEvents(const AnimationClip& clip, float from, float to);
    void Send(const std::string& event);
    bool Ready(const AnimatorTransition& transition) const;
    bool TakeTransition();
    // False once the object is being destroyed, so that callbacks that destroy it end the step.
    bool Running() const;
    void Reset();

    std::vector<float> values_;
    int state_ = -1;
    float time_ = 0;
};

}  // namespace engine
