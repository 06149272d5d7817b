// One need of a room pet (food, water, the toilet, a bath, sleep) and one entry of the order in which a pet's needs
// come due. A need is a level from 0 (urgent) to 1 (satisfied) that runs down only while it is the need that is due;
// the designer's data gives its icon, refill time and flags.
#pragma once

#include "engine/core/handle.hpp"
#include "pets/pet_state.hpp"

#include <string>

class GiftItem;

namespace Pet {

class PetNeed {
public:
    // At or below this level a need is due.
    static constexpr float ACTIVATION_LEVEL = 0.1f;
    // The tutorial step from which a refusable need must be due to be served.
    static constexpr int TUTORIAL_STEP_FOR_REFUSAL = 7;
    // How long the camera takes to pan to a level gift that opens for a need.
    static constexpr float GIFT_PAN_DURATION = 0.4f;

    State state = State::Eating;
    float value = 1;
    // The need bubble's icon: a picture name of the pets' atlas.
    std::string tag;
    // Seconds to fill from 0 to 1.
    float refillTime = 10;
    bool canRefuse = true;
    // Offered whenever it is due, outside the sequence, and never shown as the pet's current need.
    bool isStaticNeed = false;
    // The level gift that holds the object serving this need; while it is not in the room the need cannot be met.
    engine::Ref<GiftItem> correspondingGiftBox;
    bool locked = false;
    // Level lost per second while unlocked; always a finite number.
    float decreaseRate = 0;

    // Runs the level down by a frame unless locked.
    void Decrease();
    // Runs the level down by the given seconds unless locked.
    void DecreaseBy(float _seconds);
    // value = min(v, 1); a non-finite level is taken as 0.
    void SetValue(float _value);
    bool ShouldBeActivated() const;
    // Whether the need can be met now; opens its level gift first (once) when it is in the room but still wrapped.
    bool CanPerform();
    void UnboxGift();

    float GetRemainingRefillTime() const;
    void ReduceRefillTimeBy(float _seconds);
    // The level that leaves `_timeLeft` seconds to a full need.
    void SetSleepValueByTime(float _timeLeft);
    void SetTotalRefillTime(float _seconds) { refillTime = _seconds; }
    float GetTotalRefillTime() const { return refillTime; }
    void SetLock(bool _lock) { locked = _lock; }
    // A rate that is not a finite number or is negative is taken as "empty at once" or 0 respectively.
    void SetDecreaseRate(float _rate);
    float GetValue() const { return value; }
    const std::string& GetTag() const { return tag; }
    float GetDecreaseRate() const { return decreaseRate; }
    bool GetLocked() const { return locked; }
    bool IsStatic() const { return isStaticNeed; }
    State GetNeedType() const { return state; }
};

}  // namespace Pet

// One entry of a pet's needs sequence: which need comes due and in how many seconds it runs out with one pet in the
// room.
struct NeedsData {
    // Each further pet in the room lengthens the duration by this share of the set value.
    static constexpr float EXTRA_PET_SHARE = 0.4f;
    // The rate that stands for a duration of 0: the need empties in the next frame.
    static constexpr float EMPTY_AT_ONCE_RATE = 1.0e6f;

    Pet::State need = Pet::State::Eating;
    float decreaseDuration = 60;
    float realDecreaseDuration = 0;

    Pet::State GetNeed() const { return need; }
    // The level per second that empties `_need` over this entry's duration for `_petsInRoom` pets, less the seconds
    // that passed when `_initial`. A duration of 0 (or less) gives a rate that empties any level in the next frame;
    // the result is always finite.
    float GetDecreaseRate(const Pet::PetNeed& _need, double _passedTime, bool _initial, int _petsInRoom);
};
