// The baked bear rig holds every animation, skin and slot that the bears' code asks for by name, the glitter bear's
// vanishing trick raises the event that makes it unseen, and the cradle has an egg for every bear breed.
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "support/baked_rig.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::BakedRig;
using testing_support::Numbered;

// Spelled with a small first letter, as skin names need it: breed plus stage gives
// "brownBearChild", and the cradle's skins carry the bare breed. Animation names need a capital,
// which BearAnimations puts in.
const std::vector<std::string> kBreeds = {"brownBear", "koalaBear",   "pandaBear",
                                          "polarBear", "specialBear", "redPandaBear"};

// Builds the full list of names the rig is held against: single names written out, numbered runs
// from Numbered, and names put together from stage, meal and breed. A new animation asked for by
// the bears belongs here, or its absence from the rig goes unnoticed by this test.
std::vector<std::string> BearAnimations() {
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
                                      "adult00invisibility",
                                      "adult00idleSpecialBlackBunny",
                                      "adult00idleSpecialGlitterBunny",
                                      "08pattern",
                                      "09invisibility"};
    // Appends to the list without checking for repeats; a name given twice would only be looked up
    // twice.
    auto add = [&](const std::vector<std::string>& more) { names.insert(names.end(), more.begin(), more.end()); };
    add(Numbered("adult00idle", 1, 6));
    add(Numbered("adult00walk", 1, 3));
    add(Numbered("adult00sleep", 1, 4));
    add(Numbered("adult00careActivityShower", 1, 7));
    add(Numbered("adult01talkingHead", 1, 4));
    add(Numbered("04dirt", 0, 3));
    add(Numbered("dressupHappy", 1, 4));
    // Each stage adds one close-up reaction and 2 x 3 eating and drinking steps, so 14 names in
    // all, such as "child00careActivityDrinkSecond". The loop variables are std::string because +
    // cannot join two plain literals.
    for (const std::string stage : {"adult", "child"}) {
        add({stage + "00closeUpIdleReaction"});
        for (const std::string what : {"Eat", "Drink"})
            for (const std::string order : {"First", "Second", "Third"})
                add({stage + "00careActivity" + what + order});
    }
    // Taken by value, since the first letter is changed and kBreeds has to stay as it is for the
    // skin lookups.
    for (std::string breed : kBreeds) {
        // "brownBear" becomes "BrownBear" and so "adult00idleSpecialBrownBear". The cast is needed
        // because toupper is undefined for a negative char.
        breed[0] = char(std::toupper(static_cast<unsigned char>(breed[0])));
        add({"adult00idleSpecial" + breed});
    }
    return names;
}

TEST(BearRig, HasEveryAnimationTheBearsPlay) {
    auto bear = BakedRig("bear");
    for (const std::string& name : BearAnimations()) {
        const engine::Animation* animation = bear->FindAnimation(name);
        // Fatal, because the next checks read through the pointer; the first missing name
        // therefore ends the test.
        ASSERT_NE(animation, nullptr) << name;
        // Finding the name is not enough: an animation with no length or no timelines would be
        // found and still show nothing.
        EXPECT_GT(animation->duration, 0) << name;
        EXPECT_FALSE(animation->timelines.empty()) << name << " moves nothing";
    }
}

TEST(BearRig, EveryBreedHasAChildAndAnAdultSkin) {
    auto bear = BakedRig("bear");
    // Six breeds and two stages make twelve skins. A missing one does not stop the loop, so a
    // single run reports them all.
    for (const std::string& breed : kBreeds)
        for (const char* stage : {"Child", "Adult"})
            EXPECT_NE(bear->FindSkin(breed + stage), nullptr) << breed << stage;
}

TEST(BearRig, ClothesAndTheCarriedBallHaveTheirSlotsAndStandIns) {
    auto bear = BakedRig("bear");
    auto clothes = bear->FindSkin("clothes");
    ASSERT_NE(clothes, nullptr);
    // Every slot in this list has an attachment of the same name in the "clothes" skin. The lookup
    // goes by slot index and name together, so the slot must be found first.
    for (const char* slot : {"hat", "glasses", "collar", "outfit", "ball"}) {
        const engine::SlotData* data = bear->FindSlot(slot);
        ASSERT_NE(data, nullptr) << slot;
        EXPECT_NE(clothes->GetAttachment(data->index, slot), nullptr) << slot;
    }
    const engine::SlotData* grab = bear->FindSlot("grab");
    ASSERT_NE(grab, nullptr);
    // The grab point is looked up in one breed's skin, not in "clothes", because it belongs to the
    // body that carries the ball.
    auto breed = bear->FindSkin("brownBearChild");
    const engine::Attachment* point = breed->GetAttachment(grab->index, "miniBallGrab");
    ASSERT_NE(point, nullptr);
    // A Point gives a place and draws nothing, which is what an anchor for the ball needs; a
    // picture under the same name would pass the null check alone.
    EXPECT_EQ(point->kind, engine::AttachmentKind::Point);
}

TEST(BearRig, TheVanishingTrickTurnsTheBearUnseenAndTheFadeTouchesEveryPart) {
    auto bear = BakedRig("bear");
    const engine::Animation* trick = bear->FindAnimation("adult00invisibility");
    ASSERT_NE(trick, nullptr);
    // The event may come at any time in the trick; only its presence is checked.
    bool raises = std::any_of(trick->events.begin(), trick->events.end(),
                              [](const engine::Event& event) { return event.name == "invisibilityOn"; });
    EXPECT_TRUE(raises) << "the controller turns the bear unseen on this event";
    const engine::Animation* fade = bear->FindAnimation("09invisibility");
    ASSERT_NE(fade, nullptr);
    // Slot indexes with an alpha timeline in the fade. Timelines of other kinds are left out
    // because their target can be a bone, as the body's scale is further down, and bone 3 would
    // then pass for slot 3.
    std::set<int> faded;
    for (const auto& timeline : fade->timelines)
        if (timeline.kind == engine::TimelineKind::Alpha) faded.insert(timeline.target);
    // Every picture the glitter bear wears, clothes included, must fade, or it would float on its own.
    engine::Skin worn;
    // Joins the adult body and the clothes into one skin, so a single walk covers everything that
    // can be worn at once.
    worn.AddSkin(*bear->FindSkin("specialBearAdult"));
    worn.AddSkin(*bear->FindSkin("clothes"));
    for (const auto& [key, attachment] : worn.attachments()) {
        // Only region pictures have to fade; a grab point, for example, has nothing to show.
        if (attachment->kind != engine::AttachmentKind::Region) continue;
        // The first half of an attachment's key is its slot index, which is also what the fade's
        // alpha timelines target, so the two can be compared directly.
        const std::string& slot = bear->slots[std::size_t(key.first)].name;
        EXPECT_TRUE(faded.contains(key.first)) << slot << " stays in sight while the bear is unseen";
    }
}

TEST(BearRig, TheCradleHasAnEggForEveryBearBreed) {
    auto cradle = BakedRig("cradle");
    const engine::SlotData* egg = cradle->FindSlot("egg");
    ASSERT_NE(egg, nullptr);
    // Gathers the different egg pictures. Six breeds must leave six entries; if two skins pointed
    // at the same picture there would be five, although every lookup had succeeded.
    std::set<std::string> pictures;
    for (const std::string& breed : kBreeds) {
        auto skin = cradle->FindSkin(breed);
        ASSERT_NE(skin, nullptr) << breed;
        const engine::Attachment* shell = skin->GetAttachment(egg->index, "egg");
        ASSERT_NE(shell, nullptr) << breed;
        pictures.insert(shell->spriteName);
    }
    EXPECT_EQ(pictures.size(), kBreeds.size()) << "two breeds share one egg";
}

}  // namespace

namespace {

// Bears waddle: their walks replace the shared ones, rolling the body and squashing it with every step, where the
// other pets only lean a little.
TEST(BearRig, BearsWaddleInPlaceOfTheSharedWalk) {
    auto bear = BakedRig("bear");
    auto cat = BakedRig("cat");
    // The index comes from the bear and is used on the cat too, so both rigs must number the body
    // bone alike for the comparison to hold.
    const int body = bear->FindBone("body")->index;
    for (const char* walk : {"adult00walk1", "adult00walk2", "adult00walk3"}) {
        const engine::Animation* waddle = bear->FindAnimation(walk);
        ASSERT_NE(waddle, nullptr) << walk;
        // PropertyId joins the kind of change and the bone into one key. Scale keys on the body
        // are the squash, and they tell the bear's own walk from the shared one, which the cat
        // still has.
        EXPECT_TRUE(waddle->Keys(engine::PropertyId(engine::TimelineKind::Scale, body))) << walk;
        EXPECT_FALSE(cat->FindAnimation(walk)->Keys(engine::PropertyId(engine::TimelineKind::Scale, body))) << walk;
    }
    // The bear's walk must replace the shared one, not stand beside it. With two entries of one
    // name, a lookup by name could return either, and FindAnimation alone would not show the
    // double.
    EXPECT_EQ(std::count_if(bear->animations.begin(), bear->animations.end(),
                            [](const engine::Animation& a) { return a.name == "adult00walk1"; }),
              1);
}

}  // namespace
