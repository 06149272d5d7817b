// A need's arithmetic: how fast it runs down for the pets in the room and after time away, when it may be served,
// and that no level or rate is ever anything but a finite number.
#include "pets/pet_behaviour.hpp"
#include "pets/pet_need.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Pet::PetNeed;
using Pet::State;

// Makes a need with no pet or room behind it. The fields are written directly, past the setters
// and their checks, so a test gets exactly the level and lock it asks for; the other fields keep
// their defaults.
PetNeed Need(float value, bool locked = false) {
    PetNeed need;
    need.state = State::Eating;
    need.value = value;
    need.locked = locked;
    return need;
}

// Each pet after the first adds 40% to the duration: three pets make 100 s into 100 × 1.8 = 180 s,
// and 60 s into 108 s. Time away is taken off only at the first preparation, 100 - 40 = 60 s, and
// negative time counts as none.
TEST(PetNeeds, ADueNeedRunsOutOverItsDurationLengthenedByEveryFurtherPetAndShortenedByTimeAway) {
    struct Case {
        const char* what;
        float duration;
        int pets;
        double away;
        bool initial;
        float secondsToEmpty;
    } cases[] = {
        {"one pet", 100, 1, 0, false, 100},
        {"three pets", 100, 3, 0, false, 180},
        {"three pets, 60 s", 60, 3, 0, false, 108},
        {"time away counts at the first preparation", 100, 1, 40, true, 60},
        {"time away counts only then", 100, 1, 40, false, 100},
        {"a clock set back gives no time", 100, 1, -500, true, 100},
    };
    for (const Case& c : cases) {
        NeedsData entry{State::Eating, c.duration, 0};
        PetNeed need = Need(0.8f);
        // The call does two things: it returns the rate, and it stores the worked-out duration in
        // the entry. The rate is the present level divided by that duration, so 0.8 over 100 s is
        // 0.008 a second.
        float rate = entry.GetDecreaseRate(need, c.away, c.initial, c.pets);
        EXPECT_FLOAT_EQ(entry.realDecreaseDuration, c.secondsToEmpty) << c.what;
        EXPECT_NEAR(0.8f / rate, c.secondsToEmpty, 1e-3) << c.what;
    }
}

// Two pets make 120 s into 168 s, far less than the ten hours away, so the duration is held at 0.
// Dividing by it would give infinity for 0.6 and NaN for 0. The rate must stay finite and still
// empty 0.6 within a sixtieth of a second, and a second frame must not take the level below 0.
TEST(PetNeeds, ANeedEmptiedByALongAbsenceIsEmptyInTheNextFrameAndNeverNotANumber) {
    for (float saved : {0.0f, 0.6f}) {
        NeedsData entry{State::Eating, 120, 0};
        PetNeed need = Need(saved);
        need.SetDecreaseRate(entry.GetDecreaseRate(need, 10 * 3600.0, true, 2));
        EXPECT_FLOAT_EQ(entry.realDecreaseDuration, 0.0f);
        EXPECT_TRUE(std::isfinite(need.GetDecreaseRate())) << saved;
        need.DecreaseBy(1.0f / 60.0f);
        EXPECT_EQ(need.GetValue(), 0.0f) << saved;
        need.DecreaseBy(1.0f / 60.0f);
        EXPECT_EQ(need.GetValue(), 0.0f) << saved;
    }
    PetNeed need = Need(0.5f);
    need.SetDecreaseRate(std::numeric_limits<float>::quiet_NaN());
    need.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(need.GetDecreaseRate(), 0.0f);
    EXPECT_EQ(need.GetValue(), 0.0f);
}

// A need is due when it is static, or when it is unlocked and at 0.1 or less. It may be served
// when it is due, when it is never refused, or when it is unlocked during the tutorial. A lock
// therefore holds back even an empty need in the tutorial, but not a static or never refused one.
TEST(PetNeeds, ANeedIsDueAtATenthAndServedEarlyOnlyWhereTheRulesAllow) {
    struct Case {
        const char* what;
        float value;
        bool locked;
        bool isStatic;
        bool canRefuse;
        int tutorial;
        bool due;
        bool performable;
    } cases[] = {
        {"at a tenth", 0.1f, false, false, true, 7, true, true},
        {"just above, tutorial over", 0.11f, false, false, true, 7, false, false},
        {"just above, in the tutorial", 0.11f, false, false, true, 3, false, true},
        {"empty but locked", 0.0f, true, false, true, 7, false, false},
        {"locked, in the tutorial", 0.0f, true, false, true, 3, false, false},
        {"static", 0.9f, true, true, true, 7, true, true},
        {"never refused", 0.9f, true, false, false, 7, false, true},
    };
    for (const Case& c : cases) {
        Pet::PetBehaviour::tutorialProgress = c.tutorial;
        PetNeed need = Need(c.value, c.locked);
        need.isStaticNeed = c.isStatic;
        need.canRefuse = c.canRefuse;
        EXPECT_EQ(need.ShouldBeActivated(), c.due) << c.what;
        EXPECT_EQ(need.CanPerform(), c.performable) << c.what;
    }
    // The progress is static and shared by all pets, so the value from the last case must not
    // reach other tests.
    Pet::PetBehaviour::tutorialProgress = 0;
}

// The time left is the missing part of the level times the refill time: 0.75 × 1800 = 1350 s, and
// 450 s less raises the level by 0.25. A sleep longer than one refill goes below zero, 3600 s
// giving 1 - 2 = -1, while the upper end is held at 1 however much time is taken off.
TEST(PetNeeds, RefillArithmeticTurnsTimeIntoLevelAndBack) {
    PetNeed sleep = Need(0.25f);
    sleep.state = State::Sleeping;
    sleep.refillTime = 1800;
    EXPECT_FLOAT_EQ(sleep.GetRemainingRefillTime(), 1350);
    sleep.ReduceRefillTimeBy(450);
    EXPECT_FLOAT_EQ(sleep.GetValue(), 0.5f);
    sleep.SetSleepValueByTime(0);
    EXPECT_FLOAT_EQ(sleep.GetValue(), 1.0f);
    sleep.SetSleepValueByTime(3600);
    EXPECT_FLOAT_EQ(sleep.GetValue(), -1.0f);
    sleep.ReduceRefillTimeBy(std::numeric_limits<float>::max());
    EXPECT_FLOAT_EQ(sleep.GetValue(), 1.0f);
}

}  // namespace
