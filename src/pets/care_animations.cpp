/*
 * Fills the clip names of the care, close-up and dirt groups, building those that follow the pet's
 * stage from its stage word and writing the rest as fixed names.
 */
#include "pets/care_animations.hpp"

#include <fmt/format.h>

void CareActivityAnimations::Fill(const Pet::AnimatedPet& _pet) {
    // With the stage word "adult", the first name below becomes "adult00careActivityDrinkFirst".
    std::string stage = fmt::format("{}00careActivity", Pet::StageWord(_pet.GetStage()));
    Name(drinkFirst, stage + "DrinkFirst");
    Name(drinkSecond, stage + "DrinkSecond");
    Name(drinkThird, stage + "DrinkThird");
    Name(eatFirst, stage + "EatFirst");
    Name(eatSecond, stage + "EatSecond");
    Name(eatThird, stage + "EatThird");
    NameNumbered({&shower1, &shower2, &shower3, &shower4, &shower5, &shower6, &shower7}, "adult00careActivityShower");
    Name(showerIdle, "adult00careActivityShowerIdle");
    Name(wc1, "adult00careActivityWc1");
    Name(userInteraction, "adult00userInteraction");
}

void CloseUpAnimations::Fill(const Pet::AnimatedPet& _pet) {
    Name(down, "adult00closeUpDown");
    NameNumbered({&idle1, &idle2}, "adult00closeUpIdle");
    Name(idleInteraction, "adult00closeUpIdleInteraction");
    Name(idleReaction, fmt::format("{}00closeUpIdleReaction", Pet::StageWord(_pet.GetStage())));
    Name(stand, "adult00closeUpStand");
    // Only the two idles join the list; the down, stand and interaction clips are reached by their
    // own fields.
    AddToList({idle1, idle2});
}

void DirtAnimations::Fill(const Pet::AnimatedPet&) {
    Name(dirty, "03dirty");
    // The count is told to start at 0 because the first field is dirt0.
    NameNumbered({&dirt0, &dirt1, &dirt2, &dirt3}, "04dirt", 0);
}
