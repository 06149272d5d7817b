// A meal cut short in the cats room: the pause that the start screen brings (or a finger lifting the cat off its
// bowl) ends the meal, and the hunger it had not yet stilled must still be there afterwards, bubble and all, rather
// than left half-filled where it neither asks for food nor counts as fed.
#include "cats_room_fixture.hpp"

#include "pets/pet_need.hpp"

namespace {

using Pet::PetBehaviour;
using Pet::State;

class PetMeal : public pets_testing::CatsRoomTest {};

TEST_F(PetMeal, AMealCutShortLeavesTheHungerAsItWasSoTheCatAsksAgain) {
    PetBehaviour& cat = Pet("lynxCat");
    SendOthersAway({&cat});
    HoldIdleLife(cat);
    Pet::PetNeed& food = *cat.GetNeed(State::Eating);
    food.SetLock(false);
    food.SetValue(0.05f);
    cat.unlockedNeed = &food;
    cat.SetState(State::Eating);
    ASSERT_TRUE(RunUntil([&] { return food.GetValue() > 0.2f; }, 30.0)) << "the meal never got going";

    PetBehaviour::ResetRoomPetActions();
    EXPECT_EQ(cat.currentState, State::Idling);
    // What it had when it reached the bowl, a little below the start after the walk there.
    EXPECT_LE(food.GetValue(), 0.05f) << "the hunger the meal had not stilled is kept";
    ASSERT_TRUE(RunUntil([&] { return cat.currentNeed == &food; }, 2.0)) << "the cat asks for its food again";
}

}  // namespace
