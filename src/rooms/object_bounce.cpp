/*
 * Builds one shared animator controller with a clip, a state and a trigger for each bounce type,
 * and plays it on taps. A bounce switches the animator on, fires the trigger and starts the
 * SwitchOff routine, which waits for the clip's length and then puts everything back to rest.
 * Awake runs the same routine with no wait, so an object begins in the state it has between
 * bounces.
 */
#include "rooms/object_bounce.hpp"

#include "engine/animator/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <array>

namespace {

// Indexed by the value of BounceAnimType, so the order must match the enum; the same strings name
// the clips, states and triggers.
constexpr std::array<std::string_view, 4> kNames{"BottomPivot", "BottomPivotSmall", "TopPivot", "Pulsate"};
constexpr const char* kRest = "Rest";

// A squash and stretch about the bottom: wide and low, tall and thin, settling back. `depth` scales the whole swing.
engine::AnimationClip Squash(std::string_view name, float length, float depth) {
    engine::AnimationClip clip;
    clip.name = std::string(name);
    clip.length = length;
    // Scales the distance from 1, not the size itself: with depth 0.5 the squash of 1.18 by 0.8
    // becomes 1.09 by 0.9, and depth 0 would leave the child still.
    auto at = [depth](float x, float y) {
        return glm::vec3(1.0f + (x - 1.0f) * depth, 1.0f + (y - 1.0f) * depth, 1.0f);
    };
    clip.Scale({{0.0f, at(1.0f, 1.0f)},
                {length * 0.2f, at(1.18f, 0.8f)},
                {length * 0.45f, at(0.9f, 1.14f)},
                {length * 0.7f, at(1.05f, 0.95f)},
                {length, at(1.0f, 1.0f)}});
    return clip;
}

// A hanging thing (a lamp, a sign) swings from its top and settles.
engine::AnimationClip Swing(std::string_view name, float length) {
    engine::AnimationClip clip;
    clip.name = std::string(name);
    clip.length = length;
    clip.Rotation({{0.0f, glm::vec3(0.0f)},
                   {length * 0.2f, {0.0f, 0.0f, 12.0f}},
                   {length * 0.45f, {0.0f, 0.0f, -8.0f}},
                   {length * 0.7f, {0.0f, 0.0f, 4.0f}},
                   {length, glm::vec3(0.0f)}});
    clip.Scale({{0.0f, glm::vec3(1.0f)}, {length * 0.2f, {1.0f, 1.08f, 1.0f}}, {length * 0.5f, glm::vec3(1.0f)}});
    return clip;
}

// Grows evenly to 1.15, dips to 0.96 and settles. The first and last keys are 1, so it joins the
// rest pose without a step.
engine::AnimationClip Pulse(std::string_view name, float length) {
    engine::AnimationClip clip;
    clip.name = std::string(name);
    clip.length = length;
    clip.Scale({{0.0f, glm::vec3(1.0f)},
                {length * 0.35f, glm::vec3(1.15f)},
                {length * 0.7f, glm::vec3(0.96f)},
                {length, glm::vec3(1.0f)}});
    return clip;
}

}  // namespace

std::string_view BounceAnimName(BounceAnimType type) {
    return kNames[static_cast<std::size_t>(type)];
}

// Built on the first call and shared by later callers, so it is handed out as const.
std::shared_ptr<const engine::AnimatorController> BounceAnimatorController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->clips = {Squash(kNames[0], 0.5f, 1.0f), Squash(kNames[1], 0.4f, 0.5f), Swing(kNames[2], 0.6f),
                             Pulse(kNames[3], 0.4f)};
        controller->states.push_back({kRest, "", 1.0f, {}, {}, {}});
        for (std::string_view name : kNames) {
            controller->states.push_back({std::string(name), std::string(name), 1.0f, {}, {}, {}});
            controller->parameters.push_back({std::string(name), engine::ParameterType::Trigger, 0.0f});
            controller->transitions.push_back(
                {"", std::string(name), {{std::string(name), engine::ConditionMode::If, 0.0f}}, false, 1.0f, true});
            controller->transitions.push_back({std::string(name), kRest, {}, true, 1.0f, false});
        }
        controller->defaultState = kRest;
        return controller;
    }();
    return made;
}

void ObjectBounce::Awake() {
    if (shadow) shadow->SetActive(false);
    if (animator) {
        engine::Transform& child = animator->transform();
        if (child.localScale() != glm::vec3(1.0f) || child.localPosition() != glm::vec3(0.0f) ||
            child.localEulerAngles() != glm::vec3(0.0f))
            engine::log::Warning("ObjectBounce on {}: the animated child is not at rest (unit scale, no offset)",
                                 name());
    }
    // Stays 0 when the bounce is disabled or has no animator; a direct call of Bounce then ends
    // after a zero wait.
    if (!disable && animator) animLength = animator->ClipLength(BounceAnimName(bounceType));
    StartRoutine(SwitchOff(0.0f));
}

void ObjectBounce::OnPointerClick(engine::PointerEventData&) {
    if (disable || isPlaying || CameraMovementController::cameraListening || GameManager::InputShouldBeBlocked())
        return;
    Bounce();
}

// Checks neither disable nor isPlaying; OnPointerClick does that. A caller that starts it during a
// bounce has two SwitchOff routines running, and the first to end stops the animation.
void ObjectBounce::Bounce() {
    bounceStartEvent.Emit();
    if (animator) {
        // A resting animator is switched off, so it is enabled before the trigger is set.
        animator->SetEnabled(true);
        animator->SetTrigger(BounceAnimName(bounceType));
    }
    StartRoutine(SwitchOff(animLength));
    isPlaying = true;
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOnce(CLICK_SOUND);
    if (useShadow && shadow) shadow->SetActive(true);
}

engine::Routine ObjectBounce::SwitchOff(float seconds) {
    co_await engine::Seconds(seconds);
    // Emitted while isPlaying is still true and the child is not yet reset. The run started by
    // Awake emits it too, with no bounceStartEvent before it.
    bounceFinishEvent.Emit();
    if (animator) {
        // Switched off before the pose is written, so that the animator cannot overwrite it.
        animator->SetEnabled(false);
        // The last frame may fall just short of the clip's end; the child rests exactly as it was placed.
        engine::Transform& child = animator->transform();
        child.SetLocalPosition(glm::vec3(0.0f));
        child.SetLocalScale(glm::vec3(1.0f));
        child.SetLocalEulerAngles(glm::vec3(0.0f));
    }
    isPlaying = false;
    if (useShadow && shadow) shadow->SetActive(false);
}
