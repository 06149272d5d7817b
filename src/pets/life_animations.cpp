/*
 * Gives each group of everyday animations its names and decides which of them go into the group's
 * list. Every Fill works in the same order: it names the string members first and then passes them
 * on, so that they already hold their names when the list is built. A member that is named but not
 * listed can still be played by asking for it directly. Only the special idle depends on the
 * breed, and two groups share it.
 */
#include "pets/life_animations.hpp"

#include "framework/core/extension_methods.hpp"

namespace {
// The special idle of the pet's breed: "adult00idleSpecial" followed by TigerCat for a tigerCat.
std::string SpecialIdleOf(const Pet::AnimatedPet& _pet) {
    // Only the first letter is raised; the capitals inside the breed's name stay, as the C of
    // tigerCat does. An animation with exactly this name has to exist for each breed that plays
    // it.
    return "adult00idleSpecial" + ExtensionMethods::ToUpperFirst(Pet::BreedName(_pet.GetBreed()));
}
}  // namespace

// The only group whose list goes through the filter that is given the pet; the others list their
// names unconditionally.
void IdleAnimations::Fill(const Pet::AnimatedPet& _pet) {
    NameNumbered({&idle1, &idle2, &idle3, &idle4, &idle5, &idle6}, "adult00idle");
    Name(idleSpecial, SpecialIdleOf(_pet));
    AddToListFiltered(_pet, {idle1, idle2, idle3, idle4, idle5, idle6});
}

void WalkAnimations::Fill(const Pet::AnimatedPet&) {
    NameNumbered({&walk1, &walk2, &walk3}, "adult00walk");
    AddToList({walk1, walk2, walk3});
}

// Named one by one because the first run carries no number while the second ends in 2.
void RunAnimations::Fill(const Pet::AnimatedPet&) {
    Name(run1, "adult00run");
    Name(run2, "adult00run2");
    AddToList({run1, run2});
}

void TalkingAnimations::Fill(const Pet::AnimatedPet&) {
    NameNumbered({&talkingHead1, &talkingHead2, &talkingHead3, &talkingHead4}, "adult01talkingHead");
    AddToList({talkingHead1, talkingHead2, talkingHead3, talkingHead4});
}

// Only the four sleeping loops are listed. The preparation and the three jump names belong to
// fixed moments and must stay out of the list.
void SleepAnimations::Fill(const Pet::AnimatedPet&) {
    NameNumbered({&sleep1, &sleep2, &sleep3, &sleep4}, "adult00sleep");
    Name(sleepPrepare, "adult00sleepPrepare");
    Name(jump, "adult00sleepJump");
    Name(jumpStart, "adult00sleepJumpStart");
    Name(jumpEnd, "adult00sleepJumpEnd");
    AddToList({sleep1, sleep2, sleep3, sleep4});
}

void WakeUpAnimations::Fill(const Pet::AnimatedPet&) {
    NameNumbered({&wakeUp1, &wakeUp2}, "adult00sleepWakeUp");
    AddToList({wakeUp1, wakeUp2});
}

void HappyEmotionAnimations::Fill(const Pet::AnimatedPet&) {
    Name(confidentEmotion, "01emotionConfident");
    Name(goofyEmotion, "01emotionGoofy");
    Name(laughEmotion, "01emotionLaugh");
    Name(mischievousEmotion, "01emotionMischievous");
    Name(oopsEmotion, "01emotionOops");
    Name(surprisedEmotion, "01emotionSurprised");
    Name(thinkingEmotion, "01emotionThinking");
    AddToList({confidentEmotion, goofyEmotion, laughEmotion, mischievousEmotion, oopsEmotion, surprisedEmotion,
               thinkingEmotion});
}

// unhappyEmotion is named but left out of the list as well. refuseAction is the one an idle horse
// with a need plays when it turns down the balloon machine.
void SadEmotionAnimations::Fill(const Pet::AnimatedPet&) {
    Name(unhappyEmotion, "adult01unhappyEmotion");
    Name(angryEmotion, "adult01emotionAngry");
    Name(boredEmotion, "adult01emotionBored");
    Name(sadEmotion, "adult01emotionSad");
    Name(sleepyEyes, "adult01sleepyEyes");
    Name(sleepyYawning, "adult01sleepyYawning");
    Name(refuseAction, "adult00refuseAction");
    Name(sleepyCondition, "adult00sleepyCondition");
    Name(unhappyCondition, "adult00unhappyCondition");
    AddToList({angryEmotion, boredEmotion, sadEmotion});
}

// The happy names have no stage prefix while the jumps do. The jumps are not listed, so a draw
// from this group yields a happy one.
void DressUpAnimations::Fill(const Pet::AnimatedPet&) {
    NameNumbered({&jump1, &jump2}, "adult00dressupJump");
    NameNumbered({&happy1, &happy2, &happy3, &happy4}, "dressupHappy");
    AddToList({happy1, happy2, happy3, happy4});
}

// Uses the same helper as IdleAnimations, so both groups hold the identical name; building it
// separately in one of them could let the two drift apart.
void UnskippableAnimations::Fill(const Pet::AnimatedPet& _pet) {
    Name(idleSpecial, SpecialIdleOf(_pet));
    AddToList({idleSpecial});
}
