// The rooms' scenery as it runs by itself: curtains that remember being opened per room and per side and rest where
// they were left, the sun's breathing within its bounds, clouds that drift across the whole view and come round,
// the neon glow, and the decorations' placing along their strip, giving way to each other and cleared from a zone.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "rooms/scenery/background_objects.hpp"
#include "rooms/scenery/cloud.hpp"
#include "rooms/scenery/curtain.hpp"
#include "rooms/scenery/neon_sign_controller.hpp"
#include "rooms/scenery/sun.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/animation/tween_animator.hpp"
#include "shell/shell_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class SceneryTest : public shell_testing::ShellTest {
protected:
    // Loads an empty scene under the room's name. The name matters because the curtains' saved
    // stats end in it, as in left_curtain_openedCatsRoom; coming back under the same name finds
    // the same record.
    void Enter(const std::string& room) {
        engine().RegisterScene(room, 1, [](engine::Scene&) {});
        engine().LoadScene(room);
        Frames(1);
    }

    // The side and the controller are set before FlushWakes so that they are there when the
    // curtain wakes. The frame after it lets the curtain take up its resting pose before a test
    // looks at it.
    Curtain& SkeletalCurtain(bool left) {
        engine::Object& holder = scene().Create(left ? "CurtainLeft" : "CurtainRight");
        auto& skeleton = holder.AddComponent<engine::SkeletonAnimation>("curtain");
        skeleton.initialSkin = "cats";
        auto& control = holder.AddComponent<AnimationsController>();
        auto& curtain = holder.AddComponent<Curtain>();
        curtain.isLeft = left;
        curtain.animationsController = engine::Ref<AnimationsController>(&control);
        engine().FlushWakes();
        Frames(1);
        return curtain;
    }

    // The entry on track 0, or null when nothing plays there, so callers check it before reading a
    // pose.
    engine::TrackEntry* Resting(Curtain& curtain) {
        return curtain.animationsController->skeletonAnimation->state().GetCurrent(0);
    }

    engine::PointerEventData tap;
};

TEST_F(SceneryTest, EachRoomAndEachSideKeepsItsOwnCurtainAndALoadedOpenOneRestsOpen) {
    Enter("CatsRoom");
    Curtain& left = SkeletalCurtain(true);
    Curtain& right = SkeletalCurtain(false);
    EXPECT_FALSE(left.opened);
    left.OnPointerClick(tap);
    EXPECT_TRUE(left.opened);
    // The fallback of 0 differs from the expected 1, so a missing record fails here. The check
    // after the last tap passes 1 and expects 0 for the same reason.
    EXPECT_EQ(SavedStats::GetStat("left_curtain_openedCatsRoom", 0), 1);
    EXPECT_EQ(SavedStats::GetStat("right_curtain_openedCatsRoom", 0), 0) << "the other side stays shut";
    EXPECT_FALSE(right.opened);

    // This room has no record yet, so the curtain must fall back to closed even though the left
    // one in CatsRoom was just opened.
    Enter("BearsRoom");
    Curtain& other = SkeletalCurtain(true);
    EXPECT_FALSE(other.opened) << "another room's curtain is its own";
    ASSERT_NE(Resting(other), nullptr);
    EXPECT_EQ(Resting(other)->animationName(), Curtain::CLOSE);

    Enter("CatsRoom");
    Curtain& again = SkeletalCurtain(true);
    EXPECT_TRUE(again.opened);
    engine::TrackEntry* pose = Resting(again);
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->animationName(), Curtain::OPEN);
    // A track time at or past the animation's duration means the pose is held at its end; a
    // curtain that replayed its opening would still be near 0.
    EXPECT_GE(pose->trackTime(), pose->animation().duration - 1e-4f) << "at rest in its end pose, not opening again";
    // No frame runs between this tap and the checks, so the new entry's track time must still be
    // close to 0.
    again.OnPointerClick(tap);
    EXPECT_EQ(Resting(again)->animationName(), Curtain::CLOSE);
    EXPECT_LT(Resting(again)->trackTime(), 0.1f) << "a tap plays from the beginning";
    EXPECT_EQ(SavedStats::GetStat("left_curtain_openedCatsRoom", 1), 0);
}

TEST_F(SceneryTest, TheHorsesCurtainPlaysItsOpenOrClosedStep) {
    Enter("HorsesRoom");
    // Written before the curtain exists, because the curtain reads its record as it comes up. The
    // side is left at its default, which the right_ key matches.
    SavedStats::SetStat("right_curtain_openedHorsesRoom", 1);
    engine::Object& shutter = scene().Create("Shutter");
    shutter.AddComponent<engine::SpriteRenderer>();
    auto& steps = shutter.AddComponent<TweenAnimator>();
    // Step 0 is the closed pose at full width and step 1 the open one at a quarter. Each takes 0.2
    // s, so the 0.5 s runs below let a step finish.
    for (float width : {1.0f, 0.25f})
        steps.data.push_back({.changeScale = true, .scale = {width, 1.0f, 1.0f}, .duration = 0.2f});
    auto& curtain = shutter.AddComponent<HorsesCurtain>();
    engine().FlushWakes();
    Run(0.5);
    EXPECT_TRUE(curtain.opened);
    EXPECT_NEAR(shutter.transform().localScale().x, 0.25f, 1e-3f) << "it starts open, as it was left";
    curtain.OnPointerClick(tap);
    Run(0.5);
    EXPECT_FALSE(curtain.opened);
    EXPECT_NEAR(shutter.transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(SavedStats::GetStat("right_curtain_openedHorsesRoom", 1), 0);
}

TEST_F(SceneryTest, TheSunBreathesBetweenHalfAndTwiceItsSizeAndBrightensAsItGrows) {
    engine::Object& holder = scene().Create("Sun");
    // A starting size of 2 puts the bounds checked below at 1 (half) and 4 (twice).
    holder.transform().SetLocalScale(2.0f);
    auto& sprite = holder.AddComponent<engine::SpriteRenderer>();
    sprite.color.a = 0.8f;
    auto& sun = holder.AddComponent<Sun>();
    sun.scaleFrequencyRange = {0.2f, 0.4f};
    engine().FlushWakes();
    // Both extremes start at the resting size, so they pass 1.8 and 2.2 only if the sun really
    // shrinks and grows.
    float smallest = 2.0f, largest = 2.0f;
    bool brighterWhenLarger = true;
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        float scale = holder.transform().localScale().x;
        smallest = std::min(smallest, scale);
        largest = std::max(largest, scale);
        // Checked first because a NaN alpha compares false with everything and would slip through
        // the brightness test below.
        ASSERT_TRUE(std::isfinite(sprite.color.a));
        // Only sizes clearly above the resting 2 are judged, and the alpha is compared with its
        // starting 0.8.
        if (scale > 2.2f && sprite.color.a < 0.8f) brighterWhenLarger = false;
    }
    EXPECT_GE(smallest, 1.0f - 1e-4f);
    EXPECT_LE(largest, 4.0f + 1e-4f);
    EXPECT_LT(smallest, 1.8f) << "it shrinks below its size";
    EXPECT_GT(largest, 2.2f) << "and grows above it";
    EXPECT_TRUE(brighterWhenLarger);
}

TEST_F(SceneryTest, ACloudDriftsRightOverTheWholeViewAndComesRoundFromTheLeft) {
    // The camera is tagged and placed before the cloud wakes, since the cloud's course depends on
    // the view. Its x of 0 is why the two ends must mirror each other.
    engine::Object& eye = scene().Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
    eye.AddComponent<engine::Camera>();
    engine::Object& holder = scene().Create("Cloud");
    holder.transform().SetPosition({0.0f, 2.0f, 10.0f});
    auto& cloud = holder.AddComponent<Cloud>();
    cloud.speed = 4.0f;
    engine().FlushWakes();
    Frames(1);
    // At 20 units from the camera the view is wider than the gap between the ends, less the offsets.
    EXPECT_LT(cloud.startX, -cloud.placementOffset - 1.0f);
    EXPECT_GT(cloud.endX, cloud.placementOffset + 1.0f);
    EXPECT_NEAR(cloud.startX, -cloud.endX, 1e-3f);
    float x = holder.transform().position().x;
    EXPECT_GE(x, cloud.startX);
    EXPECT_LE(x, cloud.endX + cloud.placementOffset) << "it starts somewhere along its course";
    // Put at a known place, as the starting x is not fixed: 1 unit in, plus 4 units a second for 1
    // s, gives startX + 5.
    holder.transform().SetPosition({cloud.startX + 1.0f, 2.0f, 10.0f});
    Run(1.0);
    EXPECT_NEAR(holder.transform().position().x, cloud.startX + 5.0f, 0.1f) << "four units a second";
    // The run covers 4 * 0.1 = 0.4 units. The first 0.05 reaches the end, which leaves about 0.35
    // from the left, inside the 0.5 allowed.
    holder.transform().SetPosition({cloud.endX - 0.05f, 2.0f, 10.0f});
    Run(0.1);
    EXPECT_LT(holder.transform().position().x, cloud.startX + 0.5f) << "past the end it comes round from the left";
    EXPECT_NEAR(holder.transform().position().y, 2.0f, 1e-4f) << "it keeps its height and depth";
}

TEST_F(SceneryTest, TheNeonGlowFadesInAndOut) {
    engine::Object& sign = scene().Create("Neon");
    auto& glow = sign.CreateChild("Glow").AddComponent<engine::SpriteRenderer>();
    auto& neon = sign.AddComponent<NeonSignController>();
    neon.glowOnStart = false;
    neon.glowOnSr = engine::Ref<engine::SpriteRenderer>(&glow);
    engine().FlushWakes();
    Frames(1);
    EXPECT_EQ(glow.color.a, 0.0f);
    neon.ChangeGlowState();
    Run(0.1);
    // Reverses the glow while the first fade may still be running. Were both fades left alive, the
    // earlier one could pull the alpha back up from 0.
    neon.ChangeGlowState();
    EXPECT_FALSE(neon.glowOn);
    Run(0.4);
    EXPECT_NEAR(glow.color.a, 0.0f, 1e-4f) << "the second change cancels the first fade";
    neon.ChangeGlowState();
    Run(0.4);
    EXPECT_NEAR(glow.color.a, 1.0f, 1e-4f);
}

// Adds a strip to be filled from templates, and counts the copies by name among the strip's
// children.
class DecorationsTest : public SceneryTest {
protected:
    // The template stays inactive so that it takes no part in the scene itself. Its name doubles
    // as its tag, which is what the destroyer goes by.
    BackgroundObject& Template(const std::string& name, float priority = 0) {
        engine::Object& holder = scene().Create(name);
        holder.SetActive(false);
        holder.SetTag(name);
        auto& decoration = holder.AddComponent<BackgroundObject>();
        decoration.priority = priority;
        return decoration;
    }
    // Looks at direct children of the strip only, so Generate must have run first. The pointers
    // are good only until a copy is destroyed; ask again after running frames.
    std::vector<engine::Object*> Copies(const std::string& name) {
        std::vector<engine::Object*> found;
        for (engine::Transform* child : strip->transform().children())
            if (child->object().name() == name) found.push_back(&child->object());
        return found;
    }
    // The parent and the templates are filled in before the generator wakes. The templates' order
    // is the order in which they are placed.
    void Generate(std::vector<BackgroundObject*> templates) {
        strip = &scene().Create("Strip");
        auto& generator = scene().Create("Generator").AddComponent<BackgroundObjectsGenerator>();
        generator.parent = engine::Ref<engine::Object>(strip);
        for (BackgroundObject* entry : templates)
            generator.backgroundObjects.emplace_back(entry);
        engine().FlushWakes();
        Frames(1);
    }
    engine::Object* strip = nullptr;
};

TEST_F(DecorationsTest, ATemplateStopsAtItsLimitAndTheNextStartsAgainFromItsOwnLeftEnd) {
    BackgroundObject& trees = Template("Tree");
    // A strip this wide leaves the limit of 3, not the right end, to stop the trees.
    trees.minMaxPosX = {0.0f, 1000.0f};
    trees.limit = 3;
    BackgroundObject& flowers = Template("Flower");
    flowers.minMaxPosX = {50.0f, 56.0f};
    // Bottom and top are equal, so there is no height to blend the scale over and the first scale,
    // 0.7, must be used. The y of 2 also gives the z of 2 / 20 = 0.1.
    flowers.minMaxPosY = {2.0f, 2.0f};
    flowers.maxMinScale = {0.7f, 0.3f};
    flowers.distanceBetweenObjects = {2.0f, 2.0f};
    Generate({&trees, &flowers});
    EXPECT_EQ(Copies("Tree").size(), 3u);
    std::vector<engine::Object*> placed = Copies("Flower");
    ASSERT_EQ(placed.size(), 4u) << "x 50, 52, 54 and 56: the strip's end is the last place";
    EXPECT_NEAR(placed.front()->transform().localPosition().x, 50.0f, 1e-4f);
    for (engine::Object* flower : placed) {
        EXPECT_TRUE(flower->activeSelf());
        EXPECT_NEAR(flower->transform().localScale().y, 0.7f, 1e-4f) << "a band of no height takes the bottom's scale";
        EXPECT_NEAR(flower->transform().localPosition().z, 0.1f, 1e-4f) << "z is a twentieth of y";
    }
    // These two are shared by all templates rather than held per object, so leftovers would carry
    // over into the next walk.
    EXPECT_TRUE(BackgroundObject::canSpawn) << "the walk is reset for whoever comes next";
    EXPECT_EQ(BackgroundObject::objectsSpawned, 0);
}

TEST_F(DecorationsTest, OverlapsGiveWayToTheHigherPriorityAndTheDestroyerClearsOnlyItsTags) {
    BackgroundObject& rock = Template("Rock", 2);
    BackgroundObject& bush = Template("Bush", 1);
    for (BackgroundObject* entry : {&rock, &bush}) {
        // A range of one point puts both copies at x 0, so they must overlap. With a step of 0 the
        // walk never gets past its end, and the limit of 1 is what stops it.
        entry->minMaxPosX = {0.0f, 0.0f};
        entry->distanceBetweenObjects = {0.0f, 0.0f};
        entry->limit = 1;
        // Triggers on kinematic bodies report an overlap without pushing each other apart or
        // falling, so a vanished copy was removed, not moved.
        entry->object().AddComponent<engine::BoxCollider2D>().isTrigger = true;
        entry->object().AddComponent<engine::Rigidbody2D>().SetKinematic(true);
    }
    engine::Object& zone = scene().Create("Path");
    // Far from x 0, so the zone has no part in the first contest between rock and bush.
    zone.transform().SetPosition({20.0f, 0.0f, 0.0f});
    zone.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    zone.AddComponent<TaggedObjectsDestroyer>().tags = {"Rock"};
    Generate({&rock, &bush});
    Run(0.2);
    EXPECT_EQ(Copies("Bush").size(), 0u) << "the bush gave way to the rock";
    ASSERT_EQ(Copies("Rock").size(), 1u);
    // The zone is expected to destroy this object, so the reference must not be used after the
    // next run; the checks count copies afresh.
    engine::Object& stray = *Copies("Rock").front();
    engine::Object& fern = engine::Instantiate(bush.object(), &strip->transform());
    // Copied from an inactive template, the fern has to be switched on before it can meet the
    // zone.
    fern.SetActive(true);
    fern.transform().SetPosition({20.0f, 0.0f, 0.0f});
    stray.transform().SetPosition({20.5f, 0.0f, 0.0f});
    Run(0.2);
    EXPECT_EQ(Copies("Rock").size(), 0u) << "a tagged one is cleared from the zone";
    EXPECT_EQ(Copies("Bush").size(), 1u) << "an untagged one stays";
}

}  // namespace
