/*
 * Both curtains read their stat in Start and, on a toggle, begin the movement and then store the
 * flipped state. Start must come first, because it forms the stat name that Flip writes to.
 */
#include "rooms/scenery/curtain.hpp"

#include "engine/core/object.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/animation/tween_animator.hpp"
#include "shell/scenes/scenes_management.hpp"

void CurtainState::ReadState() {
    statName = isLeft ? LEFT_STAT : RIGHT_STAT;
    // A stat never written reads as 0, so a curtain starts out closed. Two curtains on the same
    // side of one scene would share a stat.
    opened = SavedStats::GetStat(statName + ScenesManagement::GetActiveSceneName(), 0) == 1;
}

void CurtainState::Flip() {
    opened = !opened;
    SavedStats::SetStat(statName + ScenesManagement::GetActiveSceneName(), opened ? 1 : 0);
}

void Curtain::Start() {
    ReadState();
    if (!animationsController) return;
    // Started at its own end, the animation rests in its last pose without playing.
    const char* pose = opened ? OPEN : CLOSE;
    animationsController->SetAnimation(pose, 0, animationsController->GetAnimationDuration(pose), true);
}

void Curtain::OnPointerClick(engine::PointerEventData&) {
    Toggle();
}

void Curtain::Toggle() {
    // Chosen from the state before the flip; flipping first would play the wrong animation.
    if (animationsController) animationsController->SetAnimation(opened ? CLOSE : OPEN, 0, 0.0f, false);
    Flip();
}

void HorsesCurtain::Start() {
    if (!tweenAnimator) tweenAnimator = engine::Ref<TweenAnimator>(object().GetComponent<TweenAnimator>());
    ReadState();
    if (tweenAnimator) tweenAnimator->PerformTween(opened ? OPEN_TWEEN : CLOSED_TWEEN);
}

void HorsesCurtain::OnPointerClick(engine::PointerEventData&) {
    Toggle();
}

void HorsesCurtain::Toggle() {
    if (tweenAnimator) tweenAnimator->PerformTween(opened ? CLOSED_TWEEN : OPEN_TWEEN);
    Flip();
}
