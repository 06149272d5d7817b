// The cats room's toys, baked, offer what their controllers ask for by name, and each toy's half of a play lasts
// as long as the cat's half, so the two finish together and the cat meets the toy where the toy expects it.
#include "support/baked_rig.hpp"

#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_data.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Seconds that no one sees apart.
constexpr float kSameLength = 1e-3f;
// The mini ball reaches the mouth this long into the grab, and callers wait this long for a drop.
constexpr float kBallArrives = 0.58f;
constexpr float kLongestDrop = 0.668f;
// A kitten's age blend as the room shows it.
constexpr float kChildAge = 0.5f;
// Rig units between the paw and the middle of what it swats that still read as a touch, and seconds between the
// touch and the toy's sound that still read as one moment.
constexpr float kTouching = 0.15f;
constexpr float kSameMoment = 0.1f;
constexpr int kReachSamples = 120;
// The stars' pictures hang from their bones: their middles are this far below.
constexpr float kChimesStarDrop = 0.12f;
constexpr float kPinataStarDrop = 0.25f;

using testing_support::BakedRig;

struct Toy {
    std::string rig;
    std::vector<std::string> animations;
    std::vector<std::string> bones;
};

const std::vector<Toy> kToys = {
    {"fan", {"00idle", "01click", "00fan1", "00fan2"}, {}},
    {"chimes",
     {"00idle", "01click", "01chimes1", "01chimes2", "01chimes3", "02chimes1placeholder", "02chimes2placeholder",
      "02chimes3placeholder"},
     {"placeholder"}},
    {"pinata", {"idle", "click", "01particles", "pinata1", "pinata2", "childPinata1", "childPinata2"}, {"placeholder"}},
    {"hidingbush",
     {"idle", "click", "jumpIn", "jumpOut", "hidingBush1", "hidingBush2", "hidingBush3", "scratch"},
     {"placeholder", "jumpTarget", "jumpOut", "scratch", "scratchFinish"}},
    {"mousehouse",
     {"open", "idleOpen", "close", "idleClosed", "clickBellClosed", "clickRoofOpened", "clickSignClosed"},
     {"inside"}},
    {"mouse", {"idle", "ride", "cought"}, {}},
};

TEST(CatToyRigs, EachToyHasTheAnimationsAndBonesItsControllerNames) {
    for (const Toy& toy : kToys) {
        SCOPED_TRACE(toy.rig);
        auto rig = BakedRig(toy.rig);
        for (const std::string& name : toy.animations) {
            const engine::Animation* animation = rig->FindAnimation(name);
            ASSERT_NE(animation, nullptr) << name;
            EXPECT_GT(animation->duration, 0) << name;
        }
        for (const std::string& bone : toy.bones)
            EXPECT_NE(rig->FindBone(bone), nullptr) << bone;
    }
}

TEST(CatToyRigs, TheChimesPlaceholderMovesOnlyThePlaceholder) {
    // The chimes play these on their own track without blending, carrying the cat; anything else they keyed would
    // snap the chimes.
    auto chimes = BakedRig("chimes");
    int placeholder = chimes->FindBone("placeholder")->index;
    for (int i = 1; i <= 3; ++i) {
        const engine::Animation* animation = chimes->FindAnimation("02chimes" + std::to_string(i) + "placeholder");
        ASSERT_NE(animation, nullptr);
        ASSERT_FALSE(animation->timelines.empty());
        for (const engine::Timeline& timeline : animation->timelines) {
            EXPECT_EQ(timeline.kind, engine::TimelineKind::Translate) << i;
            EXPECT_EQ(timeline.target, placeholder) << i;
        }
    }
}

TEST(CatToyRigs, TheBushHasItsTwoLayersAndTheMouseHouseItsFourTapAreas) {
    auto bush = BakedRig("hidingbush");
    auto back = bush->FindSkin("back");
    auto middle = bush->FindSkin("middle");
    ASSERT_TRUE(back && middle);
    int front = bush->FindSlot("front")->index;
    EXPECT_NE(middle->GetAttachment(front, "front"), nullptr);
    EXPECT_EQ(back->GetAttachment(front, "front"), nullptr) << "the back layer would draw the front over the cat";

    auto house = BakedRig("mousehouse");
    auto skin = house->defaultSkin();
    ASSERT_NE(skin, nullptr);
    for (const char* area : {"bell", "doors", "roof", "sign"}) {
        const engine::SlotData* slot = house->FindSlot(std::string(area) + "Area");
        ASSERT_NE(slot, nullptr) << area;
        const engine::Attachment* box = skin->GetAttachment(slot->index, area);
        ASSERT_NE(box, nullptr) << area;
        EXPECT_EQ(box->kind, engine::AttachmentKind::Box) << area;
        EXPECT_GE(box->points.size(), 3u) << area;
    }
}

TEST(CatToyRigs, TheToysHalfOfEveryPlayLastsAsLongAsTheCats) {
    auto cat = BakedRig("cat");
    struct Pair {
        const char* toy;
        std::string toyAnimation;
        std::string catAnimation;
    };
    std::vector<Pair> pairs = {{"hidingbush", "jumpIn", "adult00toyHidingBushJumpIn"},
                               {"hidingbush", "jumpOut", "adult00toyHidingBushJumpOut"},
                               {"hidingbush", "scratch", "adult00toyHidingBushScratch"}};
    for (int i = 1; i <= 2; ++i) {
        std::string n = std::to_string(i);
        pairs.push_back({"fan", "00fan" + n, "adult00toyFan" + n});
        pairs.push_back({"pinata", "pinata" + n, "adult00toyPinata" + n});
        pairs.push_back({"pinata", "childPinata" + n, "child00toyPinata" + n});
    }
    for (int i = 1; i <= 3; ++i) {
        std::string n = std::to_string(i);
        pairs.push_back({"chimes", "01chimes" + n, "adult00toyChimes" + n});
        pairs.push_back({"chimes", "02chimes" + n + "placeholder", "adult00toyChimes" + n});
        pairs.push_back({"hidingbush", "hidingBush" + n, "adult00toyHidingBush" + n});
    }
    for (const Pair& pair : pairs) {
        auto rig = BakedRig(pair.toy);
        const engine::Animation* toy = rig->FindAnimation(pair.toyAnimation);
        const engine::Animation* pet = cat->FindAnimation(pair.catAnimation);
        ASSERT_TRUE(toy && pet) << pair.toyAnimation << " " << pair.catAnimation;
        EXPECT_NEAR(toy->duration, pet->duration, kSameLength) << pair.toyAnimation << " " << pair.catAnimation;
    }
}

TEST(CatToyRigs, TheMiniBallIsCaughtAfterItArrivesAndDroppedInTime) {
    for (const char* species : {"cat", "bear"}) {
        SCOPED_TRACE(species);
        auto rig = BakedRig(species);
        const engine::Animation* grab = rig->FindAnimation("adult00toy1");
        const engine::Animation* drop = rig->FindAnimation("adult00toy3");
        ASSERT_TRUE(grab && drop && rig->FindAnimation("adult05toy"));
        EXPECT_GT(grab->duration, kBallArrives);
        EXPECT_LE(drop->duration, kLongestDrop);
        bool squeaks = false;
        for (const engine::Event& event : grab->events)
            squeaks = squeaks || event.name == "squeak";
        EXPECT_TRUE(squeaks);
    }
}

// Where a cat that follows a toy's "placeholder" has its near front paw, in the toy's space, while both play.
struct Play {
    const char* toy;
    std::string toyAnimation;
    // The toy's animation that carries the cat (its own, or a second one on another track).
    std::string carrier;
    std::string catAnimation;
    float age;
    // The toy's bone the paw aims at, and how far below it the picture's middle hangs.
    const char* target;
    float drop;
    const char* hitSound;
};

struct Sample {
    float time;
    float distance;
};

// The distance from the paw to the middle of the target over one pass, sampled evenly.
std::vector<Sample> PawToTarget(const Play& play) {
    auto toyRig = BakedRig(play.toy);
    auto catRig = BakedRig("cat");
    engine::Skeleton toy(toyRig);
    toy.SetSkin("default");
    engine::Skeleton cat(catRig);
    cat.SetSkin(play.age < 1 ? "tigerCatChild" : "tigerCatAdult");
    const engine::Animation* toyAnimation = toyRig->FindAnimation(play.toyAnimation);
    const engine::Animation* carrier = toyRig->FindAnimation(play.carrier);
    const engine::Animation* catAnimation = catRig->FindAnimation(play.catAnimation);
    const engine::Animation* grow = catRig->FindAnimation("06age");
    std::vector<Sample> samples;
    for (int i = 0; i <= kReachSamples; ++i) {
        float time = toyAnimation->duration * float(i) / kReachSamples;
        toy.SetToSetupPose();
        toy.ForgetTouches();
        engine::ApplyAnimation(*carrier, toy, {.time = time});
        engine::ApplyAnimation(*toyAnimation, toy, {.time = time});
        toy.UpdateWorldTransform();
        cat.SetToSetupPose();
        cat.ForgetTouches();
        engine::ApplyAnimation(*catAnimation, cat, {.time = time});
        engine::ApplyAnimation(*grow, cat, {.time = 0, .weight = play.age});
        cat.UpdateWorldTransform();
        // The cat faces left, towards the toy: its skeleton is mirrored about its feet.
        glm::vec2 paw = cat.FindBone("pawFN")->worldPosition();
        glm::vec2 at = toy.FindBone("placeholder")->worldPosition() + glm::vec2(-paw.x, paw.y);
        glm::vec2 target = toy.FindBone(play.target)->worldPosition() - glm::vec2(0, play.drop);
        samples.push_back({time, glm::length(at - target)});
    }
    return samples;
}

TEST(CatToyRigs, EverySoundOfASwatComesAsTheCatsPawMeetsTheToy) {
    std::vector<Play> plays;
    for (int i = 1; i <= 3; ++i) {
        std::string n = std::to_string(i);
        plays.push_back({"chimes", "01chimes" + n, "02chimes" + n + "placeholder", "adult00toyChimes" + n, 1.0f, "star",
                         kChimesStarDrop, "JQV-object-toy-chimes-tinkle"});
    }
    for (int i = 1; i <= 2; ++i) {
        std::string n = std::to_string(i);
        plays.push_back({"pinata", "pinata" + n, "pinata" + n, "adult00toyPinata" + n, 1.0f, "star", kPinataStarDrop,
                         "JQV-object-toy-pinata-hit"});
        plays.push_back({"pinata", "childPinata" + n, "childPinata" + n, "child00toyPinata" + n, kChildAge, "star",
                         kPinataStarDrop, "JQV-object-toy-pinata-hit"});
    }
    for (const Play& play : plays) {
        SCOPED_TRACE(play.toyAnimation + " with " + play.catAnimation);
        std::vector<Sample> samples = PawToTarget(play);
        auto rig = BakedRig(play.toy);
        int hits = 0;
        for (const engine::Event& event : rig->FindAnimation(play.toyAnimation)->events) {
            if (event.name != play.hitSound) continue;
            ++hits;
            float nearest = 1e9f;
            for (const Sample& sample : samples)
                if (std::abs(sample.time - event.time) <= kSameMoment) nearest = std::min(nearest, sample.distance);
            EXPECT_LT(nearest, kTouching)
                << "the " << play.target << " sounds at " << event.time << " s with the paw away from it";
        }
        EXPECT_GT(hits, 0) << "a swat without a sound";
    }
}

}  // namespace
