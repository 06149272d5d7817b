// The balls machine and its mini balls as a child and the pets meet them: the button's spacing, the limit of free
// balls, each ball's own release from the cannon, the expiry of a ball nobody wanted, the way a ball steers the pet
// that runs after it, and the ball's shadow on the floor.
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "pets/test_pet.hpp"
#include "rooms/toys/balls_machine_controller.hpp"
#include "rooms/toys/balls_machine_data.hpp"
#include "rooms/toys/mini_ball.hpp"
#include "shell/shell_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Each test starts with one BallsMachineController whose cannon sits one unit above its root and
// whose ballPrefab is a switched-off container put together by hand. The tests fire through
// OnShootButtonClicked or SpawnBall, let time pass with Run or Frames, and read the outcome from
// the balls, from spawnedBalls and from the pets. Only the tests that need a pet add one, because
// a free grown pet claims a ball by itself. The static pet lists belong to no scene object, so
// they are set up before each test and cleared after it.
class BallsMachineTest : public shell_testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Pet::PetBehaviour::InitializeStaticLists();
        Sounds({"Click", BallsMachineController::CLICK_SOUND, MiniBall::BOUNCE_SOUND});
        engine::Object& root = scene().Create("BallsMachine");
        engine::Object& cannon = scene().Create("Cannon", &root.transform());
        cannon.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        machine = &root.AddComponent<BallsMachineController>();
        machine->ballSpawnPos = cannon;
        machine->ballPrefab = BallTemplate();
        // Wakes are flushed only after the cannon and the template are assigned, so that whatever
        // the machine does on waking finds both.
        engine().FlushWakes();
    }
    void TearDown() override {
        // The pet lists go before the base fixture is torn down, the reverse of the order in
        // SetUp.
        Pet::PetBehaviour::ClearStaticLists();
        ShellTest::TearDown();
    }

    // A ball as the room keeps it: a container with the rolling ball and its shadow, switched off.
    engine::Object& BallTemplate() {
        engine::Object& container = scene().Create("MiniBallTemplate");
        // Switched off before anything is added, so the template never acts as a ball. LiveBalls
        // must not count it either: the expiry test expects exactly 1 and then 0 while it is in
        // the scene.
        container.SetActive(false);
        engine::Object& ball = scene().Create("MiniBall", &container.transform());
        auto& body = ball.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        auto& collider = ball.AddComponent<engine::SphereCollider>();
        engine::Object& visual = scene().Create("Visual", &ball.transform());
        auto& picture = visual.AddComponent<engine::SpriteRenderer>();
        // The shadow hangs on the container beside the ball, not under it, so the ball's rolling
        // does not turn or carry it; AdjustShadow has to place it.
        engine::Object& shadow = scene().Create("Shadow", &container.transform());
        auto& shade = shadow.AddComponent<engine::SpriteRenderer>();
        auto& voice = ball.AddComponent<engine::AudioSource>();
        auto& mini = ball.AddComponent<MiniBall>();
        mini.audioSource = engine::Ref<engine::AudioSource>(&voice);
        mini.containerGO = container;
        mini.rb = engine::Ref<engine::Rigidbody>(&body);
        mini.miniBallCollider = engine::Ref<engine::Collider>(&collider);
        mini.visualTransform = visual;
        mini.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&picture);
        mini.shadowTransform = shadow;
        mini.shadowSpriteRenderer = engine::Ref<engine::SpriteRenderer>(&shade);
        return container;
    }

    int LiveBalls() {
        int count = 0;
        // A ball on its way out stays in the scene for a while with isGettingDestroyed set, so
        // flagged balls are left out of the count.
        for (MiniBall* ball : engine().FindAll<MiniBall>(false))
            if (!ball->isGettingDestroyed) ++count;
        return count;
    }

    // A grown pet standing at x that has nothing it needs, with a ball play of its own.
    pets_testing::TestPet& Pet(float x) {
        engine::Object& object = scene().Create("Pet" + std::to_string(int(x * 10)));
        // The object stays off until its components and ballsMachineData are in place, so the pet
        // does not start half built.
        object.SetActive(false);
        object.AddComponent<engine::NavMeshAgent>().SetEnabled(false);
        object.AddComponent<engine::NavMeshObstacle>().SetEnabled(false);
        auto& pet = object.AddComponent<pets_testing::TestPet>();
        pet.ballsMachineData = engine::Ref<BallsMachineData>(&object.AddComponent<BallsMachineData>());
        object.transform().SetPosition({x, 0.0f, 1.0f});
        object.SetActive(true);
        // Stage and state are written after two frames, so that the pet's own start cannot
        // overwrite them. Pet:: still means the namespace inside this method of the same name,
        // since lookup before :: ignores functions.
        Frames(2);
        pet.currentStage = Pet::Stage::Adult;
        pet.currentState = Pet::State::Idling;
        return pet;
    }

    BallsMachineController* machine = nullptr;
};

TEST_F(BallsMachineTest, TheButtonShootsAtMostOneBallEveryHalfSecond) {
    const struct {
        double gap;
        int balls;
    } cases[] = {{0.3, 1}, {0.55, 2}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.gap);
        // A full second passes first, so the last press of the previous case cannot hold back the
        // first press of this one.
        Run(1.0);
        // Balls of the earlier case are still alive, so only the growth is compared: the first
        // case goes from 0 to 1, the second from 1 to 3.
        int before = LiveBalls();
        machine->OnShootButtonClicked();
        Run(each.gap);
        machine->OnShootButtonClicked();
        Frames(1);
        EXPECT_EQ(LiveBalls() - before, each.balls);
    }
}

TEST_F(BallsMachineTest, BeyondTheLimitTheOldestBallNoPetWantsGoes) {
    MiniBall* chased = machine->SpawnBall(false, nullptr);
    pets_testing::TestPet& pet = Pet(-3.0f);
    // The claim is written by hand and no frame runs after it, so the outcome rests on SpawnBall
    // alone. The oldest ball of all is now the one that must be passed over.
    chased->assignedPet = engine::Ref<Pet::PetBehaviour>(&pet);
    MiniBall* oldestFree = machine->SpawnBall(false, nullptr);
    // Counting starts at 2 for the two balls above, so the loop ends exactly at the limit and
    // removes nothing; the next spawn is the first one over it.
    for (int i = 2; i < BallsMachineController::MAX_BALL_COUNT; ++i)
        machine->SpawnBall(false, nullptr);
    EXPECT_FALSE(oldestFree->isGettingDestroyed);
    machine->SpawnBall(false, nullptr);
    EXPECT_FALSE(chased->isGettingDestroyed) << "a ball a pet runs after is never taken away";
    EXPECT_TRUE(oldestFree->isGettingDestroyed);
    // The removed ball leaves the list at once, although its object is still there to be read on
    // the line above.
    EXPECT_EQ(int(machine->spawnedBalls.size()), BallsMachineController::MAX_BALL_COUNT);
}

TEST_F(BallsMachineTest, CancellingOneBallsReleaseLeavesTheOthersToLeaveTheCannon) {
    MiniBall* first = machine->SpawnBall(false, nullptr);
    MiniBall* second = machine->SpawnBall(false, nullptr);
    // Only the first ball's tween is cancelled, and the ball then removed; a cancel that reached
    // every release would leave the second ball parented to the cannon.
    machine->CancelShootTween(*first);
    first->DisappearAndDestroySelf();
    Run(1.0);
    ASSERT_TRUE(second->GetContainerGO());
    EXPECT_EQ(second->GetContainerGO()->transform().parent(), nullptr) << "the other ball left the cannon";
    EXPECT_EQ(second->spriteRenderer->sortingOrder, 0);
}

TEST_F(BallsMachineTest, ABallNobodyWantedGoesAfterThirtySecondsAndOneRemovedEarlierStaysGone) {
    MiniBall* lonely = machine->SpawnBall(false, nullptr);
    MiniBall* early = machine->SpawnBall(false, nullptr);
    Frames(2);
    early->DisappearAndDestroySelf();
    Run(1.0);
    EXPECT_EQ(LiveBalls(), 1);
    // With the second already run this comes to DURATION_BEFORE_DESTROY minus 1, just short of the
    // expiry; the two seconds after it end one second past it.
    Run(MiniBall::DURATION_BEFORE_DESTROY - 2.0);
    EXPECT_FALSE(lonely->isGettingDestroyed);
    Run(2.0);
    // The count is read here instead of the lonely pointer, whose ball may be gone by now.
    EXPECT_EQ(LiveBalls(), 0) << "no error either from the early ball's expiry";
}

TEST_F(BallsMachineTest, QuickShotsAllLeaveTheCannonAndExpireThoughEachNewBallJoinsTheSounds) {
    // Every ball's voice joins the sound switch as it starts; the switch's fade must leave the earlier balls'
    // release and expiry alone.
    std::vector<engine::Ref<MiniBall>> volley;
    for (int shot = 0; shot < BallsMachineController::MAX_BALL_COUNT; ++shot) {
        // References are kept instead of plain pointers, so that a ball already destroyed is
        // caught by the ASSERT below and not dereferenced. The volley stops at the limit, so no
        // ball is removed to make room.
        volley.emplace_back(machine->SpawnBall(false, nullptr));
        Frames(2);
    }
    Run(1.0);
    for (const engine::Ref<MiniBall>& ball : volley) {
        ASSERT_TRUE(ball);
        EXPECT_EQ(ball->GetContainerGO()->transform().parent(), nullptr) << "every ball left the cannon";
    }
    Run(MiniBall::DURATION_BEFORE_DESTROY + 1.0);
    EXPECT_EQ(LiveBalls(), 0) << "every ball nobody wanted shrank away";
}

TEST_F(BallsMachineTest, AFreeGrownPetClaimsTheBallAndTheNextBallFindsItTaken) {
    pets_testing::TestPet& pet = Pet(-4.0f);
    MiniBall* ball = machine->SpawnBall(false, nullptr);
    Frames(2);
    EXPECT_EQ(ball->assignedPet.get(), &pet);
    EXPECT_TRUE(pet.HasMiniBall());
    EXPECT_EQ(pet.GetCurrentState(), Pet::State::PlayingWithMiniBall);
    // A second ball finds the pet taken and no one else.
    MiniBall* other = machine->SpawnBall(false, nullptr);
    Frames(2);
    EXPECT_FALSE(other->HasPetAssigned());
}

TEST_F(BallsMachineTest, ChildrenAndNeedyPetsLeaveTheBallAlone) {
    pets_testing::TestPet& child = Pet(-4.0f);
    child.currentStage = Pet::Stage::Child;
    pets_testing::TestPet& hungry = Pet(-2.0f);
    hungry.needs = {pets_testing::Need(Pet::State::Eating, 0.1f)};
    // currentNeed points into the vector, so it is set after needs is assigned; assigning needs
    // again would leave it dangling.
    hungry.currentNeed = &hungry.needs.front();
    MiniBall* ball = machine->SpawnBall(false, nullptr);
    Frames(2);
    EXPECT_FALSE(ball->HasPetAssigned());
    EXPECT_FALSE(child.HasMiniBall() || hungry.HasMiniBall());
}

TEST_F(BallsMachineTest, TheShadowIsDarkestRightUnderTheBallAndNeverNotANumber) {
    // The expected values fit 0.05 divided by the height and held between 0.1 and 0.5: 0.05 / 0.25
    // gives 0.2, and 0.05 / 5 gives 0.01, raised to 0.1. A height of zero or below must give the
    // full 0.5 instead of a division by zero or a negative quotient.
    EXPECT_FLOAT_EQ(MiniBall::ShadowAlpha(0.05f, 0.0f, 0.1f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(MiniBall::ShadowAlpha(0.05f, -0.01f, 0.1f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(MiniBall::ShadowAlpha(0.05f, 0.25f, 0.1f, 0.5f), 0.2f);
    EXPECT_FLOAT_EQ(MiniBall::ShadowAlpha(0.05f, 5.0f, 0.1f, 0.5f), 0.1f);
    MiniBall* ball = machine->SpawnBall(false, nullptr);
    Run(1.0);
    ball->transform().SetPosition({2.0f, 0.005f, 1.0f});
    // Called directly, so no frame can move the ball between placing it and reading the shadow.
    // The shadow lies CENTER_HEIGHT_FROM_GROUND under the ball's centre, which puts it below zero
    // here.
    ball->AdjustShadow();
    glm::vec3 shadow = ball->shadowTransform->transform().position();
    EXPECT_NEAR(shadow.y, -(MiniBall::CENTER_HEIGHT_FROM_GROUND - 0.005f), 1e-5f) << "a ball below its centre height";
    EXPECT_TRUE(std::isfinite(ball->shadowSpriteRenderer->color.a));
}

}  // namespace
