// The name groups of a pet's everyday life: standing, walking, running, talking, sleeping and waking, its happy and
// sad faces, the wardrobe's jumps and the animations that nothing may cut short.
#pragma once

#include "pets/animation_type.hpp"

class IdleAnimations : public AnimationType {
public:
    std::string idle1, idle2, idle3, idle4, idle5, idle6;
    // "adult00idleSpecial" and the breed's name with its first letter in upper case; not in the list.
    std::string idleSpecial;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

class WalkAnimations : public AnimationType {
public:
    std::string walk1, walk2, walk3;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

class RunAnimations : public AnimationType {
public:
    std::string run1, run2;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

class TalkingAnimations : public AnimationType {
public:
    std::string talkingHead1, talkingHead2, talkingHead3, talkingHead4;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

class SleepAnimations : public AnimationType {
public:
    std::string sleep1, sleep2, sleep3, sleep4;
    std::string sleepPrepare, jump, jumpStart, jumpEnd;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

class WakeUpAnimations : public AnimationType {
public:
    std::string wakeUp1, wakeUp2;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

// Face overlays without a stage word.
class HappyEmotionAnimations : public AnimationType {
public:
    std::string confidentEmotion, goofyEmotion, laughEmotion, mischievousEmotion, oopsEmotion, surprisedEmotion,
        thinkingEmotion;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

// Only the angry, bored and sad faces are drawn at random; the sleepy, condition and refuse names are played on
// purpose.
class SadEmotionAnimations : public AnimationType {
public:
    std::string unhappyEmotion, angryEmotion, boredEmotion, sadEmotion, sleepyEyes, sleepyYawning, refuseAction,
        sleepyCondition, unhappyCondition;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

// The same names for every stage; the happy ones are drawn at random.
class DressUpAnimations : public AnimationType {
public:
    std::string jump1, jump2, happy1, happy2, happy3, happy4;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

// Body animations that the pet lets run to their end before it takes up anything else: its special idle, a short
// show of its breed.
class UnskippableAnimations : public AnimationType {
public:
    std::string idleSpecial;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};
