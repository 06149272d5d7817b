// The care furniture meets the pets: every baked rig holds the animations, bones and skins the rooms ask for by
// name, each step lasts as long as the pet's motion it plays beside, the bowls are full again when they go back to
// idling, the tub picks the pet up from the floor and puts it back there, the bed gives only when the pet lands, and
// every sound the furniture and the pets' care raise is baked.
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "support/baked_rig.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Rig units no one sees jump.
constexpr float kSamePlace = 1e-3f;
// A curled-up cat is about this wide, so places on one cushion stand at least this far apart.
constexpr float kSleeperWidth = 0.9f;

fs::path Baked() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::shared_ptr<engine::SkeletonData> Rig(const std::string& name) {
    return testing_support::BakedRig(name);
}

// The skeleton wearing `skin`, `time` seconds into `animation` (the setup pose for none).
struct Posed {
    Posed(const std::shared_ptr<engine::SkeletonData>& rig, const std::string& skin, const char* animation = nullptr,
          float time = 0)
        : skeleton(rig) {
        skeleton.SetSkin(skin);
        skeleton.SetToSetupPose();
        if (animation) engine::ApplyAnimation(*rig->FindAnimation(animation), skeleton, {.time = time});
        skeleton.UpdateWorldTransform();
    }
    glm::vec2 At(const char* bone) { return skeleton.FindBone(bone)->worldPosition(); }
    std::string Shows(const char* slot) { return skeleton.FindSlot(slot)->attachmentName(); }
    bool Draws(const char* slot) { return skeleton.FindSlot(slot)->attachment() != nullptr; }

    engine::Skeleton skeleton;
};

TEST(CareFurniture, EachRigHoldsTheNamesTheRoomsAskFor) {
    const struct {
        const char* rig;
        std::vector<std::string> skins, animations, bones;
    } rigs[] = {
        {"bowl",
         {"foodBowl", "waterBowl"},
         {"idle", "foodBowlFirst", "foodBowlSecond", "foodBowlThird", "waterBowlFirst", "waterBowlSecond",
          "waterBowlThird"},
         {}},
        {"toilet", {"default"}, {"idle", "wc1"}, {"placeholder"}},
        {"bath",
         {"front", "whole"},
         {"bath1", "bath2", "bath3", "bath5", "bath6", "bath7", "bathIdle"},
         {"placeholder", "sponge"}},
        {"bed", {"default"}, {"01click", "01jumpIn"}, {"slot0", "slot1", "slot2", "slot3", "slot4", "slot5"}},
        {"shelf", {"default"}, {}, {"place0", "place1", "place2", "place3", "place4", "place5"}},
    };
    for (const auto& expected : rigs) {
        SCOPED_TRACE(expected.rig);
        auto rig = Rig(expected.rig);
        for (const std::string& skin : expected.skins)
            EXPECT_NE(rig->FindSkin(skin), nullptr) << skin;
        for (const std::string& animation : expected.animations)
            EXPECT_NE(rig->FindAnimation(animation), nullptr) << animation;
        for (const std::string& bone : expected.bones)
            EXPECT_NE(rig->FindBone(bone), nullptr) << bone;
    }
    // The room stands the tub's back behind the pet; the skin it wears in front must leave the back out.
    Posed front(Rig("bath"), "front");
    EXPECT_FALSE(front.Draws("back"));
    Posed whole(Rig("bath"), "whole");
    EXPECT_TRUE(whole.Draws("back"));
}

TEST(CareFurniture, EachStepLastsAsLongAsThePetsMotionBesideIt) {
    const struct {
        const char* rig;
        const char* step;
        const char* pet;
    } pairs[] = {
        {"bowl", "foodBowlFirst", "adult00careActivityEatFirst"},
        {"bowl", "foodBowlSecond", "adult00careActivityEatSecond"},
        {"bowl", "foodBowlThird", "adult00careActivityEatThird"},
        {"bowl", "waterBowlFirst", "adult00careActivityDrinkFirst"},
        {"bowl", "waterBowlSecond", "adult00careActivityDrinkSecond"},
        {"bowl", "waterBowlThird", "adult00careActivityDrinkThird"},
        {"toilet", "wc1", "adult00careActivityWc1"},
        {"bath", "bath1", "adult00careActivityShower1"},
        {"bath", "bath3", "adult00careActivityShower3"},
        {"bath", "bath5", "adult00careActivityShower5"},
        {"bath", "bath6", "adult00careActivityShower6"},
        {"bath", "bath7", "adult00careActivityShower7"},
    };
    auto cat = Rig("cat");
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.step);
        auto rig = Rig(pair.rig);
        const engine::Animation* step = rig->FindAnimation(pair.step);
        const engine::Animation* pet = cat->FindAnimation(pair.pet);
        ASSERT_TRUE(step && pet);
        EXPECT_NEAR(step->duration, pet->duration, kSamePlace) << pair.pet;
    }
}

TEST(CareFurniture, BowlsAreFullAgainWhenTheyGoBackToIdling) {
    auto bowl = Rig("bowl");
    for (const auto& [skin, third] : {std::pair{"foodBowl", "foodBowlThird"}, {"waterBowl", "waterBowlThird"}}) {
        SCOPED_TRACE(skin);
        float end = bowl->FindAnimation(third)->duration;
        Posed idle(bowl, skin, "idle", 0);
        Posed refilled(bowl, skin, third, end);
        EXPECT_EQ(refilled.Shows("content"), idle.Shows("content"));
        EXPECT_NEAR(refilled.At("content").y, idle.At("content").y, kSamePlace);
        EXPECT_NEAR(refilled.skeleton.FindBone("content")->worldScale().x,
                    idle.skeleton.FindBone("content")->worldScale().x, kSamePlace);
    }
    // Kibble goes down a level at a time: the last bite leaves the bowl emptier than the first.
    Posed firstBite(bowl, "foodBowl", "foodBowlSecond", 0.3f);
    Posed lastBite(bowl, "foodBowl", "foodBowlThird", 0.3f);
    EXPECT_EQ(firstBite.Shows("content"), "level2");
    EXPECT_EQ(lastBite.Shows("content"), "level0");
    // Water sinks while the pet laps.
    Posed lapping(bowl, "waterBowl", "waterBowlSecond", 1.1f);
    EXPECT_LT(lapping.At("content").y, Posed(bowl, "waterBowl", "idle", 0).At("content").y);
}

TEST(CareFurniture, TheTubTakesThePetFromTheFloorAndPutsItBack) {
    auto bath = Rig("bath");
    Posed in(bath, "front", "bath1", 0);
    Posed out(bath, "front", "bath7", bath->FindAnimation("bath7")->duration);
    Posed sitting(bath, "front", "bath2", 0);
    EXPECT_NEAR(in.At("placeholder").y, 0.0f, kSamePlace) << "the pet jumps in from the floor";
    EXPECT_NEAR(out.At("placeholder").y, 0.0f, kSamePlace) << "the pet jumps out onto the floor";
    EXPECT_NEAR(in.At("placeholder").x, out.At("placeholder").x, kSamePlace) << "it leaves where it came from";
    EXPECT_GT(sitting.At("placeholder").y, 0.0f) << "it sits in the water, not under the tub";
    // The sponge scrubs on its own, and is home again before the pet lets go of it 2.5 s into the scrub.
    Posed home(bath, "front");
    Posed scrubbing(bath, "front", "bath3", 1.0f);
    Posed done(bath, "front", "bath3", 2.5f);
    EXPECT_GT(glm::distance(scrubbing.At("sponge"), home.At("sponge")), 0.3f);
    EXPECT_LT(glm::distance(done.At("sponge"), home.At("sponge")), kSamePlace);
}

TEST(CareFurniture, TheBedGivesOnlyWhenThePetLandsAndHasRoomForSix) {
    auto bed = Rig("bed");
    auto cat = Rig("cat");
    float landing =
        cat->FindAnimation("adult00sleepJumpStart")->duration + cat->FindAnimation("adult00sleepJump")->duration;
    Posed before(bed, "default", "01jumpIn", landing - 0.1f);
    Posed landed(bed, "default", "01jumpIn", landing + 0.05f);
    Posed rest(bed, "default");
    EXPECT_NEAR(before.At("slot1").y, rest.At("slot1").y, kSamePlace) << "the cushion gives before anyone lands";
    EXPECT_LT(landed.At("slot1").y, rest.At("slot1").y) << "the cushion does not give under the landing pet";
    const char* slots[] = {"slot0", "slot1", "slot2", "slot3", "slot4", "slot5"};
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b) {
            glm::vec2 one = rest.At(slots[a]);
            glm::vec2 other = rest.At(slots[b]);
            bool sameCushion = std::abs(one.y - other.y) < kSamePlace;
            if (sameCushion) {
                EXPECT_GE(std::abs(one.x - other.x), kSleeperWidth) << slots[a] << " " << slots[b];
            }
        }
}

TEST(CareFurniture, EverySoundTheyRaiseIsBaked) {
    auto has = [](const std::string& name) {
        fs::path sounds = Baked() / "sounds";
        return fs::exists(sounds / (name + ".ogg")) || fs::exists(sounds / (name + "-01.ogg"));
    };
    auto check = [&](const engine::Animation& animation) {
        for (const engine::Event& event : animation.events) {
            if (event.name.starts_with("JQV-")) {
                EXPECT_TRUE(has(event.name)) << animation.name << ": " << event.name;
            }
        }
    };
    for (const char* name : {"bowl", "toilet", "bath", "bed", "shelf"}) {
        auto rig = Rig(name);
        for (const engine::Animation& animation : rig->animations)
            check(animation);
    }
    auto cat = Rig("cat");
    for (const engine::Animation& animation : cat->animations)
        if (animation.name.find("careActivity") != std::string::npos) check(animation);
}

}  // namespace
