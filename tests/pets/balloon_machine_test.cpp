// The balloon machine in the horses room: with no horse free its button shoots once and the balloons float off and
// pop by themselves; a horse asking for balloons is the one called even when another stands nearer; a horse that
// needs something refuses and only the balloons come; the special balloon sorts behind those before it; and a play
// broken off clears every balloon at once.
#include "horses_room_fixture.hpp"

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/drawing.hpp"
#include "pets/horse.hpp"
#include "rooms/toys/horses/balloon.hpp"
#include "rooms/toys/horses/balloon_machine_controller.hpp"
#include "shell/animation/animations_controller.hpp"

namespace {

using Pet::State;

class BalloonMachine : public pets_testing::HorsesRoomTest {
protected:
    BalloonMachineController& Machine() {
        BalloonMachineController* machine = BalloonMachineController::instance();
        EXPECT_TRUE(machine);
        return *machine;
    }
    int Balloons() {
        int alive = 0;
        for (const engine::Ref<Balloon>& balloon : Machine().balloonsSpawned)
            if (balloon) ++alive;
        return alive;
    }
    // Every horse wants something, so none comes to play.
    void AllBusy() {
        for (Pet::PetBehaviour* pet : Pet::PetBehaviour::Pets()) {
            StandAt(*pet, pet->transform().position());
            pet->currentState = State::Sleeping;
        }
    }
};

TEST_F(BalloonMachine, WithNoHorseFreeTheButtonShootsOnceAndTheBalloonsPopByThemselves) {
    AllBusy();
    BalloonMachineController& machine = Machine();
    machine.OnShootButtonClicked();
    EXPECT_FALSE(machine.hasPetAssigned);
    EXPECT_TRUE(machine.isSpawningBalloons);
    ASSERT_TRUE(RunUntil([&] { return Balloons() > 0; }, 2)) << "the shot puffs out a balloon";
    ASSERT_TRUE(RunUntil([&] { return !machine.isSpawningBalloons; }, 3)) << "one shot only";
    EXPECT_EQ(machine.animationsController->GetCurrentAnimationName(0), "idle");
    ASSERT_TRUE(RunUntil([&] { return Balloons() == 0; }, 6)) << "they float off and pop";
}

TEST_F(BalloonMachine, TheButtonCallsTheAskingHorseEvenWhenAnotherStandsNearer) {
    BalloonMachineController& machine = Machine();
    glm::vec3 at = machine.transform().position();
    auto& near = LoneHorse("gazelleHorse");
    auto& asking = static_cast<Pet::Horse&>(Pet("donkeyHorse"));
    StandAt(near, at + glm::vec3(2.0f, 0.0f, -1.0f));
    StandAt(asking, at + glm::vec3(8.0f, 0.0f, -1.0f));
    asking.currentNeed = nullptr;
    asking.SetState(State::AskingBalloonMachine);
    machine.OnShootButtonClicked();
    EXPECT_TRUE(machine.hasPetAssigned);
    EXPECT_EQ(asking.currentState, State::BalloonMachine);
    EXPECT_EQ(near.currentState, State::Idling);
}

TEST_F(BalloonMachine, AHorseThatNeedsSomethingRefusesAndOnlyTheBalloonsCome) {
    AllBusy();
    auto& horse = static_cast<Pet::Horse&>(Pet("alpacaHorse"));
    StandAt(horse, Machine().transform().position() + glm::vec3(2.0f, 0.0f, -1.0f));
    horse.currentState = State::Idling;
    Pet::PetNeed* need = horse.GetNeed(State::Eating);
    ASSERT_TRUE(need);
    need->locked = false;
    need->SetValue(0.0f);
    horse.currentNeed = need;
    ASSERT_TRUE(horse.HasActiveNeed());
    Machine().OnShootButtonClicked();
    EXPECT_FALSE(Machine().hasPetAssigned);
    EXPECT_EQ(horse.currentState, State::Idling);
    EXPECT_EQ(horse.petAnimationsController->GetCurrentAnimationName(0), horse.animNames.sadEmotions.refuseAction);
    EXPECT_TRUE(Machine().isSpawningBalloons);
}

TEST_F(BalloonMachine, TheSpecialBalloonSortsBehindAndABrokenOffPlayClearsEveryBalloon) {
    AllBusy();
    BalloonMachineController& machine = Machine();
    machine.StartSequence();
    ASSERT_TRUE(RunUntil([&] { return Balloons() >= 2; }, 4)) << "it shoots on while the horse comes";
    int before = Balloons();
    machine.StopSpawningBalloons();
    machine.ShootSequenceBalloon(2);
    ASSERT_TRUE(RunUntil([&] { return machine.sequenceBalloon && machine.sequenceBalloon->isFilledUp; }, 2));
    EXPECT_EQ(machine.sequenceBalloon->rend->sortingOrder, -before);
    machine.FinishSequence(true);
    Frames(1);
    EXPECT_EQ(Balloons(), 0) << "flying ones too, at once";
    EXPECT_FALSE(machine.performingSequence);
}

}  // namespace
