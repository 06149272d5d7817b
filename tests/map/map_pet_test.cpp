// The map pets: which pets show, the states and idles they choose, zoomies that always run far, a talk between two
// grown pets from the pick of a partner to both roaming again, and eighteen pets that start and roam spread out.
#include "engine/core/object.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "map/map_manager.hpp"
#include "map_fixture.hpp"
#include "pets/meetup_controller.hpp"
#include "shell/animation/animations_controller.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace map_testing {
namespace {

using State = MapPetBehaviour::MapPetState;
using Pet::Breed;

// Sleep is counted from the last save: the zebra has 500 - 200 = 300 seconds left and the brown
// bear 50 - 10 = 40, so both stay hidden, while the gazelle's 500 ran out 100 seconds ago and it
// shows. The tiger has no record at all. That leaves the lynx and the gazelle as the two active
// pets expected below.
TEST_F(MapTest, OnlyOwnedHatchedPetsThatAreAwakeInTheirRoomWalkTheMap) {
    struct Case {
        Breed breed;
        bool owned;
        float sleepLeft;
        int secondsAway;
        bool shown;
    };
    const Case cases[] = {
        {Breed::tigerCat, false, 0, 0, false},      {Breed::lynxCat, true, 0, 0, true},
        {Breed::zebraHorse, true, 500, 200, false}, {Breed::gazelleHorse, true, 500, 600, true},
        {Breed::brownBear, true, 50, 10, false},
    };
    for (const Case& c : cases) {
        if (c.owned) Own(c.breed, true, c.sleepLeft, c.secondsAway);
        MapPetBehaviour& pet = Figure(c.breed);
        EXPECT_EQ(pet.object().activeSelf(), c.shown) << Pet::BreedName(c.breed);
    }
    // The shown pets are the map's walkers and partners, whatever order they started in.
    ASSERT_EQ(MapManager::instance()->GetActivePetsList().size(), 2u);

    Own(Breed::koalaBear);
    // Own marks the breed as hatched, so the stat is taken back to leave an egg: a record that
    // exists but has not hatched.
    SavedStats::SetStat("koalaBear_previously_hatched", 0);
    MapPetBehaviour& egg = FigureUnstarted(Breed::koalaBear);
    EXPECT_TRUE(egg.IsCradleStage());
    EXPECT_FALSE(egg.IsHatchedStage());
    EXPECT_FALSE(FigureUnstarted(Breed::pandaBear).IsCradleStage()) << "no record: neither hatched nor an egg";
}

TEST_F(MapTest, AMapPetShowsTheAgeItsRoomSavedAndGrowsNoOlderOnTheMap) {
    // A child saved at 0.2 an hour ago: the room adds the time away when it next opens, the map never does.
    Own(Breed::lynxCat, false, 0, 3600);
    MapPetBehaviour& pet = Figure(Breed::lynxCat);
    ASSERT_TRUE(pet.object().activeSelf());
    EXPECT_FLOAT_EQ(pet.GetAgeAlpha(), 0.2f);
    // Two minutes of frames would reveal any growth on the map itself, apart from the hour away
    // that was already not added at the start.
    Run(120);
    EXPECT_FLOAT_EQ(pet.GetAgeAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(FigureUnstarted(Breed::lynxCat).GetAgeAlpha(), 0.2f) << "the pop-up's grid reads the same age";
}

TEST_F(MapTest, AGrownPetNeverPlaysTheSecondIdleAndAChildNeverItsBreedsOwn) {
    Own(Breed::leopardCat);
    Own(Breed::lionCat, false);
    MapPetBehaviour& adult = Figure(Breed::leopardCat);
    MapPetBehaviour& child = Figure(Breed::lionCat, {4, 0, 2});
    std::set<std::string> adultIdles, childIdles;
    // The sets are compared for equality, so the many draws serve both ways: every permitted idle
    // has to turn up, and a forbidden one has ample chance to show itself. No frames run between
    // draws; the name is read from track 0 straight after each pick.
    for (int i = 0; i < 300; ++i) {
        MapPetBehaviourTest::RandomIdle(adult);
        MapPetBehaviourTest::RandomIdle(child);
        adultIdles.insert(adult.petAnimationsController->GetCurrentAnimationName(0));
        childIdles.insert(child.petAnimationsController->GetCurrentAnimationName(0));
    }
    EXPECT_EQ(adultIdles, (std::set<std::string>{"adult00idle1", "adult00idle3", "adult00idle4", "adult00idle5",
                                                 "adult00idle6", "adult00idleSpecialLeopardCat"}));
    EXPECT_EQ(childIdles,
              (std::set<std::string>{"adult00idle1", "adult00idle2", "adult00idle3", "adult00idle4", "adult00idle5"}));
}

TEST_F(MapTest, RandomStatesWaitForTheCooldownAndTheSpecialBearAlwaysTriesToVanish) {
    Own(Breed::blackLeopardCat);
    Own(Breed::specialBear);
    MapPetBehaviour& cat = Figure(Breed::blackLeopardCat);
    MapPetBehaviour& bear = Figure(Breed::specialBear, {5, 0, 2});
    // No frame runs inside the loop, so the cooldown cannot tick down and stays in force for all
    // sixty picks.
    cat.currentActionCooldown = 100;
    for (int i = 0; i < 60; ++i) {
        // Each pick starts from the same idle state with no action, so the outcome of one round
        // cannot steer the next.
        cat.currentState = State::Idling;
        cat.currentAction = MapPetBehaviour::MapPetAction::None;
        MapPetBehaviourTest::RandomState(cat);
        EXPECT_NE(cat.currentState, State::WalkingToAction);
        EXPECT_NE(cat.currentState, State::PerformingAction);
    }
    // One pick is enough for the bear, because vanishing is its certain choice and not one among
    // several.
    bear.currentState = State::Idling;
    MapPetBehaviourTest::RandomState(bear);
    EXPECT_EQ(bear.currentState, State::TransitionToInvisibility);
    EXPECT_TRUE(bear.IsBusy());
    EXPECT_EQ(bear.petAnimationsController->GetCurrentAnimationName(0), "adult00invisibility");
}

// The walk box is shrunk until its farthest corner lies about 0.99 from the pet (0.7 times the
// root of two). A target more than 1.0 away therefore cannot be a point of that box as seen from
// the origin, which shows that zoomies look further when the roaming points are too near.
TEST_F(MapTest, ZoomiesAlwaysRunAtLeastTheRunningDistance) {
    Own(Breed::alpacaHorse);
    MapPetBehaviour& pet = Figure(Breed::alpacaHorse, {0, 0, 0});
    Hold(pet);
    pet.minDistanceToRun = 4;
    // Every roaming point lies within a unit or so of the pet.
    PetsActionManager* places = PetsActionManager::instance();
    places->walkBounds.from->transform().SetPosition({-0.7f, 0, -0.7f});
    places->walkBounds.to->transform().SetPosition({0.7f, 0, 0.7f});
    for (int i = 0; i < 20; ++i) {
        // StartZoomies is called directly, so the state it belongs to is set by hand first.
        pet.currentState = State::Zoomies;
        MapPetBehaviourTest::Zoomies(pet);
        Run(0.15);
        glm::vec3 target = MapPetBehaviourTest::WalkTarget(pet);
        EXPECT_GT(glm::distance(target, pet.transform().position()), 1.0f) << i;
        // Back to the origin, since the pet may have run a little way and the next round relies on
        // the box lying around it.
        pet.transform().SetPosition({0, 0, 0});
    }
}

TEST_F(MapTest, TwoGrownPetsMeetTalkAndRoamAgainWhileAChildRoamsInstead) {
    Own(Breed::tigerCat);
    Own(Breed::lynxCat);
    Own(Breed::donkeyHorse, false);
    MapPetBehaviour& speaker = Figure(Breed::tigerCat, {-3, 0, 0});
    MapPetBehaviour& listener = Figure(Breed::lynxCat, {3, 0, 1});
    MapPetBehaviour& child = Figure(Breed::donkeyHorse, {8, 0, -1});
    for (MapPetBehaviour* pet : {&speaker, &listener, &child})
        Hold(*pet);
    // Both grown pets have to be idle before the talk is started, so that the partner is free to
    // be picked. Their timers are held first, which keeps them from moving on to a new state while
    // the other settles.
    ASSERT_TRUE(RunUntil([&] { return speaker.IsState({State::Idling}) && listener.IsState({State::Idling}); }, 20));

    // The child is tried while both adults stand free, so its refusal comes from its age and not
    // from a lack of partners.
    MapPetBehaviourTest::StartTalk(child);
    EXPECT_EQ(child.currentState, State::Roaming) << "a child never starts a talk";
    EXPECT_EQ(child.currentAction, MapPetBehaviour::MapPetAction::None);

    MapPetBehaviourTest::StartTalk(speaker);
    // The choice is made at once, without a frame between, and it puts the listener on its way
    // too.
    EXPECT_EQ(speaker.petToInteractWith.get(), &listener) << "the child is no partner";
    EXPECT_EQ(listener.currentState, State::WalkingToAction);
    ASSERT_TRUE(RunUntil([&] { return speaker.IsState({State::PerformingAction}); }, 20)) << "they never met";
    EXPECT_EQ(listener.currentState, State::PerformingAction);
    // They began a full unit apart in depth, so they must have closed at least 0.45 of it to talk
    // side by side. Only depth is compared; they may stand apart in x.
    EXPECT_LE(std::abs(speaker.transform().position().z - listener.transform().position().z), 0.55f);
    EXPECT_GT(speaker.currentActionCooldown, 0);
    // The meeting pair is gone from the service once the talk is under way, so it cannot hold the
    // two for a second meeting.
    EXPECT_TRUE(MeetupController::instance()->petMeetPairs.empty());

    // Two talks of three seconds each, then both go their ways.
    ASSERT_TRUE(RunUntil([&] { return !speaker.IsState({State::PerformingAction}); }, 8));
    EXPECT_EQ(speaker.currentAction, MapPetBehaviour::MapPetAction::None);
    EXPECT_EQ(listener.currentAction, MapPetBehaviour::MapPetAction::None);
    EXPECT_FALSE(listener.IsState({State::PerformingAction}));
    // The speaker must let go of its partner as well as its action, or the listener would still
    // count as taken.
    EXPECT_FALSE(speaker.petToInteractWith);
}

}  // namespace
}  // namespace map_testing

namespace map_testing {
namespace {
TEST_F(MapTest, EighteenPetsRoamTheWholeMap) {
    // The tuning has to be loaded before the first figure, because each figure is built from this
    // member.
    tuning = scenes::map::MapPetsTuning::Load(scenes::map::MapPetsTuning::DefaultFile());
    std::vector<MapPetBehaviour*> pets;
    for (Pet::Breed breed : Pet::AllBreeds()) {
        Own(breed);
        // All of them are asked for at the same default place, so the spread checked below comes
        // from where the pets put themselves when they start. Each call also runs a frame, so the
        // earlier pets have already lived a little longer than the later ones.
        pets.push_back(&Figure(breed));
    }
    std::vector<glm::vec3> start;
    for (MapPetBehaviour* pet : pets)
        start.push_back(pet->transform().position());
    // They start spread over the meadow, none on top of another.
    float nearest = 1e9f;
    float startLeft = 1e9f, startRight = -1e9f;
    // One pass finds both the outermost x values and the smallest gap. With j below i each pair is
    // measured once, in x and z only, so height cannot hide two pets standing on one spot.
    for (std::size_t i = 0; i < start.size(); ++i) {
        startLeft = std::min(startLeft, start[i].x);
        startRight = std::max(startRight, start[i].x);
        for (std::size_t j = 0; j < i; ++j)
            nearest =
                std::min(nearest, glm::distance(glm::vec2(start[i].x, start[i].z), glm::vec2(start[j].x, start[j].z)));
    }
    EXPECT_GT(nearest, 1.0f) << "two pets start heaped on each other";
    // The spawn box is 20 wide, so the starting places must cover more than three quarters of it.
    EXPECT_GT(startRight - startLeft, 15.0f) << "the pets start bunched together";
    Run(40);
    int moved = 0;
    float left = 1e9f, right = -1e9f;
    for (std::size_t i = 0; i < pets.size(); ++i) {
        glm::vec3 at = pets[i]->transform().position();
        // Compares the end points only: a pet that wandered off and came back within one unit
        // counts as not moved.
        if (glm::distance(start[i], at) > 1.0f) ++moved;
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        // Being stuck is a failure only together with walking, when the pet means to go somewhere
        // and cannot.
        EXPECT_FALSE(pets[i]->isStuck && pets[i]->isWalking) << pets[i]->object().name();
    }
    EXPECT_GT(right - left, 12.0f) << "the pets bunch together";
    // Not every pet has to have moved, since some may be idling or back near their start after 40
    // seconds.
    EXPECT_GE(moved, 15);
}
}  // namespace
}  // namespace map_testing
