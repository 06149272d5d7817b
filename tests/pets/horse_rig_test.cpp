// The baked horse rig holds every animation, skin and slot that the horses' code asks for by name, and the cradle
// holds an egg for every horse breed.
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "support/baked_rig.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing_support::BakedRig;
using testing_support::Numbered;

// Each name is used in three forms: as it stands for the cradle's skin, with "Child" or "Adult"
// added for the horse's skins, and with a capital first letter at the end of the special idle's
// name. A breed added here is therefore held to all of them, and to having no wings, by the tests
// below.
const std::vector<std::string> kBreeds = {"zebraHorse",  "gazelleHorse", "giraffeHorse",
                                          "donkeyHorse", "alpacaHorse",  "specialHorse"};

// Gathers the names in three ways: written out, numbered runs, and names put together from a stage
// or a breed. The order carries no meaning, and a name listed twice would just be looked up twice.
std::vector<std::string> HorseAnimations() {
    std::vector<std::string> names = {"adult00run",
                                      "adult00run2",
                                      "adult00sleepPrepare",
                                      "adult00sleepJump",
                                      "adult00sleepJumpStart",
                                      "adult00sleepJumpEnd",
                                      "adult00sleepWakeUp1",
                                      "adult00sleepWakeUp2",
                                      "adult00careActivityShowerIdle",
                                      "adult00careActivityWc1",
                                      "adult00userInteraction",
                                      "adult00closeUpDown",
                                      "adult00closeUpIdle1",
                                      "adult00closeUpIdle2",
                                      "adult00closeUpIdleInteraction",
                                      "adult00closeUpStand",
                                      "adult00dressupJump1",
                                      "adult00dressupJump2",
                                      "03dirty",
                                      "06age",
                                      "07ageDiaperPacifier",
                                      "01emotionConfident",
                                      "01emotionGoofy",
                                      "01emotionLaugh",
                                      "01emotionMischievous",
                                      "01emotionOops",
                                      "01emotionSurprised",
                                      "01emotionThinking",
                                      "adult01unhappyEmotion",
                                      "adult01emotionAngry",
                                      "adult01emotionBored",
                                      "adult01emotionSad",
                                      "adult01sleepyEyes",
                                      "adult01sleepyYawning",
                                      "adult00refuseAction",
                                      "adult00sleepyCondition",
                                      "adult00unhappyCondition",
                                      "adult00flyStart",
                                      "adult00fly",
                                      "adult00flyEnd",
                                      "child00flying1",
                                      "08sparkle"};
    auto add = [&](const std::vector<std::string>& more) { names.insert(names.end(), more.begin(), more.end()); };
    add(Numbered("adult00idle", 1, 6));
    add(Numbered("adult00walk", 1, 3));
    add(Numbered("adult00sleep", 1, 4));
    add(Numbered("adult00careActivityShower", 1, 7));
    add(Numbered("adult01talkingHead", 1, 4));
    add(Numbered("04dirt", 0, 3));
    add(Numbered("dressupHappy", 1, 4));
    // The loop variables are strings rather than plain character pointers, because the names are
    // joined with +. Each stage gives seven names, one reaction and two kinds of meal in three
    // orders, such as "child00careActivityEatFirst", so the two stages give fourteen.
    for (const std::string stage : {"adult", "child"}) {
        add({stage + "00closeUpIdleReaction"});
        for (const std::string what : {"Eat", "Drink"})
            for (const std::string order : {"First", "Second", "Third"})
                add({stage + "00careActivity" + what + order});
    }
    // Taken by value, since the first letter is changed and the shared list must keep its own
    // spelling: "zebraHorse" becomes "ZebraHorse" here and gives "adult00idleSpecialZebraHorse".
    for (std::string breed : kBreeds) {
        // The cast to unsigned char is there because toupper is undefined for a negative value
        // other than EOF, which a plain char can hold.
        breed[0] = char(std::toupper(static_cast<unsigned char>(breed[0])));
        add({"adult00idleSpecial" + breed});
    }
    return names;
}

TEST(HorseRig, HasEveryAnimationTheHorsesPlay) {
    auto horse = BakedRig("horse");
    for (const std::string& name : HorseAnimations()) {
        const engine::Animation* animation = horse->FindAnimation(name);
        // Stops the test at the first missing name, because the checks below read through the
        // pointer. Those checks let the loop go on, so one run lists all animations that are
        // present but empty until a name is missing.
        ASSERT_NE(animation, nullptr) << name;
        // Being found is not enough: an animation of no length, or one that moves nothing, would
        // pass the lookup and still show a motionless horse.
        EXPECT_GT(animation->duration, 0) << name;
        EXPECT_TRUE(engine::rig::MovesSomething(*animation, *horse)) << name << " moves nothing";
    }
}

TEST(HorseRig, EveryBreedHasAChildAndAnAdultSkinAndAnEgg) {
    auto horse = BakedRig("horse");
    auto cradle = BakedRig("cradle");
    for (const std::string& breed : kBreeds) {
        // These checks do not stop the test, so a single run names every skin and egg that is
        // absent.
        for (const char* stage : {"Child", "Adult"})
            EXPECT_NE(horse->FindSkin(breed + stage), nullptr) << breed << stage;
        EXPECT_NE(cradle->FindSkin(breed), nullptr) << breed;
    }
}

// The special horse flies on its wings; the others have none, and the flight keys the wings' bone.
TEST(HorseRig, OnlyTheSpecialHorseHasWingsAndItsFlightBeatsThem) {
    auto horse = BakedRig("horse");
    // The slot belongs to the rig and so is there for all breeds; what differs is whether a
    // breed's skin puts a "wing" attachment into it.
    const engine::SlotData* wings = horse->FindSlot("wings");
    ASSERT_NE(wings, nullptr);
    for (const std::string& breed : kBreeds) {
        bool winged = horse->FindSkin(breed + "Adult")->GetAttachment(wings->index, "wing") != nullptr;
        // Compares two truths, so it fails both when the special horse lacks its wing and when
        // another breed has one.
        EXPECT_EQ(winged, breed == "specialHorse") << breed;
    }
    const engine::BoneData* wing_root = horse->FindBone("wingRoot");
    ASSERT_NE(wing_root, nullptr);
    for (const char* flight : {"adult00flyStart", "adult00fly", "adult00flyEnd", "child00flying1"})
        EXPECT_TRUE(
            horse->FindAnimation(flight)->Keys(engine::PropertyId(engine::TimelineKind::Rotate, wing_root->index)))
            << flight;
}

TEST(HorseRig, ClothesAndTheCarriedBallHaveTheirSlotsAndStandIns) {
    auto horse = BakedRig("horse");
    auto clothes = horse->FindSkin("clothes");
    ASSERT_NE(clothes, nullptr);
    for (const char* slot : {"hat", "glasses", "collar", "outfit", "ball"}) {
        const engine::SlotData* data = horse->FindSlot(slot);
        ASSERT_NE(data, nullptr) << slot;
        // In the clothes skin the attachment bears the same name as its slot, "hat" in "hat", so
        // one word serves both lookups.
        EXPECT_NE(clothes->GetAttachment(data->index, slot), nullptr) << slot;
    }
    const engine::SlotData* grab = horse->FindSlot("grab");
    ASSERT_NE(grab, nullptr);
    // Here slot and attachment have different names, and the attachment is looked up in a foal's
    // own skin instead of the clothes skin.
    const engine::Attachment* point = horse->FindSkin("zebraHorseChild")->GetAttachment(grab->index, "miniBallGrab");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->kind, engine::AttachmentKind::Point);
}

}  // namespace
