// A finger that lands on a cat and moves off straight away, as a child's does: the cat comes along and the room
// stays where it is, however soon the finger moves; a finger that lands beside the cat pans the room as before. A cat
// that asks for something is taken by a finger that lands near it too, even on the toy beside it.
#include "cats_room_fixture.hpp"

#include "engine/core/object.hpp"
#include "pets/pet_need.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "rooms/pickup_object.hpp"
#include "shell/camera/camera_movement_controller.hpp"

namespace {

using Pet::PetBehaviour;

class PetCarry : public pets_testing::CatsRoomTest {
protected:
    static float CameraX() { return CameraMovementController::instance()->transform().position().x; }

    // Presses at the point and moves the finger right by the step, a frame each, then lifts it.
    void Swipe(glm::vec2 from, float step, int frames) {
        Press(from);
        for (int i = 1; i <= frames; ++i)
            MoveFinger(from + glm::vec2(step * float(i), 0.0f));
        lastPoint = from + glm::vec2(step * float(frames), 0.0f);
    }
    glm::vec2 lastPoint{0.0f};
};

TEST_F(PetCarry, AFingerMovingAtOnceFromACatCarriesItAndHoldsTheRoom) {
    PetBehaviour& cat = Pet("lynxCat");
    SendOthersAway({&cat});
    StandAt(cat, {-2, 0, 2});
    const glm::vec2 body = ScreenPoint(cat.transform().position() + glm::vec3(0, 1.2f, 0));
    const float cameraX = CameraX();
    const float catX = cat.transform().position().x;
    Swipe(body, 10.0f, 24);
    EXPECT_NEAR(CameraX(), cameraX, 1e-3f) << "the room pans under a finger that went down on a cat";
    EXPECT_EQ(cat.currentState, Pet::State::Dragged);
    EXPECT_GT(cat.transform().position().x, catX + 0.5f) << "the cat follows the finger";
    Lift(lastPoint);
    Run(0.5);
    EXPECT_NE(cat.currentState, Pet::State::Dragged);

    // Beside the cat, on the bare wall, the same swipe moves the view.
    const glm::vec2 wall = ScreenPoint(cat.transform().position() + glm::vec3(4.0f, 6.0f, 0));
    const float before = CameraX();
    Swipe(wall, -12.0f, 30);
    Lift(lastPoint);
    EXPECT_GT(std::abs(CameraX() - before), 0.5f) << "a swipe on the room no longer pans it";
}

TEST_F(PetCarry, ACatAskingForSomethingIsTakenByAPressNearItBeforeTheToyBesideIt) {
    PetBehaviour& cat = Pet("lynxCat");
    SendOthersAway({&cat});
    HoldIdleLife(cat);
    // The cat stands just left of the fan, in the middle of the view; the press lands on the fan, clear of the cat's
    // own body.
    const glm::vec3 feet{3.4f, 0, 2.4f};
    const glm::vec3 besideTheCat = feet + glm::vec3(1.7f, 1.0f, 0);
    CameraMovementController& view = *CameraMovementController::instance();
    const glm::vec3 eye = view.transform().position();
    auto standInView = [&] {
        StandAt(cat, feet);
        view.UpdatePosition({feet.x, eye.y, eye.z});
        Frames(2);
    };
    standInView();
    Press(ScreenPoint(besideTheCat));
    ASSERT_TRUE(PickupObject::lastPickedObject);
    EXPECT_EQ(PickupObject::lastPickedObject->object().name(), "FanItem") << "a content cat's press went astray";
    Lift(ScreenPoint(besideTheCat));
    Run(0.5);

    ASSERT_TRUE(cat.unlockedNeed);
    cat.unlockedNeed->SetValue(0);
    cat.unlockedNeed->SetLock(false);
    ASSERT_TRUE(RunUntil([&] { return cat.GetUiModule()->NeedTagIsActive(); }, 5));
    standInView();
    const float cameraX = CameraX();
    Swipe(ScreenPoint(besideTheCat), -8.0f, 20);
    EXPECT_EQ(cat.currentState, Pet::State::Dragged) << "the fan beside an asking cat took the press";
    EXPECT_NEAR(CameraX(), cameraX, 1e-3f) << "the room pans under a finger that took the cat";
    Lift(lastPoint);
    Run(0.5);
    EXPECT_NE(cat.currentState, Pet::State::Dragged);
}

}  // namespace
