// A pet's catalogue of animation names, one group per kind of activity. The pet refreshes it at its start and at
// every change of stage, so that names built from the stage or the breed are right; between refreshes it only reads.
#pragma once

#include "pets/care_animations.hpp"
#include "pets/life_animations.hpp"
#include "pets/toys_animations.hpp"

class AnimationsNames {
public:
    IdleAnimations idle;
    WalkAnimations walk;
    RunAnimations run;
    CareActivityAnimations care;
    TalkingAnimations talk;
    ToysAnimations toys;
    SleepAnimations sleep;
    WakeUpAnimations wakeUp;
    HappyEmotionAnimations happyEmotions;
    SadEmotionAnimations sadEmotions;
    DirtAnimations dirt;
    DressUpAnimations dressUp;
    CloseUpAnimations closeUp;
    UnskippableAnimations unskippable;

    // Refreshes every group, in the order above.
    void UpdateNames(const Pet::AnimatedPet& _pet);

    // The groups in refresh order.
    std::vector<AnimationType*> Groups();
};
