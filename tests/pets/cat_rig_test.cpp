// The baked cat rig holds every animation, skin and slot that the cats' code asks for by name.
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "support/baked_rig.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing_support::Numbered;

// Used twice: with "Child" or "Adult" appended for the skin names, and capitalised for the special
// idles. A breed added here therefore needs two skins and one more animation in the rig.
const std::vector<std::string> kBreeds = {"tigerCat", "lynxCat",         "leopardCat",
                                          "lionCat",  "blackLeopardCat", "specialCat"};

// Gathers the names in three ways: single names written out, numbered runs, and names composed
// from stage, activity or breed. The result is a flat list in which order does not matter, because
// each name is looked up on its own.
std::vector<std::string> CatAnimations() {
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
                                      "adult01emotionLaugh",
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
                                      "child00refuseAction",
                                      "adult00sleepyCondition",
                                      "adult00unhappyCondition",
                                      "adult00teleportOut",
                                      "adult00teleportIn",
                                      "child00teleportOut",
                                      "adult00toyHidingBushJumpInStart",
                                      "adult00toyHidingBushJumpIn",
                                      "adult00toyHidingBushJumpInEnd",
                                      "adult00toyHidingBushJumpOutStart",
                                      "adult00toyHidingBushJumpOut",
                                      "adult00toyHidingBushJumpOutEnd",
                                      "adult00toyHidingBushScratch",
                                      "adult00toyMouseJumpFirst",
                                      "adult00toyMouseJumpSecond",
                                      "adult00toyMouseJumpThird",
                                      "adult00toyMouseJumpFourth",
                                      "adult00toyMouseJumpSecondFailed",
                                      "adult05toy"};
    auto add = [&](const std::vector<std::string>& more) { names.insert(names.end(), more.begin(), more.end()); };
    // Both bounds are given for each run because they do not all begin alike: "04dirt" and
    // "adult00toy" start at 0, the others at 1.
    add(Numbered("adult00idle", 1, 6));
    add(Numbered("adult00walk", 1, 3));
    add(Numbered("adult00sleep", 1, 4));
    add(Numbered("adult00careActivityShower", 1, 7));
    add(Numbered("adult01talkingHead", 1, 4));
    add(Numbered("04dirt", 0, 3));
    add(Numbered("dressupHappy", 1, 4));
    add(Numbered("adult00toyHidingBush", 1, 3));
    add(Numbered("adult00toyFan", 1, 2));
    add(Numbered("adult00toyChimes", 1, 3));
    add(Numbered("adult00toy", 0, 3));
    // Only these names are asked for at both stages. The care activities alone make 2 stages x 2
    // activities x 3 steps = 12 names, such as "child00careActivityDrinkThird".
    for (const std::string stage : {"adult", "child"}) {
        add({stage + "00closeUpIdleReaction"});
        add(Numbered(stage + "00toyPinata", 1, 2));
        for (const std::string what : {"Eat", "Drink"})
            for (const std::string order : {"First", "Second", "Third"})
                add({stage + "00careActivity" + what + order});
    }
    // The breed is taken by value because its first letter is changed below, while kBreeds is
    // constant and keeps the lower-case form the skins need.
    for (std::string breed : kBreeds) {
        // Turns "tigerCat" into "TigerCat", giving "adult00idleSpecialTigerCat". The cast is there
        // because toupper is undefined for negative char values.
        breed[0] = char(std::toupper(static_cast<unsigned char>(breed[0])));
        add({"adult00idleSpecial" + breed});
    }
    return names;
}

TEST(CatRig, HasEveryAnimationTheCatsPlay) {
    auto cat = testing_support::BakedRig("cat");
    for (const std::string& name : CatAnimations()) {
        const engine::Animation* animation = cat->FindAnimation(name);
        // Stops at the first missing name, since the next checks dereference the animation; an
        // empty or zero-length one is only reported, and the loop goes on.
        ASSERT_NE(animation, nullptr) << name;
        EXPECT_GT(animation->duration, 0) << name;
        EXPECT_FALSE(animation->timelines.empty()) << name << " moves nothing";
    }
}

// Six breeds at two stages make twelve skins, such as "lynxCatChild". The pointers are only
// compared with null, so one run can report every missing skin.
TEST(CatRig, EveryBreedHasAChildAndAnAdultSkin) {
    auto cat = testing_support::BakedRig("cat");
    for (const std::string& breed : kBreeds)
        for (const char* stage : {"Child", "Adult"})
            EXPECT_NE(cat->FindSkin(breed + stage), nullptr) << breed << stage;
}

// Attachments are found in two steps: the rig gives the slot's index, and the skin is then asked
// for an attachment by that index and a name. A slot alone is not enough; the skin must fill it.
TEST(CatRig, ClothesAndTheCarriedBallHaveTheirSlotsAndStandIns) {
    auto cat = testing_support::BakedRig("cat");
    auto clothes = cat->FindSkin("clothes");
    ASSERT_NE(clothes, nullptr);
    // In the clothes skin the attachment has the same name as its slot, so one string serves both
    // lookups. Renaming either in the rig breaks the pair.
    for (const char* slot : {"hat", "glasses", "collar", "outfit", "ball"}) {
        const engine::SlotData* data = cat->FindSlot(slot);
        ASSERT_NE(data, nullptr) << slot;
        EXPECT_NE(clothes->GetAttachment(data->index, slot), nullptr) << slot;
    }
    // Unlike the clothes, this attachment has a name different from its slot's and is looked up in
    // a breed's skin, with the tiger cat's child skin as the one sample.
    const engine::SlotData* grab = cat->FindSlot("grab");
    ASSERT_NE(grab, nullptr);
    auto breed = cat->FindSkin("tigerCatChild");
    const engine::Attachment* point = breed->GetAttachment(grab->index, "miniBallGrab");
    ASSERT_NE(point, nullptr);
    // The kind matters as well as the name: an attachment of any other kind called "miniBallGrab"
    // would be found above and still fail here.
    EXPECT_EQ(point->kind, engine::AttachmentKind::Point);
}

}  // namespace
