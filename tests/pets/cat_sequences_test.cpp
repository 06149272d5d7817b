// A cat's plays always end: a toy lifted in the middle of one frees the toy and the cat, a step whose animation
// leaves the body's track early still leads on to the end, a repeated animation keeps its completion, and a cat at
// the arcade comes back however the games panel went away; a cat chasing the mouse gives up when the mouse house's
// play is cancelled.
#include "cats_room_fixture.hpp"

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "pets/cat.hpp"
#include "pets/pet_run_checks.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/fan_controller.hpp"
#include "rooms/toys/mouse.hpp"
#include "rooms/toys/mouse_house_controller.hpp"
#include "rooms/toys/pinata_controller.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/hud/panels_controller.hpp"

#include <string>
#include <vector>

namespace {

using Pet::PetBehaviour;
using Pet::State;

class CatSequences : public pets_testing::CatsRoomTest {
protected:
    Pet::Cat& LoneCat(const std::string& name) {
        auto& cat = static_cast<Pet::Cat&>(Pet(name));
        SendOthersAway({&cat});
        HoldIdleLife(cat);
        cat.currentNeed = nullptr;
        return cat;
    }
};

TEST_F(CatSequences, ThePinataStandsWhereItIsSoNoCarryOrShelfCutsItsPlayShort) {
    Pet::Cat& cat = LoneCat("tigerCat");
    PinataController* pinata = PinataController::instance();
    ASSERT_TRUE(pinata);
    // Nothing in the room lifts, pushes or shelves the pinata.
    EXPECT_EQ(pinata->object().GetComponentInParent<ObjectDragController>(), nullptr);
    EXPECT_EQ(pinata->object().GetComponentInChildren<ObjectDragPress>(true), nullptr);
    StandAt(cat, pinata->transform().position() + glm::vec3(0.5f, 0, 0));
    cat.SetState(State::Pinata);
    cat.ExecutePinataSequence();
    Frames(3);
    ASSERT_TRUE(pinata->sequenceStarted);
    EXPECT_EQ(cat.transform().parent(), &pinata->GetSortingGroupTransform());
    EXPECT_FALSE(pinata->clickCollider->enabled()) << "a pinata in play takes no taps";
}

TEST_F(CatSequences, AStepWhoseAnimationIsClearedFromTheTrackStillEndsThePlay) {
    Pet::Cat& cat = LoneCat("lynxCat");
    FanController* fan = FanController::instance();
    ASSERT_TRUE(fan);
    StandAt(cat, fan->transform().position() + glm::vec3(0.95f, 0, -0.06f));
    cat.SetState(State::Fan);
    cat.ExecuteFanSequence();
    Frames(3);
    ASSERT_FALSE(fan->clickCollider->enabled());
    // The body's track is cleared under the play: its animation neither completes nor is replaced.
    cat.petAnimationsController->skeletonAnimation->state().ClearTrack(0);
    ASSERT_TRUE(RunUntil([&] { return cat.currentState == State::Idling; }, 8)) << "the cat leaves the fan";
    EXPECT_TRUE(fan->clickCollider->enabled()) << "and the fan is free again";
    EXPECT_TRUE(Pet::IsPetFree(cat));
}

TEST_F(CatSequences, ARepeatedAnimationKeepsTheCompletionAskedForLast) {
    Pet::Cat& cat = LoneCat("leopardCat");
    AnimationsController& control = *cat.petAnimationsController;
    const std::string& body = cat.animNames.toys.cats.mouse.mouseJumpFourth;
    control.SetAnimation(body, 0);
    // Another track is set in between, as the face's emotions are.
    control.SetAnimation(cat.animNames.sadEmotions.unhappyEmotion, 1).SetLoop(true);
    std::vector<std::string> completed;
    control.SetAnimation(body, 0).SetOnComplete(
        [&](engine::TrackEntry& entry) { completed.push_back(std::string(entry.animationName())); });
    ASSERT_TRUE(RunUntil([&] { return !completed.empty(); }, control.GetAnimationDuration(body) + 1));
    EXPECT_EQ(completed.front(), body) << "the body's own entry completes, not the face's";
}

TEST_F(CatSequences, EveryCatAtTheArcadeComesBackWhenTheGamesGoAway) {
    PetBehaviour& first = Pet("lionCat");
    PetBehaviour& second = Pet("tigerCat");
    SendOthersAway({&first, &second});
    PanelsController* panels = PanelsController::instance();
    ASSERT_TRUE(panels && panels->miniGamesPanel);
    for (PetBehaviour* cat : {&first, &second}) {
        HoldIdleLife(*cat);
        StandAt(*cat, cat->arcadePosition);
        cat->SetState(State::Arcade);
        cat->HandleAction();
    }
    ASSERT_EQ(PetBehaviour::selectedMiniGamePet.get(), &second) << "the later cat opened the games again";
    panels->SetMiniGamesPanel(false);
    EXPECT_EQ(first.currentState, State::Idling) << "the first cat is not forgotten at the arcade";
    EXPECT_EQ(second.currentState, State::Idling);

    // The panel hidden by another way than its close: the waiting cat notices by itself.
    StandAt(first, first.arcadePosition);
    first.SetState(State::Arcade);
    first.HandleAction();
    ASSERT_TRUE(panels->miniGamesPanel->activeSelf());
    panels->miniGamesPanel->SetActive(false);
    Frames(2);
    EXPECT_EQ(first.currentState, State::Idling);
}

}  // namespace

TEST_F(CatSequences, ACatChasingTheMouseGivesUpWhenTheHousesPlayIsCancelled) {
    Pet::Cat& opener = static_cast<Pet::Cat&>(Pet("tigerCat"));
    Pet::Cat& chaser = static_cast<Pet::Cat&>(Pet("lynxCat"));
    SendOthersAway({&opener, &chaser});
    for (Pet::Cat* cat : {&opener, &chaser}) {
        HoldIdleLife(*cat);
        cat->currentNeed = nullptr;
    }
    MouseHouseController* house = MouseHouseController::instance();
    ASSERT_TRUE(house && house->mouse);
    opener.SetState(State::MouseHouse);
    house->StartSequence(opener);
    house->mouse->assignedCat = engine::Ref<Pet::Cat>(&chaser);
    chaser.StartMouseChaseSequence();
    Frames(3);
    ASSERT_EQ(chaser.currentState, State::MouseChasing);

    house->CancelSequence();
    Run(5);
    EXPECT_NE(chaser.currentState, State::MouseChasing) << "the chase ends with the house's play";
    EXPECT_NE(chaser.currentState, State::MouseJump);
}
