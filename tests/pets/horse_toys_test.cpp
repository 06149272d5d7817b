// A horse's plays with the horses room's toys: each ends with the horse idling, draggable and back among the pets,
// and the toy free for taps and drags again, also when the toy is lifted in the middle; the trumpet takes its two
// tunes in turn, the massager's brushes match the way the horse faces, and a horse asking for balloons waits for
// exactly four of its idles.
#include "horses_room_fixture.hpp"

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/collider.hpp"
#include "pets/horse.hpp"
#include "pets/pet_drag_controller.hpp"
#include "pets/pet_run_checks.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/horses/ice_machine_controller.hpp"
#include "rooms/toys/horses/kicker_controller.hpp"
#include "rooms/toys/horses/lantern_controller.hpp"
#include "rooms/toys/horses/massager_controller.hpp"
#include "rooms/toys/horses/trumpet_controller.hpp"
#include "shell/animation/animations_controller.hpp"

#include <functional>
#include <string>

namespace {

using Pet::State;

// A toy as a play sees it: the horse's state for it, its tap area, and whether it lets itself be carried.
struct ToyCase {
    const char* name;
    State state;
    // Looks the toy up through its instance at every call rather than holding a pointer, and gives
    // null while there is no instance, so a test has to check the result before using it.
    std::function<engine::Object*()> toy;
    std::function<engine::Collider*()> tap;
    // Null when neither the toy nor an object above it carries an ObjectDragController; the drag
    // checks are then skipped instead of failing.
    std::function<ObjectDragController*()> drag;
};

// Takes the address of the instance function, not its result, so the list can be built without
// touching a toy and the lookup happens when a test asks.
template <class Toy>
ToyCase Case(const char* name, State state, Toy* (*instance)()) {
    return {name, state, [instance] { return instance() ? &instance()->object() : nullptr; },
            [instance] { return instance() ? instance()->clickCollider.get() : nullptr; },
            [instance] {
                // The word template is required here: object() hangs on the Toy parameter, and
                // without it the < would be read as a comparison.
                return instance() ? instance()->object().template GetComponentInParent<ObjectDragController>()
                                  : nullptr;
            }};
}

// The order matters a little, since one horse goes through the list from top to bottom: whatever
// the kicker leaves behind on the horse is what the lantern's play starts from.
std::vector<ToyCase> Toys() {
    return {Case("kicker", State::Kicker, &KickerController::instance),
            Case("lantern", State::Lantern, &LanternController::instance),
            Case("trumpet", State::Trumpet, &TrumpetController::instance),
            Case("ice machine", State::IceMachine, &IceMachineController::instance),
            Case("massager", State::Massager, &MassagerController::instance)};
}

using HorseToys = pets_testing::HorsesRoomTest;

TEST_F(HorseToys, EveryPlayEndsWithTheHorseFreeAndTheToyFreeAgain) {
    Pet::Horse& horse = LoneHorse("gazelleHorse");
    for (const ToyCase& toy : Toys()) {
        SCOPED_TRACE(toy.name);
        ASSERT_TRUE(toy.toy()) << "the room has it";
        // Puts the horse three to the side of the toy and one off in depth, measured from the toy
        // itself, so the start does not depend on where the room places it.
        StandAt(horse, toy.toy()->transform().position() + glm::vec3(3.0f, 0.0f, -1.0f));
        // LoneHorse clears the need once, before the loop; clearing it in every round keeps a need
        // that arose during one play out of the next.
        horse.currentNeed = nullptr;
        horse.SetState(toy.state);
        horse.ExecuteState();
        // A switched-off tap collider is the sign that the play has begun. The null check comes
        // first because tap() gives null without an instance.
        ASSERT_TRUE(RunUntil([&] { return toy.tap() && !toy.tap()->enabled(); }, 15)) << "the play starts";
        EXPECT_FALSE(horse.petDragController->canDrag) << "the horse is held while it plays";
        if (ObjectDragController* drag = toy.drag()) {
            EXPECT_FALSE(drag->canDrag) << "and so is the toy";
        }
        // Waits for both, as the idle state alone does not tell whether the horse is still
        // walking.
        ASSERT_TRUE(RunUntil([&] { return horse.currentState == State::Idling && !horse.IsPetWalking(); }, 15));
        EXPECT_TRUE(toy.tap()->enabled()) << "the toy takes taps again";
        if (ObjectDragController* drag = toy.drag()) {
            EXPECT_TRUE(drag->canDrag);
        }
        EXPECT_TRUE(horse.petDragController->canDrag);
        EXPECT_EQ(horse.transform().parent(), &horse.petsContainer->transform()) << "back among the pets";
        // Asks about the state and not about this horse: the toy's place must be given up too, or
        // other pets would find it taken.
        EXPECT_FALSE(Pet::PetBehaviour::IsOccupied(toy.state));
        // The checks above must hold as soon as the horse idles; whether it counts as free is
        // asked a second later.
        Run(1);
        EXPECT_TRUE(Pet::IsPetFree(horse));
    }
}

// Ends the lantern's play from the toy's side. The horse gets no order of its own, so all that it
// does after the lift comes from the lantern being picked up.
TEST_F(HorseToys, AToyLiftedDuringItsPlayFreesItselfAndTheHorse) {
    Pet::Horse& horse = LoneHorse("donkeyHorse");
    LanternController* lantern = LanternController::instance();
    ASSERT_TRUE(lantern);
    StandAt(horse, lantern->transform().position() + glm::vec3(2.0f, 0.0f, -0.2f));
    horse.SetState(State::Lantern);
    horse.ExecuteState();
    ASSERT_TRUE(RunUntil([&] { return !lantern->clickCollider->enabled(); }, 15));
    auto* carried = lantern->object().GetComponentInParent<ObjectDragController>();
    ASSERT_TRUE(carried);
    // A play holds its toy's drag, so the drag is allowed again by hand before the pointer-down
    // actions are run directly, with no press on the screen.
    carried->EnableDrag();
    carried->ExecuteOnPointerDownActions();
    // No frame runs between the lift and these three checks, so the release has to happen inside
    // the pointer-down call.
    EXPECT_EQ(horse.currentState, State::Idling);
    EXPECT_TRUE(lantern->clickCollider->enabled());
    EXPECT_TRUE(horse.petDragController->canDrag);
    carried->Place(true);
    Run(3);
    EXPECT_TRUE(Pet::IsPetFree(horse));
}

TEST_F(HorseToys, TheTrumpetsTwoTunesTakeTurnsSecondFirst) {
    Pet::Horse& horse = LoneHorse("alpacaHorse");
    TrumpetController* trumpet = TrumpetController::instance();
    ASSERT_TRUE(trumpet);
    // Three rounds with the same trumpet: the second shows that the tune changes, the third that
    // it changes back instead of staying on the last one.
    const char* expected[] = {"adultTrumpet2", "adultTrumpet1", "adultTrumpet2"};
    for (const char* tune : expected) {
        StandAt(horse, trumpet->transform().position() + glm::vec3(3.0f, 0.0f, -1.0f));
        horse.currentNeed = nullptr;
        horse.SetState(State::Trumpet);
        horse.ExecuteState();
        ASSERT_TRUE(RunUntil([&] { return !trumpet->clickCollider->enabled(); }, 15)) << "the play starts";
        EXPECT_EQ(trumpet->animControl->GetCurrentAnimationName(0), tune);
        // The horse's animation ends in the same digit as the trumpet's: "adultTrumpet2" has 13
        // characters, the one at index 12 is '2', and the name expected is "adult00toyTrumpet2".
        EXPECT_EQ(horse.petAnimationsController->GetCurrentAnimationName(0),
                  std::string("adult00toyTrumpet") + tune[std::string(tune).size() - 1]);
        ASSERT_TRUE(RunUntil([&] { return horse.currentState == State::Idling && !horse.IsPetWalking(); }, 15))
            << Pet::StateName(horse.currentState) << " " << horse.IsPetWalking();
    }
}

TEST_F(HorseToys, TheMassagersBrushesMatchTheWayTheHorseFaces) {
    Pet::Horse& horse = LoneHorse("giraffeHorse");
    MassagerController* massager = MassagerController::instance();
    ASSERT_TRUE(massager);
    bool sawFirst = false;
    bool sawOther = false;
    // The test does not choose the side, so it plays until both have been seen, twelve times at
    // the most.
    for (int play = 0; play < 12 && !(sawFirst && sawOther); ++play) {
        StandAt(horse, massager->transform().position() + glm::vec3(0.0f, 0.0f, -1.0f));
        horse.currentNeed = nullptr;
        horse.SetState(State::Massager);
        horse.ExecuteState();
        ASSERT_TRUE(RunUntil([&] { return massager->sequenceStarted; }, 15)) << "the play starts";
        std::string brushes = massager->animControl->GetCurrentAnimationName(0);
        std::string own = horse.petAnimationsController->GetCurrentAnimationName(0);
        // Cuts the 8 letters of "massager" off and keeps the rest: "massager1" leaves "1" and so
        // "adult00toyMassager1". A name shorter than 8 letters would make substr throw.
        EXPECT_EQ(own, "adult00toyMassager" + brushes.substr(std::string("massager").size()));
        bool first = brushes == "massager1";
        EXPECT_EQ(horse.GetCurrentRotation(), first ? Pet::Rotation::Left : Pet::Rotation::Right) << brushes;
        (first ? sawFirst : sawOther) = true;
        ASSERT_TRUE(RunUntil([&] { return horse.currentState == State::Idling && !horse.IsPetWalking(); }, 15));
    }
    // Without this, twelve plays that all went the same way would pass with the other side
    // untested.
    EXPECT_TRUE(sawFirst && sawOther);
}

TEST_F(HorseToys, AnAskingHorseWaitsForFourOfItsBalloonIdles) {
    Pet::Horse& horse = LoneHorse("zebraHorse");
    const std::string idle = horse.animNames.toys.horses.balloonMachine.balloonIdle;
    float length = horse.petAnimationsController->GetAnimationDuration(idle);
    // A length of zero would shrink both waits below to nothing, and the test would say nothing
    // about the count.
    ASSERT_GT(length, 0.0f);
    horse.SetState(State::AskingBalloonMachine);
    horse.ExecuteAskingBalloonMachineSequence();
    // Stops halfway through the fourth idle; the next wait ends at 4.5 lengths. The half on either
    // side leaves room for frame steps and still pins the number: three idles would be over at
    // 3.0, five would last until 5.0.
    Run(3.5 * length);
    EXPECT_EQ(horse.currentState, State::AskingBalloonMachine);
    EXPECT_EQ(horse.petAnimationsController->GetCurrentAnimationName(0), idle);
    Run(length);
    EXPECT_EQ(horse.currentState, State::Idling) << "after the fourth idle";
}

}  // namespace
