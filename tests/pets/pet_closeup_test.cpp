// The close-up: a cat comes to the front of the screen, the player pets it, hearts fly, and the first petting
// reaction ends it; a cat picked up on its way to its close-up spot gives the spot up, so that later close-ups in
// the room can still start.
#include "cats_room_fixture.hpp"

#include "engine/input/pointer.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"

#include <cmath>
#include "pets/pet_drag_controller.hpp"
#include "pets/pet_run_checks.hpp"
#include "shell/game/game_manager.hpp"

namespace {

using Pet::PetBehaviour;
using Pet::State;

class PetCloseUp : public pets_testing::CatsRoomTest {
protected:
    // Where a cat may stand to be asked for a close-up: straight in front of the camera, near enough.
    glm::vec3 InFrontOfTheCamera() {
        // The room's camera glides to its first place after the start; a close-up needs it still.
        float x = engine::Camera::main()->transform().position().x;
        RunUntil(
            [&] {
                float now = engine::Camera::main()->transform().position().x;
                bool still = std::abs(now - x) < 1e-4f;
                x = now;
                return still;
            },
            5);
        return {x, 0, 1.0f};
    }
};

TEST_F(PetCloseUp, ACatTakenOnItsWayToTheCloseUpGivesItsSpotUpForTheNextOne) {
    PetBehaviour& cat = Pet("leopardCat");
    PetBehaviour& next = Pet("lionCat");
    SendOthersAway({&cat, &next});
    StandAt(cat, InFrontOfTheCamera() + glm::vec3(-3, 0, 1.5f));
    StandAt(next, InFrontOfTheCamera() + glm::vec3(2, 0, 0));
    ASSERT_TRUE(cat.StartCloseUpSequence(true));
    ASSERT_TRUE(RunUntil([&] { return cat.isWalking; }, 1)) << "the cat sets off for its spot";
    EXPECT_TRUE(PetBehaviour::takenCloseUpPositions.contains(cat.name()));
    EXPECT_FALSE(next.StartCloseUpSequence(false)) << "one close-up at a time";

    engine::PointerEventData press;
    ASSERT_FALSE(cat.petDragController->PetIsBusy());
    ASSERT_FALSE(GameManager::InputShouldBeBlocked());
    ASSERT_FALSE(PickupObject::anyObjectIsClicked);
    cat.petDragController->OnPointerDown(press);
    EXPECT_EQ(cat.currentState, State::Dragged) << "a cat on its way may be picked up";
    EXPECT_TRUE(PetBehaviour::takenCloseUpPositions.empty());
    cat.petDragController->OnPointerUp(press);
    Run(0.5);
    EXPECT_TRUE(Pet::IsPetFree(cat));

    next.currentNeed = nullptr;
    EXPECT_TRUE(next.StartCloseUpSequence(false)) << "the room's close-ups are not blocked";
}

TEST_F(PetCloseUp, APettedCatReactsOnceAndGoesBackToItsLifeFreeingItsSpot) {
    PetBehaviour& cat = Pet("lynxCat");
    SendOthersAway({&cat});
    StandAt(cat, InFrontOfTheCamera() + glm::vec3(1, 0, -0.5f));
    ASSERT_TRUE(cat.StartCloseUpSequence(false));
    ASSERT_TRUE(RunUntil([&] { return cat.closeUpIsActive; }, 6)) << "the cat reaches its spot and waits";
    Frames(2);
    EXPECT_NEAR(cat.transform().position().z, 1.0f, 0.15f) << "close-up spots lie on one plane in front";
    EXPECT_FALSE(cat.petDragController->canDrag) << "a waiting cat is petted, not carried";

    engine::PointerEventData touch;
    cat.OnPointerDown(touch);
    EXPECT_FLOAT_EQ(cat.heartParticles->rateOverTime, cat.actionHeartParticlesEmission);
    EXPECT_TRUE(RunUntil([&] { return cat.heartParticles->particleCount() > 0; }, 1)) << "hearts rise over the cat";
    ASSERT_TRUE(RunUntil([&] { return cat.closeUpInteractionsCount > 0 || !cat.closeUpIsActive; }, 5));
    cat.OnPointerUp(touch);
    ASSERT_TRUE(RunUntil([&] { return cat.currentState != State::Closeup; }, 10)) << "the reaction ends the close-up";
    EXPECT_TRUE(PetBehaviour::takenCloseUpPositions.empty());
    EXPECT_TRUE(cat.petDragController->canDrag);
    EXPECT_EQ(cat.currentState, State::Walking) << "it strolls off";
}

}  // namespace
