// A cat walking in the cats room: which speed it picks for a walk, how its feet keep pace, that it faces where it
// goes, and that a stroll ends on the walkable floor short of its target, never stuck.
#include "cats_room_fixture.hpp"

#include "engine/navigation/nav_mesh_agent.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "pets/pet_run_checks.hpp"
#include "shell/animation/animations_controller.hpp"

#include <cmath>

namespace {

using Pet::PetBehaviour;
using Pet::State;

class PetWalking : public pets_testing::CatsRoomTest {};

TEST_F(PetWalking, AWalkPicksItsSpeedFromItsStateDistanceStageAndMood) {
    PetBehaviour& cat = Pet("lynxCat");
    SendOthersAway({&cat});
    // Far to the left of the room, so that the longest case, 10 to the right, ends at x = 4.
    const glm::vec3 start{-6, 0, 1.5f};
    struct Case {
        const char* what;
        State state;
        float distance;
        bool child, sleepy, sad;
        // A pointer to the member, so each case names the speed setting it expects and the test
        // keeps working when the settings' values are tuned.
        float PetBehaviour::*speed;
    };
    const Case cases[] = {
        {"a near stroll", State::Walking, 3, false, false, false, &PetBehaviour::wanderingSpeed},
        {"a far stroll", State::Walking, 10, false, false, false, &PetBehaviour::runningSpeed},
        {"a far stroll while sad", State::Walking, 10, false, false, true, &PetBehaviour::wanderingSpeed},
        {"a near action", State::Eating, 3, false, false, false, &PetBehaviour::walkingSpeed},
        {"a far action", State::Eating, 10, false, false, false, &PetBehaviour::runningSpeed},
        {"a far action while sleepy", State::Eating, 10, false, true, false, &PetBehaviour::walkingSpeed},
        {"a far action of a kitten", State::Eating, 10, true, false, false, &PetBehaviour::walkingSpeed},
        {"a chase, however near", State::MouseChasing, 2, false, false, false, &PetBehaviour::runningSpeed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandAt(cat, start);
        // Only the kitten's case changes the stage, and the end of the loop makes the cat adult
        // again for the case after it.
        if (c.child) cat.currentStage = Pet::Stage::Child;
        Pet::PetNeed& sleep = *cat.GetNeed(State::Sleeping);
        // A value of 0 with the lock off makes sleep due. The other cases hold it full and locked,
        // so tiredness cannot creep in and slow the cat.
        sleep.SetValue(c.sleepy ? 0.0f : 1.0f);
        sleep.SetLock(!c.sleepy);
        // A pet long without its need served grows sad while it is free.
        cat.timeSinceLastNeed = c.sad ? 100.0f : 0.0f;
        // Written straight into the field, not through SetState, so the walk below is the first
        // thing that acts on the new state.
        cat.currentState = c.state;
        cat.WalkToTarget(start + glm::vec3(c.distance, 0, 0), PetBehaviour::AGENT_STOPPING_DISTANCE);
        // The walk does not have to begin within the call itself, so the speeds are read only once
        // the cat reports that it is walking.
        ASSERT_TRUE(RunUntil([&] { return cat.isWalking; }, 0.5));
        EXPECT_FLOAT_EQ(cat.targetMovementSpeed, cat.*c.speed);
        // The cat's target speed and the agent's own speed are separate values. If only the first
        // changed, the cat would still move at its old pace.
        EXPECT_FLOAT_EQ(cat.agent->speed, cat.*c.speed);
        EXPECT_EQ(cat.currentFeeling, c.sad ? Pet::Feeling::Sad : Pet::Feeling::Happy);
        cat.currentStage = Pet::Stage::Adult;
    }
}

TEST_F(PetWalking, AStrollEndsOnTheFloorShortOfItsTargetFacingTheWayItWentWithItsFeetInStep) {
    PetBehaviour& cat = Pet("leopardCat");
    SendOthersAway({&cat});
    // From x = -3 these targets lie 7 to the right and 7 to the left, so both facings are tried
    // over the same length.
    for (float toX : {4.0f, -10.0f}) {
        SCOPED_TRACE(toX);
        StandAt(cat, {-3, 0, 1.5f});
        const glm::vec3 target{toX, 0, 2.5f};
        cat.SetState(State::Walking);
        Frames(1);
        cat.WalkToTarget(target, PetBehaviour::AGENT_RANDOMIZED_WALK_STOPPING_DISTANCE);
        ASSERT_TRUE(RunUntil([&] { return cat.isWalking; }, 0.5));
        // Starts above any pace expected of the feet, so the first sample replaces it. The
        // smallest value seen is later held against the lower limit.
        float slowest = 10;
        bool facedTheWay = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (!cat.isWalking) return true;
                slowest = std::min(slowest, cat.petAnimationsController->GetTimeScale());
                // The facing is judged only while the cat clearly moves sideways. Near zero, when
                // it walks in depth or comes to rest, the sign of the velocity says little about
                // where it should look. The last sample counts, so an early turn may lag.
                if (std::abs(cat.agent->velocity().x) > 0.5f)
                    facedTheWay = cat.GetCurrentRotation() ==
                                  (cat.agent->velocity().x > 0 ? Pet::Rotation::Right : Pet::Rotation::Left);
                return false;
            },
            15))
            << "the stroll never arrived";
        glm::vec3 at = cat.transform().position();
        // Used only for the failure message, to tell how far off the floor the cat ended. It may
        // find nothing, and then -99 is printed.
        auto near = NavMeshController::instance()->FindPositionWithinNavmesh(at, 3);
        EXPECT_TRUE(Pet::StandsOnFloor(cat))
            << at.x << ", " << at.y << ", " << at.z << " near " << (near ? near->x : -99) << ", "
            << (near ? near->y : -99) << ", " << (near ? near->z : -99);
        // Together with the next check this bounds the stop from both sides: no farther out than
        // the stopping distance, with 0.05 to spare, and no closer than half a unit.
        EXPECT_LE(glm::distance(at, target), PetBehaviour::AGENT_RANDOMIZED_WALK_STOPPING_DISTANCE + 0.05f);
        EXPECT_GT(glm::distance(at, target), 0.5f) << "a stroll stops well short of its point";
        EXPECT_TRUE(facedTheWay);
        EXPECT_GE(slowest, PetBehaviour::MIN_ANIMATION_TIME_SCALE);
        EXPECT_FLOAT_EQ(cat.petAnimationsController->GetTimeScale(), 1.0f) << "a standing pet plays at its own pace";
        EXPECT_FALSE(cat.agent->enabled()) << "a standing pet is an obstacle, not an agent";
    }
}

TEST_F(PetWalking, TurnsComeAtMostOnceEveryThreeTenthsOfASecondAndFaceTheActionsObjectWhenWalkingInDepth) {
    PetBehaviour& cat = Pet("lionCat");
    SendOthersAway({&cat});
    StandAt(cat, {0, 0, 1.5f});
    cat.SetRotation(Pet::Rotation::Left);
    // The time since the last turn is set to zero, yet the three direct calls below must turn the
    // cat at once. The limit therefore belongs to the facing during a walk and not to
    // SetRotationToLookAt.
    cat.timeSinceLastFlip = 0;
    // The agent's velocity cannot be set from outside, so the facing step is driven by short walks either way.
    cat.SetRotationToLookAt({1, 0, 1.5f});
    EXPECT_EQ(cat.GetCurrentRotation(), Pet::Rotation::Right);
    cat.SetRotationToLookAt({-1, 0, 1.5f});
    EXPECT_EQ(cat.GetCurrentRotation(), Pet::Rotation::Left);
    cat.SetRotationToLookAt({0, 0, 3});
    EXPECT_EQ(cat.GetCurrentRotation(), Pet::Rotation::Right) << "straight ahead faces right";

    int turns = 0;
    Pet::Rotation facing = cat.GetCurrentRotation();
    cat.SetState(State::Walking);
    Frames(1);
    // Even hops go left and odd ones right, each for nine frames, so the wanted side changes
    // faster than turns are allowed. The eight hops last 1.2 seconds, which leaves room for 1.2 /
    // 0.3 = 4 turns and one at the start.
    for (int hop = 0; hop < 8; ++hop) {
        cat.WalkToTarget(cat.transform().position() + glm::vec3(hop % 2 ? 1.5f : -1.5f, 0, 0), 0.1f);
        for (int frame = 0; frame < 9; ++frame) {
            Frames(1);
            if (cat.GetCurrentRotation() != facing) {
                ++turns;
                facing = cat.GetCurrentRotation();
                // A turn restarts this clock, so right after one it can hold no more than about a
                // frame. A larger value would mean that the cat turned without restarting it.
                EXPECT_LE(cat.timeSinceLastFlip, 1.5f * float(kFrame));
            }
        }
    }
    // Eight hops of 0.15 s each: a turn on every hop would be eight.
    EXPECT_LE(turns, 5);
}

TEST_F(PetWalking, ACatThatCannotMoveOnGivesItsWalkUpAndStandsFreeWhereItIs) {
    PetBehaviour& cat = Pet("blackLeopardCat");
    SendOthersAway({&cat});
    StandAt(cat, {-6, 0, 1.5f});
    cat.SetState(State::Walking);
    Frames(1);
    cat.WalkToTarget({4, 0, 2}, PetBehaviour::AGENT_RANDOMIZED_WALK_STOPPING_DISTANCE);
    ASSERT_TRUE(RunUntil([&] { return cat.isWalking; }, 0.5));
    // Boxed in: whatever the agent tries, the cat does not get anywhere.
    const glm::vec3 at = cat.transform().position();
    // The condition has a side effect on purpose: each time it is asked, it puts the cat back
    // where it stood, which undoes whatever the agent moved it. The loop ends when the cat gives
    // up by itself.
    ASSERT_TRUE(RunUntil(
        [&] {
            cat.SetPosition(at);
            return !cat.isWalking;
        },
        5))
        << "it is still trying after five seconds";
    // The count goes up while the cat is stuck, and reaching 3 shows that it tried to get loose
    // before it gave up.
    EXPECT_GE(cat.stuckCount, 3) << "it was loosened first";
    // Giving up the walk and choosing the next state need not fall into the same frame, so two
    // more are run before the cat is asked whether it is free.
    Frames(2);
    EXPECT_TRUE(Pet::IsPetFree(cat)) << Pet::StateName(cat.currentState);
    EXPECT_FALSE(cat.agent->enabled());
}

}  // namespace
