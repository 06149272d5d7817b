// A cat put down on the floor: an idle cat standing right beside it on the same depth line steps aside, a cat
// just out of bed walks off to the room's left instead, and a cat put down off the floor's edge settles onto it.
#include "cats_room_fixture.hpp"

#include "engine/navigation/nav_mesh_agent.hpp"
#include "pets/pet_run_checks.hpp"

namespace {

using Pet::PetBehaviour;
using Pet::State;

class PetPlacement : public pets_testing::CatsRoomTest {};

TEST_F(PetPlacement, AnIdleNeighbourOnTheSameDepthLineStepsAsideUnlessTheCatComesFromItsBed) {
    PetBehaviour& cat = Pet("lynxCat");
    PetBehaviour& neighbour = Pet("lionCat");
    for (State before : {State::Idling, State::Sleeping}) {
        SCOPED_TRACE(Pet::StateName(before));
        SendOthersAway({&cat, &neighbour});
        StandAt(cat, {-4, 0, 3});
        StandAt(neighbour, {-3, 0, 3});
        const glm::vec3 neighbourAt = neighbour.transform().position();
        cat.prevState = before;
        cat.PlacePetToAvailableSpot(false);
        Run(0.35);
        if (before == State::Idling) {
            EXPECT_EQ(neighbour.currentState, State::Walking);
            EXPECT_EQ(cat.currentState, State::Idling);
            glm::vec3 to = neighbour.agent->destination();
            EXPECT_NEAR(to.x, neighbourAt.x + 1.2f, 0.05f) << "it moves 1.2 further away from the cat";
            EXPECT_GE(neighbourAt.z - to.z, 1.0f - 0.05f) << "and towards the camera";
            EXPECT_LE(neighbourAt.z - to.z, 2.6f + 0.05f);
            EXPECT_FLOAT_EQ(neighbour.agent->acceleration, 400.0f) << "it steps off at once";
        } else {
            EXPECT_EQ(neighbour.currentState, State::Idling) << "the neighbour is left alone";
            EXPECT_EQ(cat.currentState, State::Walking);
            glm::vec3 to = cat.agent->destination();
            EXPECT_GE(to.x, -18.05f);
            EXPECT_LE(to.x, -13.0f + 0.05f);
        }
        ASSERT_TRUE(RunUntil([&] { return !cat.IsPetWalking() && !neighbour.IsPetWalking(); }, 20));
        EXPECT_TRUE(Pet::StandsOnFloor(cat));
        EXPECT_TRUE(Pet::StandsOnFloor(neighbour));
    }
}

TEST_F(PetPlacement, ACatPutDownOffTheFloorsEdgeSettlesOntoItAsAnObstacle) {
    PetBehaviour& cat = Pet("blackLeopardCat");
    SendOthersAway({&cat});
    StandAt(cat, {-2, 0, 1.5f});
    cat.DisableObstacle();
    cat.SetPosition({-2, 0, -1.0f});
    EXPECT_FALSE(Pet::StandsOnFloor(cat));
    cat.PlacePetToAvailableSpot(false);
    Run(0.35);
    EXPECT_TRUE(Pet::StandsOnFloor(cat)) << cat.transform().position().z;
    EXPECT_FALSE(cat.agent->enabled());
    EXPECT_TRUE(Pet::IsPetFree(cat));
}

}  // namespace
