// Room objects: which pets an object admits by stage and state, and the offer a good outline records on a pet and
// takes back.
#include "engine/core/object.hpp"
#include "pets/pets_store_fixture.hpp"
#include "pets/test_pet.hpp"
#include "rooms/room_object.hpp"
#include "rooms/room_object_taps.hpp"

#include <gtest/gtest.h>

namespace {
using Pet::Stage;
using Pet::State;

class RoomObjectsTest : public pets_testing::PetsStoreTest {
protected:
    void SetUp() override {
        PetsStoreTest::SetUp();
        bowl = &scene().Create("Bowl").AddComponent<ActionObject>();
        bowl->type = State::Eating;
        pet = &pets_testing::PlacePet(scene(), Pet::Breed::tigerCat);
        engine().FlushWakes();
    }
    ActionObject* bowl = nullptr;
    pets_testing::TestPet* pet = nullptr;
};

TEST_F(RoomObjectsTest, KittensNeedAnObjectOpenedToChildrenAndOnlyIdleOrCarriedPetsAreAdmitted) {
    struct Case {
        Stage stage;
        Stage minimum;
        State state;
        bool ignoring;
        bool admitted;
    };
    const Case cases[] = {
        {Stage::Adult, Stage::Adult, State::Idling, false, true},
        {Stage::Adult, Stage::Baby, State::Dragged, false, true},
        {Stage::Adult, Stage::Child, State::Idling, false, true},
        {Stage::Child, Stage::Child, State::Dragged, false, true},
        {Stage::Child, Stage::Adult, State::Idling, false, false},
        // Baby does not open an object to every stage.
        {Stage::Child, Stage::Baby, State::Idling, false, false},
        {Stage::Adult, Stage::Adult, State::Walking, false, false},
        {Stage::Adult, Stage::Adult, State::Sleeping, false, false},
        {Stage::Adult, Stage::Adult, State::Idling, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.stage) << " " << int(c.minimum) << " " << int(c.state));
        pet->currentStage = c.stage;
        pet->currentState = c.state;
        pet->ignoreActionObjects = c.ignoring;
        bowl->minStageRequired = c.minimum;
        EXPECT_EQ(bowl->CanPerformAction(pet), c.admitted);
    }
    EXPECT_FALSE(bowl->CanPerformAction(nullptr));
}

TEST_F(RoomObjectsTest, AnOfferIsRecordedOnThePetAndWithdrawnAgain) {
    auto& offers = pet->snappingAction.currentStates;
    bowl->AssignPet(pet);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers.back().state, State::Eating);
    // Offered again, the pet still holds one offer of this state.
    bowl->AssignPet(pet);
    EXPECT_EQ(offers.size(), 1u);
    bowl->AssignPet(nullptr);
    EXPECT_TRUE(offers.empty());
    EXPECT_FALSE(bowl->assignedPet);

    bowl->AssignPet(pet);
    pet->currentStage = Stage::Adult;
    pet->currentState = State::Walking;
    // The dropped object has landed, but the pet is busy: it does not start, and the offer is gone all the same.
    bowl->PerformAction();
    EXPECT_FALSE(bowl->assignedPet);
    EXPECT_EQ(pet->currentState, State::Walking);
}

TEST(RoomObjectNumbers, AnimationNumbersComeFromTheRangeWithoutItsEnd) {
    for (int draw = 0; draw < 50; ++draw) {
        std::string idle = RoomObjectClickHandler::DrawIndex({1.0f, 4.0f});
        ASSERT_TRUE(idle == "1" || idle == "2" || idle == "3") << idle;
    }
    EXPECT_EQ(RoomObjectClickHandler::DrawIndex({0.0f, 0.0f}), "") << "a range from 0 means the bare name";
    EXPECT_EQ(RoomObjectClickHandler::DrawIndex({0.0f, 0.0f}, false), "0") << "an occasional idle always has one";
    EXPECT_EQ(RoomObjectClickHandler::DrawIndex({2.0f, 2.0f}), "2");
}

}  // namespace
