// A cat dropped onto a room object that offered itself: the arc it flies onto the object's spot (longer throws are
// shortened), the last offer winning, and a snap that waits for a gift to open while its offer is withdrawn, which
// must land as an ordinary drop and not start an action nobody offers any more.
#include "cats_room_fixture.hpp"

#include "economy/gifts/gift_item.hpp"
#include "engine/core/time.hpp"
#include "pets/pet_run_checks.hpp"

#include <algorithm>
#include <cmath>

namespace {

using Pet::PetBehaviour;
using Pet::State;

class PetSnapping : public pets_testing::CatsRoomTest {
protected:
    // The cat as the drag controller leaves it on release: put down after a drag, offers in hand.
    void DropWithOffers(PetBehaviour& cat, std::initializer_list<State> offers) {
        cat.SetState(State::Dragged);
        Frames(1);
        // Objects offer only what the pet can do now: its need of that state is due.
        for (State offer : offers) {
            cat.GetNeed(offer)->SetValue(0);
            cat.GetNeed(offer)->SetLock(false);
            cat.AddSnappingState(offer, {});
        }
        cat.SetState(State::Idling);
    }
};

TEST_F(PetSnapping, ADroppedCatArcsOntoTheLastOfferedSpotHigherAndLongerForLongerThrows) {
    PetBehaviour& cat = Pet("lynxCat");
    SendOthersAway({&cat});
    struct Case {
        float distance;
        std::initializer_list<State> offers;
        State lands;
        float height, duration;
    };
    // The arc's curve peaks at twice its height; 6.5 away counts as 6.5 - sqrt(4) = 4.5.
    const Case cases[] = {
        {2.0f, {State::Eating}, State::Eating, 0.24f, 0.2f},
        {6.5f, {State::Drinking, State::Eating}, State::Eating, 0.54f, 0.45f},
        {2.0f, {State::Eating, State::Drinking}, State::Drinking, 0.24f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const glm::vec3 spot = cat.GetAction(c.lands)->GetPosition(cat);
        StandAt(cat, spot + glm::vec3(c.distance, 0, 0));
        DropWithOffers(cat, c.offers);
        cat.PlacePetToAvailableSpot(true);
        EXPECT_EQ(cat.currentState, State::SnappingToAction);
        const double start = engine::Time::time();
        float peak = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                peak = std::max(peak, cat.transform().position().y - spot.y);
                return cat.currentState != State::SnappingToAction;
            },
            2));
        EXPECT_NEAR(engine::Time::time() - start, c.duration, 2.5 * kFrame);
        EXPECT_NEAR(peak, 2 * c.height, 0.1f * c.height + 0.02f);
        EXPECT_EQ(cat.currentState, c.lands);
        EXPECT_LT(glm::distance(cat.transform().position(), spot), 0.01f);
        EXPECT_FALSE(cat.snappingAction.ShouldExecute()) << "the offers are used up";
        EXPECT_TRUE(PetBehaviour::IsOccupied(c.lands)) << "no other pet may take the bowl meanwhile";
        cat.CancelAllActions();
        Frames(2);
    }
}

TEST_F(PetSnapping, ASnapThatWaitedForAGiftLandsAsAnOrdinaryDropWhenItsOfferWasWithdrawn) {
    PetBehaviour& cat = Pet("tigerCat");
    SendOthersAway({&cat});
    for (bool withdrawn : {false, true}) {
        SCOPED_TRACE(withdrawn ? "the offer is withdrawn meanwhile" : "the offer stands");
        const glm::vec3 spot = cat.GetAction(State::Eating)->GetPosition(cat);
        StandAt(cat, spot + glm::vec3(2, 0, 0.5f));
        DropWithOffers(cat, {State::Eating});
        GiftItem::lastGiftOpenTime = engine::Time::time();
        cat.PlacePetToAvailableSpot(true);
        EXPECT_EQ(cat.currentState, State::SnappingToAction) << "the snap waits for the opening gift";
        Run(0.1);
        if (withdrawn) cat.RemoveSnappingState(State::Eating);
        Run(0.6);
        if (!withdrawn) {
            EXPECT_EQ(cat.currentState, State::Eating);
            cat.CancelAllActions();
            Frames(2);
            continue;
        }
        EXPECT_TRUE(cat.IsState({State::Idling, State::Walking})) << Pet::StateName(cat.currentState);
        EXPECT_FALSE(PetBehaviour::IsOccupied(State::Eating));
        EXPECT_FLOAT_EQ(cat.GetNeed(State::Eating)->GetValue(), 0.0f) << "no meal was started";
        EXPECT_TRUE(Pet::StandsOnFloor(cat));
        EXPECT_TRUE(Pet::IsPetFree(cat));
    }
}

}  // namespace
