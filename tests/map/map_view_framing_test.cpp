// Where the map's view starts: for a window of each shape, every house stands clear of the interface (its roof's top
// clear of the counter too), peeks in at the edge past the counter, or waits wholly past the window's edge, and the
// cats room's house is always in view.
#include "map/map_view_framing.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The half widths are in world units, measured from a house's middle; the three clearances below
// are screen pixels. The same constants feed the framing and the checks, so both change together.
constexpr float kHalfWidth = 3.3f;
constexpr float kRoofHalfWidth = 2.6f;
constexpr float kLeft = 150.0f;
constexpr float kCounter = 300.0f;
constexpr float kPause = 160.0f;

class MapViewFramingTest : public testing_support::EngineTest {
protected:
    // Sets up the camera, its panning and the framing on one object, with three houses at slightly
    // different depths, so the same world width covers a different number of pixels for each.
    MapViewFraming& Map() {
        engine::Object& eye = scene().Create("Main Camera");
        eye.transform().SetPosition({0.0f, 6.5f, -12.0f});
        eye.transform().SetLocalEulerAngles({15.0f, 0.0f, 0.0f});
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.fieldOfView = 40.0f;
        auto& pan = eye.AddComponent<CameraMovementController>();
        pan.cam = camera;
        pan.usedInRoom = false;
        pan.initMinX = -26.0f;
        pan.initMaxX = 26.0f;
        pan.minZ = 20.0f;
        auto& framing = eye.AddComponent<MapViewFraming>();
        framing.cam = camera;
        framing.pan = pan;
        framing.houseHalfWidth = kHalfWidth;
        framing.roofHalfWidth = kRoofHalfWidth;
        framing.leftClearance = kLeft;
        framing.rightClearance = kCounter;
        framing.rightEavesClearance = kPause;
        for (glm::vec3 at : {glm::vec3{-7.0f, 0.0f, 9.5f}, {4.5f, 0.0f, 10.0f}, {15.5f, 0.0f, 9.0f}}) {
            engine::Object& house = scene().Create("House");
            house.transform().SetPosition(at);
            framing.houses.emplace_back(&house);
        }
        return framing;
    }
};

TEST_F(MapViewFramingTest, EveryHouseStandsClearOfTheInterfaceOrPastTheEdgeInEveryShape) {
    MapViewFraming& framing = Map();
    // 1280 comes twice, reached once by widening from 960 and once by narrowing from 1760, so a
    // view that depends on the size before it would show.
    for (int width : {960, 1280, 1760, 1280}) {
        engine::Screen::SetSize(width, 720);
        Frames(2);
        int shown = 0;
        for (const engine::Ref<engine::Object>& house : framing.houses) {
            glm::vec3 middle = house->transform().position();
            float left = framing.cam->WorldToScreenPoint(middle - glm::vec3(kHalfWidth, 0, 0)).x;
            float right = framing.cam->WorldToScreenPoint(middle + glm::vec3(kHalfWidth, 0, 0)).x;
            float roof = framing.cam->WorldToScreenPoint(middle + glm::vec3(kRoofHalfWidth, 0, 0)).x;
            // At 1280 pixels a clear house starts at 149 or more, its eaves end by 1121 and its
            // narrower roof by 981. The single pixel of slack absorbs rounding in the projection.
            bool clear = left >= kLeft - 1 && right <= float(width) - kPause + 1 && roof <= float(width) - kCounter + 1;
            // A house that peeks begins at or beyond the counter's left edge, 980 at a width of
            // 1280, so the counter's inner edge never cuts through it.
            bool peeks = left >= float(width) - kCounter;
            bool past = left >= float(width) - 1 || right <= 1;
            EXPECT_TRUE(clear || peeks || past) << width << " px: a house from " << left << " to " << right;
            shown += clear ? 1 : 0;
        }
        // Peeking houses do not count here: two of the three must be fully clear on the wider
        // windows, and one at 960.
        EXPECT_GE(shown, width > 1000 ? 2 : 1) << width;
        float first = framing.cam->WorldToScreenPoint(framing.houses.front()->transform().position()).x;
        EXPECT_GT(first, kLeft) << width;
    }
}

TEST_F(MapViewFramingTest, AfterThePlayerPansANewWindowSizeLeavesTheViewWhereItIs) {
    MapViewFraming& framing = Map();
    engine::Screen::SetSize(1280, 720);
    Frames(2);
    // Moves the view through the panning controller, as a player's pan would, instead of setting
    // the transform behind its back.
    framing.pan->UpdateHorizontalPosition(8.0f);
    // The position is read back rather than taken to be 8, because the controller may limit the
    // move.
    float panned = framing.transform().position().x;
    engine::Screen::SetSize(960, 720);
    Frames(2);
    // Half a unit allows for a small correction by the new window's limits, but not for a fresh
    // framing of the houses.
    EXPECT_NEAR(framing.transform().position().x, panned, 0.5f);
}

}  // namespace
