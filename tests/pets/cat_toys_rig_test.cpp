// The cats room's toys, baked, offer what their controllers ask for by name, and each toy's half of a play lasts
// as long as the cat's half, so the two finish together and the cat meets the toy where the toy expects it.
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/skeleton_data.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Seconds that no one sees apart.
constexpr float kSameLength = 1e-3f;
// The mini ball reaches the mouth this long into the grab, and callers wait this long for a drop.
constexpr float kBallArrives = 0.58f;
constexpr float kLongestDrop = 0.668f;

std::shared_ptr<engine::SkeletonData> Baked(const std::string& rig) {
    fs::path rigs = fs::read_symlink("/proc/self/exe").parent_path() / "assets" / "rigs";
    return engine::rig::LoadBaked(rigs / (rig + ".rig"));
}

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
        auto rig = Baked(toy.rig);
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
    auto chimes = Baked("chimes");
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
    auto bush = Baked("hidingbush");
    auto back = bush->FindSkin("back");
    auto middle = bush->FindSkin("middle");
    ASSERT_TRUE(back && middle);
    int front = bush->FindSlot("front")->index;
    EXPECT_NE(middle->GetAttachment(front, "front"), nullptr);
    EXPECT_EQ(back->GetAttachment(front, "front"), nullptr) << "the back layer would draw the front over the cat";

    auto house = Baked("mousehouse");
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
    auto cat = Baked("cat");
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
        const engine::Animation* toy = Baked(pair.toy)->FindAnimation(pair.toyAnimation);
        const engine::Animation* pet = cat->FindAnimation(pair.catAnimation);
        ASSERT_TRUE(toy && pet) << pair.toyAnimation << " " << pair.catAnimation;
        EXPECT_NEAR(toy->duration, pet->duration, kSameLength) << pair.toyAnimation << " " << pair.catAnimation;
    }
}

TEST(CatToyRigs, TheMiniBallIsCaughtAfterItArrivesAndDroppedInTime) {
    for (const char* species : {"cat", "bear"}) {
        SCOPED_TRACE(species);
        auto rig = Baked(species);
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

}  // namespace
