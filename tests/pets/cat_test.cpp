// The cat and the tutorial cat as the room's rules see them: a cat with a due need or a taken toy plays with none,
// a cat just put down is left alone by the mouse, and the tutorial's steps decide its sleep, its needs sequence and
// its finish, which is announced once and counted on past the last step.
#include "pets/cat.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/io/files.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics3d/collider.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/tutorial_cat.hpp"
#include "pets_store_fixture.hpp"
#include "rooms/toys/pinata_controller.hpp"
#include "shell/animation/animations_controller.hpp"

#include <gtest/gtest.h>

namespace {

using Pet::Breed;
using Pet::State;

// Builds its cats and toys by hand in a bare scene, so a toy exists only if the test creates it.
// Kitten must run after SetUp, and its result is owned by the scene; tests hold only a reference.
class CatTest : public pets_testing::PetsStoreTest {
protected:
    void SetUp() override {
        PetsStoreTest::SetUp();
        WriteEmptyGameSettings();
        Pet::Cat::InitializeCatsList();
    }
    void TearDown() override {
        // The cats list is reset on both sides of a test, and here before the base class tears
        // down, so the next test does not begin with this one's cats.
        Pet::Cat::InitializeCatsList();
        PetsStoreTest::TearDown();
    }

    // A hatched kitten of the breed with the care needs and a sequence of its own, started.
    template <class Species = Pet::Cat>
    Species& Kitten(Breed breed) {
        SavedStats::SetStat(std::string(Pet::BreedName(breed)) + "_previously_hatched", 1);
        engine::Object& object = scene().Create(std::string(Pet::BreedName(breed)));
        // The object stays inactive until the breed, the needs and the sequence are filled in, so
        // whatever runs on activation finds them set. Fields written after the activation below
        // would come too late for that.
        object.SetActive(false);
        // Both navigation components are present but switched off, and they are added before the
        // cat component.
        object.AddComponent<engine::NavMeshAgent>().SetEnabled(false);
        object.AddComponent<engine::NavMeshObstacle>().SetEnabled(false);
        auto& cat = object.AddComponent<Species>();
        cat.breed = breed;
        for (State state : {State::Eating, State::Drinking, State::Sleeping}) {
            Pet::PetNeed need;
            need.state = state;
            need.tag = "icon";
            need.refillTime = state == State::Sleeping ? 1800.0f : 6.0f;
            cat.needs.push_back(need);
        }
        cat.needsSequence = {{State::Eating, 100, 0}};
        object.SetActive(true);
        // Lets the cat start before a test touches it; without these frames a test could set state
        // that the start then overwrites.
        Frames(2);
        return cat;
    }

    // The room's pinata, which needs no drag controller.
    void Pinata() {
        engine::Object& toy = scene().Create("Pinata");
        toy.AddComponent<engine::BoxCollider>();
        auto& control = toy.AddComponent<AnimationsController>();
        auto& pinata = toy.AddComponent<PinataController>();
        pinata.animControl = engine::Ref<AnimationsController>(&control);
        // Wakes the pinata only once its animControl is assigned, and without letting a frame
        // pass.
        engine().FlushWakes();
    }
};

// One obstacle is in force at a time: the need is cleared before the pinata is marked occupied,
// and the mark is removed before the play that must succeed. Each refusal therefore has a single
// cause.
TEST_F(CatTest, ACatPlaysOnlyWhenItNeedsNothingAndTheToyIsFree) {
    Pinata();
    Pet::Cat& cat = Kitten(Breed::lynxCat);
    // The dereference relies on Kitten having given the cat an Eating need.
    Pet::PetNeed& food = *cat.GetNeed(State::Eating);
    food.value = 0.0f;
    cat.currentNeed = &food;
    ASSERT_TRUE(cat.HasActiveNeed());
    EXPECT_FALSE(cat.StartPinataSequence()) << "a hungry cat wants its food";
    food.value = 1.0f;
    cat.currentNeed = nullptr;
    Pet::PetBehaviour::AddOccupied(State::Pinata);
    EXPECT_FALSE(cat.StartPinataSequence()) << "another cat has the pinata";
    Pet::PetBehaviour::RemoveOccupied(State::Pinata);
    // A value other than zero, so that the zero expected below proves that starting the play
    // resets it.
    cat.timeSinceLastIdleAction = 12;
    EXPECT_TRUE(cat.StartPinataSequence());
    EXPECT_EQ(cat.GetCurrentState(), State::Pinata);
    EXPECT_EQ(cat.timeSinceLastIdleAction, 0.0f);
    EXPECT_FALSE(cat.StartFanSequence()) << "the room has no fan";
    EXPECT_FALSE(cat.StartMassagerSequence()) << "the horses' toys are not in the cats room";
}

TEST_F(CatTest, TheMouseLeavesACatAloneThatWasJustPutDown) {
    Pet::Cat& cat = Kitten(Breed::lynxCat);
    cat.SetState(State::Idling);
    Frames(1);
    // The time is read once and no frame passes in the loop, so a cat put down at now - 0.29 is
    // 0.29 seconds past its drop when asked. The cases sit on either side of the limit, between
    // 0.29 and 0.31, and leave out the exact value, where float rounding could decide.
    const float now = float(engine::Time::time());
    const struct {
        float sinceDrag;
        bool plays;
    } cases[] = {{0.1f, false}, {0.29f, false}, {0.31f, true}, {5.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sinceDrag);
        cat.dragFinishTime = now - c.sinceDrag;
        EXPECT_EQ(cat.CanPlayWithMouse(), c.plays);
    }
    // Puts the drop well in the past again, so only the Eating state can cause the refusal.
    cat.dragFinishTime = now - 5.0f;
    cat.SetState(State::Eating);
    EXPECT_FALSE(cat.CanPlayWithMouse()) << "a cat at its bowl does not chase";
}

TEST_F(CatTest, TheTutorialsStepsDecideSleepNeedsAndItsEnd) {
    auto& cat = Kitten<Room::Pet::TutorialCat>(Breed::tigerCat);
    cat.tutorialNeedsSequence = {{State::Drinking, 10, 0}, {State::Sleeping, 10, 0}};
    const struct {
        int step;
        bool finished;
        bool fullSleep;
        bool sleepAllowed;
    } cases[] = {{0, false, false, false}, {3, false, false, true}, {4, false, false, false},
                 {5, false, true, false},  {6, false, true, true},  {7, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // The progress is static, shared by all pets, so setting it here moves the tutorial
        // without going through IncreaseTutorialStep.
        Pet::PetBehaviour::tutorialProgress = c.step;
        EXPECT_EQ(cat.TutorialFinished(), c.finished);
        EXPECT_EQ(cat.SetFullSleepTimer(), c.fullSleep);
        EXPECT_EQ(cat.CanSleepDuringTutorial(), c.sleepAllowed);
        // Addresses are compared, so GetNeedsSequence must return the member itself and not a
        // copy. At step 6 that is still tutorialNeedsSequence; at step 7 it becomes needsSequence.
        EXPECT_EQ(&cat.GetNeedsSequence(), c.finished ? &cat.needsSequence : &cat.tutorialNeedsSequence);
    }
}

TEST_F(CatTest, TheTutorialsLastStepIsAnnouncedOnceAndItsCountGoesOn) {
    auto& cat = Kitten<Room::Pet::TutorialCat>(Breed::tigerCat);
    // One short of the end: the next increase makes 7, the first step that counts as finished.
    Pet::PetBehaviour::tutorialProgress = 6;
    cat.IncreaseTutorialStep();
    EXPECT_EQ(SavedStats::GetStat("tutorial_progress", 0), 7);
    EXPECT_EQ(SavedStats::GetStat("finished_tutorial_event_sent", 0), 1);
    EXPECT_EQ(cat.GetCurrentState(), State::Closeup) << "the cat comes close to be petted";
    for (const Pet::PetNeed& need : cat.GetNeeds())
        EXPECT_TRUE(need.GetLocked()) << Pet::StateName(need.state);
    // A close-up after the tutorial still counts: every reader asks for seven or more.
    cat.IncreaseTutorialStep();
    EXPECT_EQ(SavedStats::GetStat("tutorial_progress", 0), 8);
    EXPECT_TRUE(cat.TutorialFinished());
}

TEST_F(CatTest, AStepsExperienceIsGivenOnceAcrossVisits) {
    auto& progress = scene().Create("GiftBoxProgressHandler").AddComponent<GiftBoxProgressHandler>();
    // The test gives two points in all, below the 5 of the first level, so currentXp can be read
    // as a plain sum.
    progress.xpNeededForLevel = {5, 5};
    auto& cat = Kitten<Room::Pet::TutorialCat>(Breed::tigerCat);
    Pet::PetBehaviour::tutorialProgress = 1;
    cat.UpdateTutorial();
    EXPECT_EQ(progress.currentXp, 1);
    EXPECT_EQ(SavedStats::GetStat("tutorial_1_xp_given", 0), 1);
    // A new visit runs the step's entry again; the point is not given twice.
    cat.prevTutorialIndex = -1;
    // With the previous index at -1, step 1 counts as newly entered, and the saved
    // tutorial_1_xp_given is what holds the point back.
    cat.UpdateTutorial();
    EXPECT_EQ(progress.currentXp, 1);
    Pet::PetBehaviour::tutorialProgress = 2;
    cat.UpdateTutorial();
    EXPECT_EQ(progress.currentXp, 1) << "step 2 gives none";
    Pet::PetBehaviour::tutorialProgress = 4;
    cat.UpdateTutorial();
    EXPECT_EQ(progress.currentXp, 2) << "step 4 gives its own";
}

}  // namespace
