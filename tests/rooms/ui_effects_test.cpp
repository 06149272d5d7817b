// Interface effects and small scene helpers: the shake's reach grows over its transition, the fade loop breathes
// between its two alphas and stops when switched off, a sparkle pops in, fades and goes, the scroll arrows light up
// on the side with more to see, and the fixers do their one thing.
#include "rooms/ui_effects.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_objects.hpp"
#include "rooms/arrows_controller.hpp"
#include "rooms/scene_fixers.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Gives each test a fresh canvas, on which it builds small elements and lets the clock run. Most
// effects are added to an inactive element, so that they start with their settings in place.
class UiEffectsTest : public testing_support::EngineTest {
protected:
    // The base set-up has to run first, because the canvas is created in the scene of the test
    // engine.
    void SetUp() override {
        EngineTest::SetUp();
        canvas = &engine::CreateCanvas(scene(), "Canvas");
    }

    // Makes an element of 50 by 50 directly under the canvas.
    engine::RectTransform& Element(const std::string& name) { return engine::CreateElement(*canvas, name, {50, 50}); }

    engine::Canvas* canvas = nullptr;
};

TEST_F(UiEffectsTest, AShakeJumpsAroundItsStartWithAGrowingReach) {
    engine::RectTransform& badge = Element("Badge");
    badge.anchoredPosition = {10.0f, 20.0f};
    // Switched off until everything is set, so the shake starts from the position (10, 20) given
    // above.
    badge.object().SetActive(false);
    auto& shake = badge.object().AddComponent<ObjectShake>();
    shake.frequency = 0.1f;
    // The reach goes from 0 to 8 over the one second of transition, so at 0.3 s it should still be
    // below half.
    shake.amount = {0.0f, 8.0f};
    shake.transitionDuration = 1.0f;
    badge.object().SetActive(true);
    Run(0.3);
    float early = shake.currentAmount;
    float reach = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        glm::vec2 off = badge.anchoredPosition - glm::vec2(10.0f, 20.0f);
        // Each axis is held to the reach by itself. At a reach of 8 the badge may sit at (8, 8),
        // about 11.3 from its start, so the distance would be the wrong thing to check.
        EXPECT_LE(std::abs(off.x), shake.currentAmount + 1e-3f);
        EXPECT_LE(std::abs(off.y), shake.currentAmount + 1e-3f);
        // A badge that never moved would pass both bounds, so the largest sideways step is kept to
        // show that it does.
        reach = std::max(reach, std::abs(off.x));
    }
    EXPECT_LT(early, 4.0f);
    EXPECT_NEAR(shake.currentAmount, 8.0f, 1e-3f);
    EXPECT_GT(reach, 0.5f) << "it does move";
    badge.object().SetActive(false);
    EXPECT_EQ(badge.anchoredPosition, glm::vec2(10.0f, 20.0f)) << "switched off, it rests where it started";
}

TEST_F(UiEffectsTest, AFadeLoopBreathesUntilSwitchedOff) {
    engine::RectTransform& glow = Element("Glow");
    auto& group = glow.object().AddComponent<engine::CanvasGroup>();
    glow.object().SetActive(false);
    auto& fade = glow.object().AddComponent<FadeInOut>();
    fade.fadeDuration = 0.5f;
    glow.object().SetActive(true);
    // One leg lasts 0.5 s. The three checks come shortly after 0.5, 1.0 and 1.5 s, where the alpha
    // has reached 0.5, 1.0 and 0.5 again.
    Run(0.55);
    EXPECT_NEAR(group.alpha, 0.5f, 0.02f);
    Run(0.5);
    EXPECT_NEAR(group.alpha, 1.0f, 0.02f);
    Run(0.5);
    EXPECT_NEAR(group.alpha, 0.5f, 0.02f) << "and again, for ever";
    // Stops in the middle of a leg, where the alpha is changing; a loop still running would show
    // during the next 0.6 s.
    Run(0.2);
    glow.object().SetActive(false);
    float held = group.alpha;
    Run(0.6);
    EXPECT_FLOAT_EQ(group.alpha, held);
}

TEST_F(UiEffectsTest, ASparklePopsInSpinsFadesAndGoes) {
    engine::RectTransform& spark = Element("Spark");
    spark.object().SetActive(false);
    auto& image = spark.object().AddComponent<engine::Image>();
    auto& particle = spark.object().AddComponent<CustomParticle>();
    particle.img = engine::Ref<engine::Image>(&image);
    particle.scaleInTime = 0.2f;
    particle.fadeOutDuration = 0.2f;
    // Equal ends take the chance out of each range: the size is 1.5, the life 0.5 s and the turn
    // 90 degrees a second.
    particle.sizeRange = {1.5f, 1.5f};
    particle.lifetimeRange = {0.5f, 0.5f};
    particle.rotationIntensityRange = {90.0f, 90.0f};
    // The sparkle destroys its own object, after which a plain C++ reference would dangle; this
    // reference turns false instead.
    engine::Ref<engine::Object> alive(&spark.object());
    spark.object().SetActive(true);
    Frames(1);
    // With even growth to 1.5 over 0.2 s, a scale of 0.3 would be reached after 0.04 s, well
    // beyond a single short frame.
    EXPECT_LT(spark.transform().localScale().x, 0.3f) << "it starts from nothing";
    Run(0.3);
    EXPECT_NEAR(spark.transform().localScale().x, 1.5f, 1e-3f);
    // After 0.3 s the turn is about 27 degrees; the tolerance of 4 takes in the extra first frame.
    EXPECT_NEAR(std::abs(spark.transform().localEulerAngles().z), 90.0f * 0.3f, 4.0f) << "turning either way";
    EXPECT_FLOAT_EQ(image.color.a, 1.0f);
    // About 0.6 s have passed: the life of 0.5 s is over and the fade of 0.2 s is under way. The
    // next 0.3 s go past its end.
    Run(0.3);
    EXPECT_LT(image.color.a, 1.0f);
    Run(0.3);
    EXPECT_FALSE(alive) << "faded, it is gone";
}

TEST_F(UiEffectsTest, ScrollArrowsLightOnTheSideWithMoreToSee) {
    engine::RectTransform& left = Element("Left");
    engine::RectTransform& right = Element("Right");
    engine::RectTransform& view = Element("List");
    auto& scroll = view.object().AddComponent<engine::ScrollRect>();
    // The content is 400 wide in a view of 50, which leaves 350 to scroll; position 0.5 means 175
    // hidden on either side.
    engine::RectTransform& content = engine::CreateElement(view, "Content", {400, 50});
    scroll.content = engine::Ref<engine::RectTransform>(&content);
    scroll.viewport = engine::Ref<engine::RectTransform>(&view);
    auto& arrows = view.object().AddComponent<ArrowsController>();
    arrows.scrollRect = engine::Ref<engine::ScrollRect>(&scroll);
    arrows.leftArrow = engine::Ref<engine::Image>(&left.object().AddComponent<engine::Image>());
    arrows.rightArrow = engine::Ref<engine::Image>(&right.object().AddComponent<engine::Image>());
    // The sprites stay empty, since the checks compare only their addresses.
    engine::Sprite on;
    engine::Sprite off;
    arrows.onSprite = &on;
    arrows.offSprite = &off;
    Frames(2);
    struct Case {
        float at;
        bool leftOn;
        bool rightOn;
    };
    for (Case c : {Case{0.0f, false, true}, Case{0.5f, true, true}, Case{1.0f, true, false}}) {
        SCOPED_TRACE(c.at);
        scroll.SetHorizontalNormalizedPosition(c.at);
        Frames(2);
        EXPECT_EQ(arrows.leftArrow->sprite, c.leftOn ? &on : &off);
        EXPECT_EQ(arrows.rightArrow->sprite, c.rightOn ? &on : &off);
    }
}

TEST_F(UiEffectsTest, FixersDoTheirOneThing) {
    // The screen size is shared by the whole program, so it is kept here and put back at the end.
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    engine::Screen::SetSize(720, 1280);
    engine::Object& room = scene().Create("Room");
    engine::Object& owl = room.CreateChild("Owl");
    // The depth of 2 differs from the other axes to show that only x and y shrink to 0.3.
    owl.transform().SetLocalScale({1.0f, 1.0f, 2.0f});
    room.AddComponent<OrientationFix>().owl = engine::Ref<engine::Object>(&owl);
    engine::Object& parent = scene().Create("Swing");
    engine::Object& upright = parent.CreateChild("Upright");
    upright.AddComponent<FixRotation>();
    parent.transform().SetEulerAngles({0.0f, 0.0f, 40.0f});
    engine::Object& hidden = scene().Create("Hidden");
    hidden.AddComponent<DisableOnAwake>();
    engine::Object& fleeting = scene().Create("Fleeting");
    fleeting.AddComponent<DestroyOnDisable>();
    engine::Ref<engine::Object> fleetingRef(&fleeting);
    engine().FlushWakes();
    Run(0.1);
    EXPECT_EQ(owl.transform().localScale(), glm::vec3(0.3f, 0.3f, 2.0f)) << "portrait shrinks the owl";
    glm::quat turn = upright.transform().rotation();
    // A quaternion and its negative are the same rotation, so the sign of w is dropped. No turn
    // gives 1, while the parent's 40 degrees would give cos 20°, about 0.94.
    EXPECT_NEAR(std::abs(turn.w), 1.0f, 1e-4f) << "it stays upright under a turned parent";
    EXPECT_FALSE(hidden.activeSelf());
    fleeting.SetActive(false);
    Frames(1);
    EXPECT_FALSE(fleetingRef);
    engine::Screen::SetSize(width, height);
}

}  // namespace
