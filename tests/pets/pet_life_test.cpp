// A room pet's own timers: the egg and its hatching, growing up, sleep carried over from the record, the catch-up
// after time away and skips, and its place in the needs sequence.
#include "test_pet.hpp"

#include "economy/player_controller.hpp"
#include "engine/core/log.hpp"
#include "framework/logging/log.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/pet_data.hpp"
#include "pets_store_fixture.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"

#include <chrono>

namespace {

using Pet::Breed;
using Pet::Stage;
using Pet::State;
using pets_testing::PlacePet;
using pets_testing::TestPet;

// Tests place their own pets in a bare scene and move the timers by running frames, by calling the
// time-away functions or by writing the fields directly. Where a test needs two pets it gives them
// different breeds, because stats are keyed by the breed's name.
class PetLife : public pets_testing::PetsStoreTest {
protected:
    void TearDown() override {
        // The flag is static and one test turns it off, so it is put back here, even after a
        // failed assertion.
        GameManager::showRewarded = true;
        PetsStoreTest::TearDown();
    }

    // The room's game manager, with a pause time recorded hours ago and never taken.
    void StalePauseTime() {
        // The settings are written before the manager is created, and a frame passes before its
        // instance is used. Five hours is 18000 s, more than the 7200 s of the eggs in the tests
        // that call this, so a pause time applied by mistake would ripen them and be noticed.
        WriteEmptyGameSettings();
        scene().Create("GameManager").AddComponent<GameManager>();
        Frames(1);
        GameManager::instance()->pauseTime = engine::WallClock::Now() - std::chrono::hours(5);
        GameManager::instance()->pauseTimeRecorded = true;
    }

    // A hatched child, started, with its first need prepared.
    TestPet& Kitten(Breed breed = Breed::lynxCat) {
        // The stat has to be set before the pet is placed: it is what makes the pet hatch at once
        // as it starts, with no confirmation. The two frames let it hatch and prepare its first
        // need, so unlockedNeed and the needs can be used on return.
        SavedStats::SetStat(std::string(Pet::BreedName(breed)) + "_previously_hatched", 1);
        TestPet& pet = PlacePet(scene(), breed);
        Frames(2);
        return pet;
    }
};

// Progress is 1 less the share still to go, so 25 s of 100 s gives 0.75. A total of 0 or less
// cannot be divided by and gives 1, whatever time is passed in.
TEST_F(PetLife, AnEggShowsItsProgressAndAnEggWithoutATotalCountsAsRipe) {
    TestPet& egg = PlacePet(scene(), Breed::lynxCat, 100);
    EXPECT_FLOAT_EQ(egg.GetHatchProgress(25), 0.75f);
    egg.hatchTime = 0;
    EXPECT_FLOAT_EQ(egg.GetHatchProgress(25), 1.0f);
    egg.hatchTime = -5;
    EXPECT_FLOAT_EQ(egg.GetHatchProgress(0), 1.0f);
}

// After 1 s an egg of 0.5 s is at about -0.5, still a Baby in the Hatching state, since reaching
// zero does not hatch it. The confirmation does, and it leaves two stats behind: one that the
// breed hatched and one that this was confirmed.
TEST_F(PetLife, ARipeEggWaitsForTheConfirmationWhileItsTimeFallsOnThenHatchesIntoAChild) {
    TestPet& egg = PlacePet(scene(), Breed::lynxCat, 0.5f);
    Run(1.0);
    EXPECT_EQ(egg.currentStage, Stage::Baby);
    EXPECT_EQ(egg.GetCurrentState(), State::Hatching);
    EXPECT_LT(egg.GetHatchTime(), 0.0f);
    egg.SetHatchConfirmed();
    Frames(2);
    EXPECT_EQ(egg.currentStage, Stage::Child);
    EXPECT_EQ(SavedStats::GetStat("lynxCat_previously_hatched", 0), 1);
    EXPECT_EQ(SavedStats::GetStat("lynxCat_hatch_confirmed", 0), 1);
}

TEST_F(PetLife, ABreedThatHatchedBeforeHatchesAtOnceWhateverItsEggTime) {
    TestPet& pet = Kitten();
    EXPECT_EQ(pet.currentStage, Stage::Child);
    EXPECT_TRUE(pet.IsState({State::Idling, State::Walking}));
}

TEST_F(PetLife, TimeAwayMovesEggAgeAndSleepOnButABackwardClockMovesNothing) {
    TestPet& egg = PlacePet(scene(), Breed::leopardCat, 5000);
    TestPet& kitten = Kitten();
    kitten.ageAlpha = 0.2f;
    // Read after the kitten is placed, because the frames run for the kitten also run the egg
    // down. From here no frame passes, so the differences below come from UpdateTimersBy alone.
    // That call is static and moves both pets at once: the egg loses the whole 3600 s, while the
    // kitten's age gains no more than 0.1.
    const float eggBefore = egg.GetHatchTime();
    Pet::PetBehaviour::UpdateTimersBy(-3600);
    EXPECT_FLOAT_EQ(egg.GetHatchTime(), eggBefore);
    EXPECT_FLOAT_EQ(kitten.ageAlpha, 0.2f);
    Pet::PetBehaviour::UpdateTimersBy(3600);
    EXPECT_FLOAT_EQ(egg.GetHatchTime(), eggBefore - 3600);
    EXPECT_NEAR(kitten.ageAlpha, 0.3f, 1e-5);
    EXPECT_FLOAT_EQ(egg.ageAlpha, 0.0f);
}

TEST_F(PetLife, TimeAwayGrowsAHatchedPetOnItsReturnButNeverAnEgg) {
    auto& player = scene().Create("Player").AddComponent<PlayerController>();
    Frames(1);
    // SetAgeAlpha takes the time away from the player controller, so this has to be set before the
    // ages are restored below. The same hour leaves the egg at 0 and takes the hatched kitten from
    // 0.2 to 0.3.
    player.secondsSinceLastSave = 3600;
    TestPet& egg = PlacePet(scene(), Breed::leopardCat, 5000);
    TestPet& kitten = Kitten();
    egg.SetAgeAlpha(0.0f, 0);
    kitten.SetAgeAlpha(0.2f, 0);
    EXPECT_FLOAT_EQ(egg.ageAlpha, 0.0f);
    EXPECT_NEAR(kitten.ageAlpha, 0.3f, 1e-5) << "a tenth at most for the time away";
}

TEST_F(PetLife, ASkipWithoutAnAdTakesOffOnlyTheSkipWhateverPauseTimeWasLeftBehindAndIsReported) {
    StalePauseTime();
    // With rewarded ads off the skip is granted straight away, with no ad to wait for. The egg
    // chosen drops from 7200 to 6300 s and the other one keeps its time; had the recorded pause
    // been counted, both would have fallen below zero.
    GameManager::showRewarded = false;
    TestPet& egg = PlacePet(scene(), Breed::lionCat, 7200);
    TestPet& other = PlacePet(scene(), Breed::leopardCat, 7200);
    const int sent = GoogleEventsManager::sessionEventsCounter;
    egg.ReduceHatchTimeForAd(900);
    EXPECT_NEAR(egg.GetHatchTime(), 7200 - 900, 1.0f);
    EXPECT_NEAR(other.GetHatchTime(), 7200, 1.0f);
    EXPECT_EQ(GoogleEventsManager::sessionEventsCounter, sent + 1) << "the skip is reported as a rewarded ad";
}

TEST_F(PetLife, TheDevelopersEndOfSleepWakesTheSleeperAndRipensNoEgg) {
    StalePauseTime();
    TestPet& egg = PlacePet(scene(), Breed::lionCat, 7200);
    TestPet& sleeper = Kitten();
    // The sleeper is put together by hand, without a walk to bed. Its numbers agree with each
    // other: a level of 0.2 leaves 0.8 of an 1800 s refill, which is 1440 s. State and both timers
    // are set together so that the pet counts as asleep in the middle of its sleep.
    sleeper.GetNeed(State::Sleeping)->SetValue(0.2f);
    sleeper.currentState = State::Sleeping;
    sleeper.remainingStateTime = sleeper.curSleepTime = 1440;
    Pet::PetBehaviour::TestEndSleep();
    EXPECT_FLOAT_EQ(sleeper.GetNeed(State::Sleeping)->GetValue(), 1.0f);
    EXPECT_NEAR(egg.GetHatchTime(), 7200, 1.0f);
}

// 300 s saved less 100 s away leaves 200 s, and the state timer, the sleep timer and the need must
// agree on it. A 10 s refill has room for only 10 s between empty and full, so the second pass
// shows that the sleep is not cut down to the refill time.
TEST_F(PetLife, ARestoredSleepLastsExactlyWhatWasLeftWhateverTheRefillTime) {
    for (bool fullSleep : {true, false}) {
        TestPet& pet = Kitten(fullSleep ? Breed::lynxCat : Breed::lionCat);
        pet.fullSleep = fullSleep;
        pet.GetNeed(State::Sleeping)->SetTotalRefillTime(fullSleep ? 1800.0f : 10.0f);
        pet.SetSleepTime(300, 100);
        pet.SetupSleepState();
        EXPECT_FLOAT_EQ(pet.remainingStateTime, 200) << fullSleep;
        EXPECT_FLOAT_EQ(pet.curSleepTime, 200) << fullSleep;
        EXPECT_FLOAT_EQ(pet.GetNeed(State::Sleeping)->GetRemainingRefillTime(), 200) << fullSleep;
    }
}

// Goes through the pet's own Snapshot, so it covers the step from the live pet to the record. Out
// of bed, the slot depends on the sleep time alone: 300 s keeps slot 2, and 0 s gives -1.
TEST_F(PetLife, ASleeperTakenOutOfBedKeepsItsSlotInTheRecord) {
    TestPet& pet = Kitten();
    pet.bedPositionIndex = 2;
    pet.isInBed = false;
    pet.curSleepTime = 300;
    EXPECT_EQ(PetData(pet.Snapshot()).bedPositionIndex, 2);
    pet.curSleepTime = 0;
    EXPECT_EQ(PetData(pet.Snapshot()).bedPositionIndex, -1);
}

// Covers a place just past the end, one far past it and a negative one. Each falls back to place
// 0, where Eating is open and Drinking comes next but stays locked until its turn.
TEST_F(PetLife, ASequencePlaceOutsideTheSequenceStartsItAgain) {
    for (int stored : {3, 9, -4}) {
        TestPet& pet = Kitten(stored == 3 ? Breed::lynxCat : stored == 9 ? Breed::lionCat : Breed::leopardCat);
        pet.SetCurrentNeedIndex(stored);
        pet.SetNextNeedStats(false);
        ASSERT_NE(pet.unlockedNeed, nullptr) << stored;
        EXPECT_EQ(pet.unlockedNeed->state, State::Eating) << stored;
        EXPECT_EQ(pet.nextNeedInList->state, State::Drinking) << stored;
        EXPECT_EQ(pet.GetCurrentNeedIndex(), 0) << stored;
        EXPECT_FALSE(pet.unlockedNeed->GetLocked()) << stored;
        EXPECT_TRUE(pet.GetNeed(State::Drinking)->GetLocked()) << stored;
    }
}

// Place 0 is Eating, which the flag passes over, so Drinking is opened instead. The flag is
// cleared in the same call; if it stayed set, the following need would be skipped too.
TEST_F(PetLife, ANeedServedEarlyIsPassedOverOnceWhenItsTurnComes) {
    TestPet& pet = Kitten();
    pet.SetCurrentNeedIndex(0);
    pet.skipNextNeed = true;
    pet.SetNextNeedStats(false);
    EXPECT_EQ(pet.unlockedNeed->state, State::Drinking);
    EXPECT_FALSE(pet.skipNextNeed);
}

// Growth past the half is pulled back, 0.55 to 0.5 within a frame. The second part starts at 0.3,
// well clear of that hold, so only the time since the last action decides: at 200 s the age stands
// still, and at 0 it grows again.
TEST_F(PetLife, AChildHeldAtHalfwayWaitsForItsBirthdayAndStopsGrowingWhenLeftAlone) {
    TestPet& pet = Kitten();
    pet.ageAlpha = 0.55f;
    Frames(1);
    EXPECT_FLOAT_EQ(pet.ageAlpha, 0.5f);
    pet.tutorialFinished = false;
    pet.ageAlpha = 0.3f;
    pet.timeSinceLastAction = 200;
    Run(2.0);
    EXPECT_FLOAT_EQ(pet.ageAlpha, 0.3f);
    pet.timeSinceLastAction = 0;
    Run(2.0);
    EXPECT_GT(pet.ageAlpha, 0.3f);
}

TEST_F(PetLife, GrowingUpIsToldOnlyWhenTheAgeingLogIsSwitchedOn) {
    TestPet& pet = Kitten();
    pet.ageAlpha = 0.2f;
    pet.agingSpeed = 0.01f;
    std::vector<std::string> lines;
    std::uint64_t listener = engine::log::Listen(
        [&lines](const std::string& message, const std::string&, engine::LogType) { lines.push_back(message); });
    // Forgets earlier lines so that each count covers its own run, and resets the time since the
    // last action, since a pet left alone stops growing and would report nothing. The speed is low
    // enough for the age to stay at 0.2 and a little over both runs, which the text check below
    // relies on.
    auto growUp = [&] {
        lines.clear();
        pet.timeSinceLastAction = 0;
        Run(2.0);
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.find("reached age of") != std::string::npos; });
    };
    Log::UpdateLoggerState(true, {});
    EXPECT_EQ(growUp(), 0);
    Log::UpdateLoggerState(false, {std::string(AreaName(LogArea::Aging))});
    EXPECT_GT(growUp(), 0);
    // The breed in the log's yellow, the age in its red.
    auto line = std::find_if(lines.begin(), lines.end(),
                             [](const std::string& text) { return text.find("reached age of") != std::string::npos; });
    ASSERT_NE(line, lines.end());
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the line begins with the colour tag.
    EXPECT_EQ(line->rfind("<color=#FFEB04>", 0), 0u) << *line;
    EXPECT_NE(line->find("reached age of <color=#FF0000>0.2"), std::string::npos) << *line;
    Log::UpdateLoggerState(true, {});
    engine::log::Unlisten(listener);
}

}  // namespace
