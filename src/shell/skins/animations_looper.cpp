/*
 * Each animation's completion callback starts the next one, so the series runs on without an
 * Update.
 */
#include "shell/skins/animations_looper.hpp"

#include <string>

void AnimationsLooper::Start() {
    // One below the first number, because PlayNext counts up before it plays.
    animationIndex = int(range.x) - 1;
    PlayNext();
}

void AnimationsLooper::PlayNext() {
    ++animationIndex;
    if (float(animationIndex) > range.y) animationIndex = int(range.x);
    if (!animationsController) return;
    engine::Ref<AnimationsLooper> self(*this);
    animationsController->SetAnimation(animationName + std::to_string(animationIndex), track, false)
        .PlaySound(true)
        .SetOnComplete([self](engine::TrackEntry&) {
            if (self) self->PlayNext();
        });
}
