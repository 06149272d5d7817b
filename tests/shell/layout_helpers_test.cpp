// The helpers that size things by the screen's shape, time a tap, and let authored events change a canvas group.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "shell/ui/aspect_ratio_listener.hpp"
#include "shell/ui/canvas_group_modify.hpp"
#include "shell/ui/input_helpers.hpp"
#include "shell_fixture.hpp"

#include <gtest/gtest.h>

namespace {

class LayoutHelpersTest : public shell_testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // A 2:1 screen, set before the test's objects exist, so the first scale they take is
        // worked out from a known shape.
        engine::Screen::SetSize(1440, 720);
        engine::Object& eye = scene().Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.AddComponent<engine::Camera>();
    }
    void TearDown() override {
        // The size is set on the class and not on this test's engine, so it is put back for
        // whatever runs next.
        engine::Screen::SetSize(1280, 720);
        ShellTest::TearDown();
    }
};

// The scale is the screen's width over its height times `scaleModifier`: 1440 / 720 * 0.5 = 1 at
// first, then 720 / 1280 * 0.5 = 0.28125 once the screen is upright.
TEST_F(LayoutHelpersTest, AScaledObjectFollowsEveryChangeOfShapeAndStopsWhenGone) {
    engine::Object& sized = scene().Create("Sized");
    sized.AddComponent<ScaleWithAspect>().scaleModifier = 0.5f;
    engine().FlushWakes();
    Frames(1);
    EXPECT_FLOAT_EQ(sized.transform().localScale().x, 1.0f) << "half of a 2:1 screen";
    EXPECT_FLOAT_EQ(sized.transform().localScale().z, 1.0f) << "all three axes";
    engine::Screen::SetSize(720, 1280);
    Frames(2);
    EXPECT_FLOAT_EQ(sized.transform().localScale().y, 0.5f * 0.5625f) << "turned upright";
    engine::Object& other = scene().Create("Other");
    other.AddComponent<ScaleWithAspect>().scaleModifier = 1.0f;
    engine().FlushWakes();
    Frames(1);
    // The first listener goes before the next change of shape, with a frame for the destruction to
    // happen. A listener left registered would be called on a dead object, or could keep the
    // second from hearing.
    engine::Destroy(sized);
    Frames(1);
    engine::Screen::SetSize(960, 720);
    Frames(2);
    EXPECT_FLOAT_EQ(other.transform().localScale().x, 960.0f / 720.0f) << "the survivor still hears the change";
}

TEST_F(LayoutHelpersTest, OnlyAShortPressCountsAsATap) {
    auto& button = scene().Create("Tap").AddComponent<OnPointerUpCustomEvent>();
    engine().FlushWakes();
    int taps = 0;
    button.onPointerUp.Connect(button.id(), [&taps] { ++taps; });
    struct Case {
        double held;
        int taps;
    };
    engine::PointerEventData pointer;
    // The two holds lie on either side of the longest press that counts: 0.15 s is a tap and 0.25
    // s is not.
    for (Case c : {Case{0.15, 1}, Case{0.25, 0}}) {
        SCOPED_TRACE(c.held);
        taps = 0;
        button.OnPointerDown(pointer);
        Run(c.held);
        button.OnPointerUp(pointer);
        EXPECT_EQ(taps, c.taps);
    }
}

TEST_F(LayoutHelpersTest, AnAuthoredFadeIsClampedAndUndoneWhenTheObjectIsSwitchedOff) {
    engine::Object& panel = scene().Create("Panel");
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    // A starting alpha of 0.8 differs from both ends of the range, so getting it back cannot be
    // mistaken for a clamped value.
    group.alpha = 0.8f;
    auto& modify = panel.AddComponent<CanvasGroupModify>();
    modify.resetValuesOnDisable = true;
    engine().FlushWakes();
    // 1.7 is brought down to 1 and -0.2 up to 0. Switching the object off must then return to the
    // 0.8 from before both changes, not to the 1 in between.
    modify.ChangeAlpha(1.7f);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    modify.ChangeAlpha(-0.2f);
    modify.ChangeInteractible(false);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    panel.SetActive(false);
    EXPECT_FLOAT_EQ(group.alpha, 0.8f);
    EXPECT_TRUE(group.interactable);
}

}  // namespace
