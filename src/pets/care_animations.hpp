// The name groups of care: eating, drinking, the bath, the toilet and the player's touch; the close-up in front of
// the camera; and the dirt overlays. Eating, drinking and the close-up's reaction follow the pet's stage, the rest
// is played under "adult" by children too.
#pragma once

#include "pets/animation_type.hpp"

class CareActivityAnimations : public AnimationType {
public:
    std::string drinkFirst, drinkSecond, drinkThird;
    std::string eatFirst, eatSecond, eatThird;
    std::string shower1, shower2, shower3, shower4, shower5, shower6, shower7;
    std::string showerIdle;
    std::string wc1;
    std::string userInteraction;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

class CloseUpAnimations : public AnimationType {
public:
    std::string down, idle1, idle2, idleInteraction, idleReaction, stand;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

// The dirty loop on its own track and the four dirt levels over it; no stage word.
class DirtAnimations : public AnimationType {
public:
    std::string dirty, dirt0, dirt1, dirt2, dirt3;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};
