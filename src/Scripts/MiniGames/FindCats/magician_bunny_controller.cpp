/*
 * Pins a character to a fixed point of the view and runs its animations on track 0. A chain of
 * random idles restarts itself from its own completion callback until a requested performance
 * interrupts it. The `doNotIdle` flag links the two: performances set it, and the idle loop
 * refuses to start while it is up. The same object hands out hat seats to callers, first free one
 * first.
 */
#include "Scripts/MiniGames/FindCats/magician_bunny_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "framework/logging/log.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/animation/tween_animator.hpp"
#include "shell/ui/aspect_ratio_listener.hpp"

#include <fmt/format.h>

#include <cmath>

void MagicianBunnyController::Start() {
    if (!registered()) return;
    if (!animationsController) animationsController = object().GetComponent<AnimationsController>();
    LoopIdleAnimations();
    if (!cam) cam = engine::Camera::main();
    if (cam) AdjustScaleToAspect(cam->aspect());
    engine::Ref<MagicianBunnyController> self(this);
    // The callback can outlive a frame in which the object dies, so it tests its reference first;
    // `OnDestroy` removes the registration.
    aspectCallback_ = AspectRatioListener::AddAspectChangeCallback(id(), [self](float aspect) {
        if (self) self->AdjustScaleToAspect(aspect);
    });
    FollowCamera();
}

void MagicianBunnyController::LateUpdate() {
    FollowCamera();
}

// `viewportPos` counts y from the bottom, while the pixel's y is flipped: 0.05 on a screen 1000
// pixels high gives 950. The z passes through unscaled as the distance from the camera.
void MagicianBunnyController::FollowCamera() {
    if (!cam) return;
    glm::vec3 pixel{viewportPos.x * float(engine::Screen::width()),
                    (1.0f - viewportPos.y) * float(engine::Screen::height()), viewportPos.z};
    transform().SetPosition(cam->ScreenToWorldPoint(pixel));
}

void MagicianBunnyController::OnDestroy() {
    MonoSingleton::OnDestroy();
    AspectRatioListener::RemoveAspectChangeCallback(aspectCallback_);
}

// Size falls with the square root of the aspect: at 4 the scale is half of `baseScale`. Zero or
// negative input keeps the present scale.
void MagicianBunnyController::AdjustScaleToAspect(float aspect) {
    if (aspect <= 0) return;
    transform().SetLocalScale(glm::vec3(baseScale / std::sqrt(aspect)));
}

void MagicianBunnyController::LoopIdleAnimations() {
    if (doNotIdle || !animationsController) return;
    int variant = previousIndex;
    // Draws again until the variant differs from the last one. At first `previousIndex` is 0,
    // which is below the range, so the first draw is accepted.
    while (variant == previousIndex)
        variant = engine::random::Range(1, IDLE_VARIANTS + 1);
    engine::Ref<MagicianBunnyController> self(this);
    animationsController->SetAnimation(fmt::format("{}Idle{}", ANIMATIONS_PREFIX, variant), 0)
        .SetLoop(false)
        .SetOnComplete([self](engine::TrackEntry&) {
            if (self) self->LoopIdleAnimations();
        });
    previousIndex = variant;
}

// A looped performance leaves `doNotIdle` set, so idles stay off until a later one-shot ends. The
// one-shot must clear the flag before calling `LoopIdleAnimations`, which would otherwise return
// at once.
void MagicianBunnyController::PlayAnimation(const std::string& animName, bool loop) {
    doNotIdle = true;
    if (!animationsController) return;
    engine::Ref<MagicianBunnyController> self(this);
    animationsController->SetAnimation(ANIMATIONS_PREFIX + animName, 0)
        .SetLoop(loop)
        .SetOnComplete([self, loop](engine::TrackEntry&) {
            if (!self || loop) return;
            self->doNotIdle = false;
            self->LoopIdleAnimations();
        });
}

void MagicianBunnyController::PerformHatAnimation(int index) {
    if (hatAnimator) hatAnimator->PerformTween(index);
}

// A seat is marked taken as it is handed out, and nothing here frees it. With no free seat the
// first one is shared; the result is null only if the list is empty or the seat has no object.
engine::Object* MagicianBunnyController::GetBunnyHatPosTransform() {
    for (HatPosition& seat : hatPositions)
        if (!seat.IsTaken()) {
            seat.SetTaken(true);
            return seat.GetTransform();
        }
    Log::Error("All hat positions taken!", &object());
    return hatPositions.empty() ? nullptr : hatPositions.front().GetTransform();
}
