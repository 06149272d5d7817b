// The arrows that point at something off screen: which one shows, when they hide, and where a tap takes the camera.
#include "shell/camera/camera_fixture.hpp"

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "shell/camera/camera_position_hints.hpp"
#include "shell/camera/gift_position_hints.hpp"
#include "shell/game/room_hooks.hpp"

#include <type_traits>

namespace camera_testing {
namespace {

// Both pointers are borrowed: the scene creates the arrows and they must outlive the pair.
struct ArrowPair {
    engine::Object* left;
    engine::Object* right;

    // "left", "right", "none" or "both".
    std::string shown() const {
        // Reads each arrow's own active flag, so a hidden parent would not count as hiding it.
        bool l = left->activeSelf();
        bool r = right->activeSelf();
        return l && r ? "both" : l ? "left" : r ? "right" : "none";
    }
};

class HintsTest : public CameraTest {
protected:
    ArrowPair Arrows(const std::string& prefix) {
        // Authored hidden, as in the rooms.
        ArrowPair pair{&scene().Create(prefix + "Left"), &scene().Create(prefix + "Right")};
        pair.left->SetActive(false);
        pair.right->SetActive(false);
        return pair;
    }

    // The holder stays inactive until the arrows, duration and reach are set, then wakes and plays
    // one frame. A component may adjust those values by the time this returns, as the gift hints
    // do with their reach. Gift icons are used only for CameraPositionHints; for another type they
    // are ignored.
    template <class Hints>
    Hints& Place(const ArrowPair& arrows, float proximity, std::vector<engine::Object*> giftIcons = {}) {
        engine::Object& holder = scene().Create("Hints");
        holder.SetActive(false);
        auto& hints = holder.AddComponent<Hints>();
        hints.leftArrow = arrows.left;
        hints.rightArrow = arrows.right;
        hints.cameraMoveDuration = 0.5f;
        hints.proximityArea = proximity;
        if constexpr (std::is_same_v<Hints, CameraPositionHints>)
            for (engine::Object* icon : giftIcons)
                hints.giftIcons.emplace_back(icon);
        holder.SetActive(true);
        Frames(1);
        return hints;
    }
};

// Both arrows are switched on by hand first, so that finding them hidden proves that the hints did
// it.
TEST_F(HintsTest, TheTutorialArrowPointsTowardsItsTargetAndHidesNearIt) {
    Camera();
    ArrowPair arrows = Arrows("Tutorial");
    arrows.left->SetActive(true);
    arrows.right->SetActive(true);
    engine::Object& gift = scene().Create("GiftIcon");
    auto& hints = Place<CameraPositionHints>(arrows, 2.0f, {&gift});
    EXPECT_EQ(arrows.shown(), "none") << "hidden when the scene starts";
    EXPECT_FALSE(gift.activeSelf());

    hints.ShowArrowHint({8.0f, 0.0f, 1.0f}, true);
    EXPECT_EQ(arrows.shown(), "right");
    EXPECT_TRUE(gift.activeSelf());
    // The target is at X 8 with a reach of 2. At 6.5 the camera is 1.5 away and the arrow hides;
    // at 5.9 it is 2.1 away and the arrow returns. Exactly 2 away, at 10, still counts as near,
    // and at 10.1 the target lies to the left.
    struct Step {
        float cameraX;
        const char* shown;
    } steps[] = {{6.5f, "none"}, {5.9f, "right"}, {10.0f, "none"}, {10.1f, "left"}};
    for (const Step& step : steps) {
        Camera().UpdateHorizontalPosition(step.cameraX);
        Frames(1);
        EXPECT_EQ(arrows.shown(), step.shown) << "camera at " << step.cameraX;
    }
    hints.HideGiftIcons();
    EXPECT_FALSE(gift.activeSelf());
}

// The glide lasts 0.5 s. The first check comes halfway, with the camera already moving, and the
// second at 0.55 s, just after the end.
TEST_F(HintsTest, ATapGlidesToTheTargetWithTheArrowsAwayUntilTheGlideEnds) {
    Camera();
    ArrowPair arrows = Arrows("Tutorial");
    auto& hints = Place<CameraPositionHints>(arrows, 1.0f);
    hints.ShowArrowHint({-6.0f, 0.0f, 0.0f}, false);
    ASSERT_EQ(arrows.shown(), "left");
    hints.MoveCameraToTarget();
    EXPECT_FALSE(hints.hintEnabled);
    Run(0.25);
    EXPECT_EQ(arrows.shown(), "none");
    EXPECT_LT(CameraX(), -0.5f);
    Run(0.3);
    EXPECT_NEAR(CameraX(), -6.0f, 1e-3f);
    EXPECT_TRUE(hints.hintEnabled) << "enabled again after the glide";

    // A hint switched off during a glide stays off.
    hints.MoveCameraToTarget({4.0f, 0.0f, 0.0f});
    hints.DisableHints();
    Run(0.6);
    EXPECT_NEAR(CameraX(), 4.0f, 1e-3f);
    EXPECT_FALSE(hints.hintEnabled);
    // A new ShowArrowHint switches the hint on again after DisableHints. From X 4 a target at -6
    // lies to the left.
    hints.ShowArrowHint({-6.0f, 0.0f, 0.0f}, false);
    Frames(1);
    EXPECT_EQ(arrows.shown(), "left");
}

// The 1760 wide screen has 1.375 times the 16:9 aspect, so a reach of 3 becomes 4.125. The gift's
// height of 2 adds 1 in both cases: 10 - (3 + 1) = 6 and 10 - (4.125 + 1) = 4.875. The limit
// itself is in view, a step of 0.1 farther is not, and half a unit of depth brings it back.
TEST_F(HintsTest, GiftsCountAsInViewFartherAwayWhenHighOrDeepAndOnWiderScreens) {
    Camera();
    glm::vec3 gift{10.0f, 2.0f, 0.0f};
    struct Case {
        int width;
        float reach;
        float nearest;
    } cases[] = {{1280, 3.0f, 6.0f}, {1760, 3.0f * (1760.0f / 720.0f) / (16.0f / 9.0f), 4.875f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // Set before Place, because the reach has already been scaled to the screen when Place
        // returns.
        engine::Screen::SetSize(c.width, 720);
        auto& hints = Place<GiftPositionHints>(Arrows("Gift"), 3.0f);
        EXPECT_NEAR(hints.proximityArea, c.reach, 1e-4f);
        EXPECT_FALSE(hints.IsTargetNotWithinProximity({c.nearest, 0, 0}, gift));
        EXPECT_TRUE(hints.IsTargetNotWithinProximity({c.nearest - 0.1f, 0, 0}, gift));
        EXPECT_FALSE(hints.IsTargetNotWithinProximity({c.nearest - 0.1f, 0, 0}, gift + glm::vec3(0, 0, 0.5f)))
            << "deeper";
        engine().DestroyImmediate(hints.object());
    }
}

TEST_F(HintsTest, TheGiftArrowPointsAtTheNearestGiftOutOfViewAndGlidesThere) {
    Camera();
    ArrowPair arrows = Arrows("Gift");
    auto& hints = Place<GiftPositionHints>(arrows, 2.0f);
    hints.AssignToArrowHint({-9.0f, 0.0f, 0.0f});
    hints.AssignToArrowHint({7.0f, 0.0f, 0.0f});
    hints.AssignToArrowHint({-7.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(arrows.shown(), "right") << "7 and -7 are as near: the first listed wins";
    // With 7 gone, the nearest gift is the one at -7, so the arrow flips to the left.
    hints.RemoveFromArrowHint({7.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(arrows.shown(), "left");

    hints.MoveCameraToTarget();
    Run(0.6);
    EXPECT_NEAR(CameraX(), -7.0f, 1e-3f) << "the nearer of the two on the left";
    Frames(1);
    EXPECT_EQ(arrows.shown(), "none") << "a gift in view hides both arrows";

    hints.RemoveFromArrowHint({-7.0f, 0.0f, 0.0f});
    // From X 5 the last gift, at -9, is 14 away and well outside the reach of 2.
    Camera().UpdateHorizontalPosition(5.0f);
    Frames(1);
    EXPECT_EQ(arrows.shown(), "left");
    hints.RemoveFromArrowHint({-9.0f, 0.0f, 0.0f});
    // No frame is played after the removal: taking away the last gift hides the arrows at once.
    EXPECT_EQ(arrows.shown(), "none");
    EXPECT_FALSE(hints.hintEnabled) << "no gift left";
}

// The pets' tutorial matters in the scene named CatsRoom, so an empty one is loaded under that
// name first. Camera, arrows and hints are made only afterwards, so that they belong to the new
// scene.
TEST_F(HintsTest, TheWardrobeAndTheCatsRoomsTutorialSilenceTheGiftArrows) {
    engine().RegisterScene("CatsRoom", 1, [](engine::Scene&) {});
    engine().LoadScene("CatsRoom");
    Frames(1);
    ASSERT_EQ(scene().name(), "CatsRoom");
    Camera();
    ArrowPair arrows = Arrows("Gift");
    auto& hints = Place<GiftPositionHints>(arrows, 1.0f);
    hints.AssignToArrowHint({8.0f, 0.0f, 0.0f});
    tutorialProgress = 4;
    Frames(2);
    EXPECT_EQ(arrows.shown(), "none") << "the pets' tutorial runs";
    tutorialProgress = 5;
    Frames(1);
    EXPECT_EQ(arrows.shown(), "right");
    hints.SetDressupState(true);
    EXPECT_EQ(arrows.shown(), "none");
    // Moving away leaves the gift at 8 a full 13 units off, which would bring up the right arrow
    // if the wardrobe did not silence it.
    Camera().UpdateHorizontalPosition(-5.0f);
    Frames(2);
    EXPECT_EQ(arrows.shown(), "none");
    hints.SetDressupState(false);
    Frames(1);
    EXPECT_EQ(arrows.shown(), "right");
}

}  // namespace
}  // namespace camera_testing
