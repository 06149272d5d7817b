/*
 * Animates the kicking post on one track, going back to a looping idle after each tap wobble or
 * kick reply. It also picks the spot a horse walks to from the horse's age. A play runs from
 * StartSequence through PlaySequence calls to FinishSequence, and sequenceStarted blocks taps in
 * between. One live instance is published for the room.
 */
#include "rooms/toys/horses/kicker_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/collider.hpp"
#include "pets/pet_behaviour.hpp"
#include "rooms/toys/toy_tap.hpp"
#include "shell/animation/animations_controller.hpp"

#include <fmt/format.h>

namespace {
constexpr const char* kIdle = "idle";
constexpr int kBodyTrack = 0;
}  // namespace

void KickerController::Awake() {
    if (instance_ && instance_.get() != this) {
        // A second kicker removes itself and leaves the first one registered.
        engine::Destroy(object());
        return;
    }
    instance_ = engine::Ref<KickerController>(this);
}

void KickerController::Start() {
    SetToIdle();
}

void KickerController::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the kicker that stays.
    if (instance_.get() == this) instance_ = nullptr;
}

void KickerController::OnPointerDown(engine::PointerEventData&) {
    clickTime = toys::Now();
}

void KickerController::OnPointerUp(engine::PointerEventData&) {
    // A press may have begun before StartSequence switched the collider off, so its release is
    // refused here as well.
    if (sequenceStarted) return;
    if (toys::IsTapRelease(clickTime)) OnClick();
}

glm::vec3 KickerController::GetPosition(Pet::PetBehaviour& pet) {
    float age = pet.GetAgeAlpha(false);
    // Both limits are inclusive: an age of 0.2 takes the first spot, 0.3 the second and 0.5 the
    // third. A spot left unset falls back to the kicker's own position.
    const engine::Ref<engine::Object>& spot = age <= FIRST_SPOT_MAX_AGE    ? walkPos1
                                              : age <= SECOND_SPOT_MAX_AGE ? walkPos2
                                                                           : walkPos3;
    return spot ? spot->transform().position() : transform().position();
}

void KickerController::SetToIdle() {
    animControl->SetAnimation(kIdle, kBodyTrack).SetLoop(true);
}

void KickerController::OnClick() {
    engine::Ref<KickerController> self(this);
    animControl->SetEmptyAnimation(kBodyTrack, MIX_DURATION);
    int wobble = engine::random::Range(1, CLICK_WOBBLES + 1);
    animControl->SetAnimation(fmt::format("click{}", wobble), kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (self) self->SetToIdle();
    });
}

void KickerController::StartSequence() {
    if (clickCollider) clickCollider->SetEnabled(false);
    sequenceStarted = true;
}

void KickerController::PlaySequence(int index) {
    engine::Ref<KickerController> self(this);
    animControl->SetAnimation(fmt::format("power{}", index), kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (self) self->SetToIdle();
    });
}

void KickerController::FinishSequence(bool wasCanceled) {
    sequenceStarted = false;
    if (clickCollider) clickCollider->SetEnabled(true);
    // After an uncancelled play the last kick is left to run out, and its completion callback
    // brings the idle back.
    if (wasCanceled) SetToIdle();
}

engine::Transform& KickerController::GetSortingGroupTransform() const {
    // The parent is what gets sorted; a root object with no parent stands in for itself.
    engine::Transform& own = animControl->transform();
    return own.parent() ? *own.parent() : own;
}
