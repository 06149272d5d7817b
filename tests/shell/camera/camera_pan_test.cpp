// The pan: when a finger moves the camera, how it glides on, where it stops, and who may hold it still.
#include "shell/camera/camera_fixture.hpp"

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "shell/camera/perspective_raycaster.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/hud/panels_controller.hpp"
#include "wardrobe/dressup_controller.hpp"

namespace camera_testing {
namespace {

// The threshold is compared with the step of one frame, not with the whole way: 10 steps of 4 px
// make 40 px and still do not pan.
TEST_F(CameraTest, SlowFingersPanOnlyAfterALongPressAndTheRoomFollowsTheFinger) {
    Camera();
    Finger({640, 360});
    Drag({4, 0}, 10);
    EXPECT_FLOAT_EQ(CameraX(), 0.0f) << "4 px a frame stays under the threshold of 5";
    EXPECT_FALSE(CameraMovementController::cameraListening);

    // Held still past 0.4 s, the threshold falls to a fifth.
    Drag({0, 0}, 20);
    float before = CameraX();
    // A fifth of the threshold of 5 is 1 px, so 1.1 px a frame is just enough. Ten such steps move
    // the view by 10 * 1.1 * 0.02 = 0.22 units.
    Drag({1.1f, 0}, 10);
    EXPECT_TRUE(CameraMovementController::cameraListening);
    EXPECT_NEAR(CameraX(), before - 10 * 1.1f * kSensitivity, 1e-4f) << "a finger to the right moves the view left";

    Drag({-30, 0}, 5);
    // The first term is the 0.22 already travelled. The second is 5 * 30 * 0.02 = 3 units the
    // other way, so the camera ends 2.78 to the right of where it was.
    EXPECT_NEAR(CameraX(), before - 11 * kSensitivity - 5 * -30 * kSensitivity, 1e-4f);
}

TEST_F(CameraTest, LiftingAfterAQuickPanGlidesOnUnlessTheLastStepWasTiny) {
    struct Case {
        const char* what;
        float lastStep;
        bool glides;
    } cases[] = {
        {"a flick", -20.0f, true},
        // 0.25 px at 0.02 units a pixel is a step of 0.005 world units.
        {"a creep after a long press", -0.25f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // After the long hold the threshold of 1 falls to 0.2, so even the 0.25 px creep counts as
        // a pan and the case tests the lift, not a drag that never began.
        Camera().movementBeginThreshold = 1.0f;
        // Takes the camera back to the middle, since the flick before it left the view far to the
        // right.
        Camera().UpdateHorizontalPosition(0.0f);
        Finger({640, 360});
        Drag({0, 0}, 30);
        Drag({c.lastStep, 0}, 3);
        Lift();
        float lifted = CameraX();
        Frames(1);
        EXPECT_FALSE(CameraMovementController::cameraListening) << "the frame after the lift ends the pan";
        Frames(5);
        if (c.glides) {
            EXPECT_GT(CameraX(), lifted + 0.1f) << "glides on the way the view went";
            Run(3.0);
            float settled = CameraX();
            Frames(10);
            EXPECT_FLOAT_EQ(CameraX(), settled) << "the glide dies down";
        } else {
            EXPECT_FLOAT_EQ(CameraX(), lifted);
        }
    }
}

// The limits hold for the edges of the view, not for the camera's centre, so a wider screen leaves
// the camera less room. Each drag asks for 40 * 60 * 0.02 = 48 units, more than the room's whole
// width of 40, so the view is sure to meet the limit.
TEST_F(CameraTest, TheViewsEdgesStopAtTheLimitsOnEveryScreenShape) {
    Camera();
    struct Case {
        int width;
        int tutorial;
        float rightLimit;
    } cases[] = {
        {960, 5, kMaxX},
        {1280, 5, kMaxX},
        {1760, 5, kMaxX},
        {1280, 2, kMaxX / 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x720, tutorial step " << c.tutorial);
        engine::Screen::SetSize(c.width, 720);
        tutorialProgress = c.tutorial;
        Finger({900, 360});
        Drag({-60, 0}, 40);
        Lift();
        Run(2.0);
        EXPECT_NEAR(ViewEdges().y, c.rightLimit, 1e-3f);
        // This maximum is taken from initMaxX even at tutorial step 2, where the view itself
        // already stops at 10.
        EXPECT_NEAR(Camera().GetMaxMovementSize(), Camera().initMaxX - Camera().GetCamOffset(), 1e-5f);
        Finger({300, 360});
        Drag({60, 0}, 40);
        Lift();
        Run(2.0);
        EXPECT_NEAR(ViewEdges().x, kMinX, 1e-3f);
    }
}

TEST_F(CameraTest, AnythingHoldingTheFingerOrTheGameKeepsTheCameraStill) {
    Camera();
    engine::Object& panel = scene().Create("Panel");
    panel.SetActive(false);
    auto& panels = scene().Create("Panels").AddComponent<PanelsController>();
    panels.panels.emplace_back(panel);
    GameManager::ResetForNewRun();
    auto& game = scene().Create("GameManager").AddComponent<GameManager>();
    // Each case points at a live flag and the value that holds the camera. The flag is set to it
    // for the drag and then to its opposite, so one case does not hold the next. Unheld, the drag
    // would move the view by 10 * 20 * 0.02 = 4 units.
    struct Case {
        const char* what;
        bool* flag;
        bool held;
    } cases[] = {
        {"a dragged pet", &CameraMovementController::canMove, false},
        {"the start screen", &game.gamePaused, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *c.flag = c.held;
        Finger({640, 360});
        Drag({-20, 0}, 10);
        EXPECT_FLOAT_EQ(CameraX(), 0.0f);
        EXPECT_FALSE(CameraMovementController::cameraListening) << "taps elsewhere are not blocked";
        Lift();
        *c.flag = !c.held;
    }
    panel.SetActive(true);
    Finger({640, 360});
    Drag({-20, 0}, 10);
    Lift();
    EXPECT_FLOAT_EQ(CameraX(), 0.0f) << "an open panel";
    panel.SetActive(false);
    GameManager::ResetForNewRun();
}

// A target of 100 lies far outside the room, so the glide has to end with the right edge at 20.
// Each run of 0.6 s outlasts the glide of 0.5 s.
TEST_F(CameraTest, GlidesAreClampedAndTheWardrobeDropsEveryMove) {
    CameraMovementController& camera = Camera();
    camera.UpdateHorizontalPosition(100.0f, 0.5f);
    Run(0.6);
    EXPECT_NEAR(ViewEdges().y, kMaxX, 1e-3f);
    camera.ScrollToTheLeftSideIn(0.5f);
    Run(0.6);
    EXPECT_NEAR(ViewEdges().x, kMinX, 1e-3f);

    auto& wardrobe = scene().Create("Wardrobe").AddComponent<DressUp::DressupController>();
    engine().FlushWakes();
    wardrobe.dressUpActive = true;
    float before = CameraX();
    camera.UpdateHorizontalPosition(0.0f, 0.5f);
    camera.UpdateHorizontalPosition(0.0f);
    camera.UpdatePosition({0.0f, 0.0f, 0.0f});
    Run(0.6);
    EXPECT_FLOAT_EQ(CameraX(), before);
    // The dropped UpdatePosition asked for height 0, so the fixture's 3.3 shows that it changed
    // nothing.
    EXPECT_FLOAT_EQ(camera.transform().position().y, 3.3f);
}

// The listening flag is static and outlives the controller. If the controller did not clear it as
// it goes, no lift could end the pan afterwards.
TEST_F(CameraTest, APanCutShortByTheCamerasEndDoesNotKeepBlockingTaps) {
    Camera();
    Finger({640, 360});
    Drag({-20, 0}, 5);
    ASSERT_TRUE(CameraMovementController::cameraListening);
    engine().DestroyImmediate(Camera().object());
    EXPECT_FALSE(CameraMovementController::cameraListening);
}

// Depth is measured along the world's Z, not along the tilted view: from an eye at Z -9, a depth
// of 6 gives points at Z -3 wherever they are on screen. Projecting them back must return the same
// pixel.
TEST_F(CameraTest, ScreenPointsBecomeWorldPointsAtADepthBeforeTheCamera) {
    auto& raycaster = Camera().object().AddComponent<PerspectiveRaycaster>();
    const engine::Camera& camera = *Camera().cam;
    glm::vec3 eye = camera.transform().position();
    for (glm::vec2 screen : {glm::vec2(640, 360), glm::vec2(100, 650), glm::vec2(1200, 40)}) {
        glm::vec3 world = raycaster.ScreenToWorldPosition(glm::vec3(screen, 0.0f), 6.0f);
        EXPECT_NEAR(world.z, eye.z + 6.0f, 1e-4f);
        EXPECT_LT(glm::distance(glm::vec2(camera.WorldToScreenPoint(world)), screen), 0.01f);
    }
    // A zero vector is the answer when the ray cannot meet the plane.
    EXPECT_EQ(raycaster.ScreenToWorldPosition({640, 360, 0}, -3.0f), glm::vec3(0.0f)) << "a plane behind the camera";
}

}  // namespace
}  // namespace camera_testing
