/*
 * Tracks how satisfied a need is as a level that drains and refills. A sequence entry's
 * GetDecreaseRate turns its duration into a rate, SetDecreaseRate stores it, and DecreaseBy
 * applies it while the need is unlocked. Refills pass through SetValue, except that a refill time
 * of 0 or less fills the need directly.
 */
#include "pets/pet_need.hpp"

#include "economy/gifts/gift_item.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "pets/pet_behaviour.hpp"
#include "shell/camera/camera_movement_controller.hpp"

#include <algorithm>
#include <cmath>

namespace Pet {

void PetNeed::Decrease() {
    DecreaseBy(engine::Time::delta());
}

void PetNeed::DecreaseBy(float _seconds) {
    if (locked) return;
    value = std::max(0.0f, value - _seconds * decreaseRate);
    if (!std::isfinite(value)) value = 0;
}

void PetNeed::SetValue(float _value) {
    value = std::isfinite(_value) ? std::min(_value, 1.0f) : 0.0f;
}

bool PetNeed::ShouldBeActivated() const {
    return (value <= ACTIVATION_LEVEL && !locked) || isStaticNeed;
}

// The gift check comes first, so a need whose gift is not active in the room is refused without
// unwrapping anything. Past that, asking can open the gift even if the answer is no.
bool PetNeed::CanPerform() {
    if (correspondingGiftBox && !correspondingGiftBox->object().activeInHierarchy()) return false;
    UnboxGift();
    return (value <= ACTIVATION_LEVEL && !locked) || isStaticNeed || !canRefuse ||
           (!locked && PetBehaviour::tutorialProgress < TUTORIAL_STEP_FOR_REFUSAL);
}

void PetNeed::UnboxGift() {
    if (!correspondingGiftBox || correspondingGiftBox->GetUnboxed()) return;
    correspondingGiftBox->Unbox();
    if (auto* camera = CameraMovementController::instance())
        camera->UpdateHorizontalPosition(correspondingGiftBox->transform().position().x, GIFT_PAN_DURATION);
}

float PetNeed::GetRemainingRefillTime() const {
    return (1.0f - value) * refillTime;
}

void PetNeed::ReduceRefillTimeBy(float _seconds) {
    if (refillTime <= 0) {
        value = 1;
        return;
    }
    SetValue(value + _seconds / refillTime);
}

void PetNeed::SetSleepValueByTime(float _timeLeft) {
    if (refillTime <= 0) {
        value = 1;
        return;
    }
    // More time left than the refill takes gives a negative level: 15 seconds of 10 gives -0.5.
    SetValue(1.0f - _timeLeft / refillTime);
}

void PetNeed::SetDecreaseRate(float _rate) {
    if (std::isnan(_rate) || _rate < 0)
        decreaseRate = 0;
    else
        decreaseRate = std::isfinite(_rate) ? _rate : NeedsData::EMPTY_AT_ONCE_RATE;
}

}  // namespace Pet

// With 60 seconds and three pets the duration is 60 * 1.8 = 108; 48 seconds away leave 60, so a
// level of 1 drains at 1/60 per second.
float NeedsData::GetDecreaseRate(const Pet::PetNeed& _need, double _passedTime, bool _initial, int _petsInRoom) {
    const int others = std::max(0, _petsInRoom - 1);
    realDecreaseDuration = decreaseDuration * (1.0f + EXTRA_PET_SHARE * float(others));
    if (_initial) realDecreaseDuration = std::max(0.0f, realDecreaseDuration - float(std::max(0.0, _passedTime)));
    if (!(realDecreaseDuration > 0)) return EMPTY_AT_ONCE_RATE;
    const float rate = _need.GetValue() / realDecreaseDuration;
    return std::isfinite(rate) && rate >= 0 ? rate : 0.0f;
}
