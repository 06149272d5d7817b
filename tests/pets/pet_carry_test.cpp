// A finger that lands on a cat and moves off straight away, as a child's does: the cat comes along and the room
// stays where it is, however soon the finger moves; a finger that lands beside the cat pans the room as before.
#include "cats_room_fixture.hpp"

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

}  // namespace
