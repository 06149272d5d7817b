// The bear as the bears room's rules see it: its tutorial and its short naps last until the room's third level, the
// tutorial bear keeps its own needs sequence until then, and the first meal, drink or sleep of any bear gives the
// room exactly one experience point.
#include "pets/bear.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "engine/core/object.hpp"
#include "engine/io/files.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/tutorial_bear.hpp"
#include "pets_store_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using Pet::Breed;
using Pet::State;

// Each test starts with one level handler on short thresholds. The tests add bears through Cub,
// drive the room's level or experience directly and read the bears' answers.
class BearTest : public pets_testing::PetsStoreTest {
protected:
    void SetUp() override {
        PetsStoreTest::SetUp();
        WriteEmptyGameSettings();
        // The list is static and so outlives a test's scene, which is why it is initialised both
        // here and in TearDown.
        Pet::Bear::InitializeBearsList();
        levels = &scene().Create("GiftBoxProgressHandler").AddComponent<GiftBoxProgressHandler>();
        // At 5 points a level, the two points the experience test earns stay below the threshold,
        // so currentXp can be compared as a plain count.
        levels->xpNeededForLevel = {5, 5, 5, 5};
    }
    void TearDown() override {
        Pet::Bear::InitializeBearsList();
        PetsStoreTest::TearDown();
    }

    // A hatched cub of the breed with the care needs, started.
    template <class Species = Pet::Bear>
    Species& Cub(Breed breed) {
        // Written before the component exists, so the bear finds itself already hatched when it
        // starts.
        SavedStats::SetStat(std::string(Pet::BreedName(breed)) + "_previously_hatched", 1);
        engine::Object& object = scene().Create(std::string(Pet::BreedName(breed)));
        // The object stays inactive until the breed, needs and sequence are filled in; activated
        // earlier, the bear could start on default fields.
        object.SetActive(false);
        object.AddComponent<engine::NavMeshAgent>().SetEnabled(false);
        object.AddComponent<engine::NavMeshObstacle>().SetEnabled(false);
        auto& bear = object.AddComponent<Species>();
        bear.breed = breed;
        for (State state : {State::Eating, State::Drinking, State::Sleeping}) {
            Pet::PetNeed need;
            need.state = state;
            need.tag = "icon";
            bear.needs.push_back(need);
        }
        // Sleeping is among the needs but not in this sequence.
        bear.needsSequence = {{State::Eating, 100, 0}, {State::Drinking, 100, 0}};
        object.SetActive(true);
        Frames(2);
        return bear;
    }

    // Not owned: the component belongs to the scene's object, and SetUp points this at a new one
    // for each test.
    GiftBoxProgressHandler* levels = nullptr;
};

TEST_F(BearTest, TheTutorialAndShortNapsLastUntilTheThirdRoomLevel) {
    auto& bear = Cub<Room::Pet::TutorialBear>(Breed::koalaBear);
    bear.tutorialNeedsSequence = {{State::Sleeping, 10, 0}};
    struct Case {
        int level;
        bool finished;
    };
    // One bear goes through all the levels, so its answers must follow the current level: 2 still
    // gives the tutorial, 3 ends it.
    for (Case each : {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, true}, Case{4, true}}) {
        levels->SetLevel(each.level);
        EXPECT_EQ(bear.TutorialFinished(), each.finished) << "level " << each.level;
        EXPECT_EQ(bear.SetFullSleepTimer(), each.finished) << "level " << each.level;
        // Addresses are compared, so a copy with equal contents would not pass.
        EXPECT_EQ(&bear.GetNeedsSequence(), each.finished ? &bear.needsSequence : &bear.tutorialNeedsSequence)
            << "level " << each.level;
    }
    EXPECT_FLOAT_EQ(bear.agent->acceleration, Pet::Bear::BEARS_ACCELERATION);
}

TEST_F(BearTest, TheFirstCompletionOfEachActionByAnyBearGivesOnePoint) {
    Pet::Bear& brown = Cub(Breed::brownBear);
    Pet::Bear& panda = Cub(Breed::pandaBear);
    levels->SetLevel(1);
    brown.SetXpIfFirstAction("Eating");
    EXPECT_EQ(levels->currentXp, 1);
    // Another bear's first meal, or the same bear's second, is no longer the bears' first.
    panda.SetXpIfFirstAction("Eating");
    brown.SetXpIfFirstAction("Eating");
    EXPECT_EQ(levels->currentXp, 1);
    panda.SetXpIfFirstAction("Drinking");
    EXPECT_EQ(levels->currentXp, 2);
    // Three Eating calls leave the shared count at 1, since only the first is recorded.
    EXPECT_EQ(SavedStats::GetStat("bears_Eating_completed", 0), 1);
    EXPECT_EQ(SavedStats::GetStat("bears_Drinking_completed", 0), 1);
    EXPECT_EQ(SavedStats::GetStat("bears_Sleeping_completed", 0), 0);
}

TEST_F(BearTest, ABearOffersTalkAndTheBallsMachineTheSpecialBearItsTrickAndNoneTheOtherRoomsToys) {
    Pet::Bear& bear = Cub(Breed::polarBear);
    // The size together with the two lookups pins the exact set, so an extra action fails too.
    EXPECT_EQ(bear.idleActions.size(), 2u);
    EXPECT_TRUE(bear.idleActions.count(State::InteractingWithPets));
    EXPECT_TRUE(bear.idleActions.count(State::BallsMachine));
    Pet::Bear& special = Cub(Breed::specialBear);
    EXPECT_EQ(special.idleActions.size(), 3u);
    EXPECT_TRUE(special.idleActions.count(State::InvisibilityTransition));
    // A single true fails the check, so every one of these starts must refuse.
    EXPECT_FALSE(bear.StartPinataSequence() || bear.StartFanSequence() || bear.StartBalloonMachineSequence() ||
                 bear.StartMouseHouseSequence() || bear.StartKickerSequence());
}

}  // namespace
