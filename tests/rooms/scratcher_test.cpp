// The bears' scratcher hands each pet a spot of its own: from the group nearest to it, never an action another pet
// holds, the same spot when it asks again, another group's when the nearest has none left, and none at all when
// every spot is held. It takes taps again once the last pet gives its spot back.
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/collider.hpp"
#include "rooms/toys/bears/scratcher_controller.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

namespace {

using Action = ScratcherController::Action;

class ScratcherTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Object& post = scene().Create("Scratcher");
        tap = &post.AddComponent<engine::BoxCollider>();
        scratcher = &post.AddComponent<ScratcherController>();
        scratcher->clickCollider = engine::Ref<engine::Collider>(tap);
        // Two groups, left and right of the post, with two spots each.
        scratcher->separatedPositions = {Group("Left", -2.0f, {Action::Toy, Action::Scratch}),
                                         Group("Right", 2.0f, {Action::Jump1, Action::Jump2})};
        engine().FlushWakes();
    }

    ScratcherController::SeparatedPosition Group(const std::string& name, float x, std::vector<Action> actions) {
        ScratcherController::SeparatedPosition group;
        engine::Object& point = scene().Create(name);
        point.transform().SetPosition({x, 0.0f, 2.0f});
        group.distanceMeasurePoint = point;
        float offset = 0.0f;
        for (Action action : actions) {
            engine::Object& spot = scene().Create(name + "Spot" + std::to_string(int(action)));
            spot.transform().SetPosition({x + offset, 0.0f, 1.5f});
            offset += 0.5f;
            group.actionPositions.push_back({action, engine::Ref<engine::Object>(&spot)});
        }
        return group;
    }

    engine::Object& PetAt(const std::string& name, float x) {
        engine::Object& pet = scene().Create(name);
        pet.transform().SetPosition({x, 0.0f, 2.0f});
        return pet;
    }

    engine::BoxCollider* tap = nullptr;
    ScratcherController* scratcher = nullptr;
};

TEST_F(ScratcherTest, PetsAtEqualDistanceShareTheFirstGroupOnDifferentSpots) {
    engine::Object& brown = PetAt("brownBear", 0.0f);
    engine::Object& polar = PetAt("polarBear", 0.0f);
    glm::vec3 first = scratcher->GetPosition(brown);
    glm::vec3 second = scratcher->GetPosition(polar);
    EXPECT_LT(first.x, 0.0f);
    EXPECT_LT(second.x, 0.0f);
    EXPECT_NE(scratcher->GetPetAction(brown), scratcher->GetPetAction(polar));
    EXPECT_FALSE(tap->enabled());
}

TEST_F(ScratcherTest, AskingAgainGivesTheSameSpotAndAssignsNothingNew) {
    engine::Object& koala = PetAt("koalaBear", 3.0f);
    glm::vec3 spot = scratcher->GetPosition(koala);
    Action held = scratcher->GetPetAction(koala);
    EXPECT_EQ(scratcher->GetPosition(koala), spot);
    EXPECT_EQ(scratcher->takenActions.size(), 1u);
    EXPECT_TRUE(held == Action::Jump1 || held == Action::Jump2);
}

TEST_F(ScratcherTest, ANearestGroupWithNoFreeSpotSendsThePetToAnother) {
    for (const char* name : {"a", "b"})
        scratcher->GetPosition(PetAt(name, -3.0f));
    engine::Object& late = PetAt("late", -3.0f);
    glm::vec3 spot = scratcher->GetPosition(late);
    EXPECT_GT(spot.x, 0.0f) << "the left group is full, so the right one serves";
    for (const char* name : {"c"})
        scratcher->GetPosition(PetAt(name, -3.0f));
    // Every spot is held now: the pet stays where it is and holds nothing.
    engine::Object& last = PetAt("last", -3.0f);
    EXPECT_EQ(scratcher->GetPosition(last), last.transform().position());
    EXPECT_EQ(scratcher->GetPetAction(last), Action::None);
    EXPECT_EQ(scratcher->takenActions.size(), 4u);
}

TEST_F(ScratcherTest, TheScratcherTakesTapsAgainOnceTheLastSpotIsGivenBack) {
    engine::Object& red = PetAt("redPandaBear", 1.0f);
    engine::Object& panda = PetAt("pandaBear", 1.0f);
    scratcher->GetPosition(red);
    scratcher->GetPosition(panda);
    scratcher->OnScratcherActionFinished(red);
    EXPECT_FALSE(tap->enabled());
    EXPECT_EQ(scratcher->GetPetAction(red), Action::None);
    scratcher->OnScratcherActionFinished(panda);
    EXPECT_TRUE(tap->enabled());
    EXPECT_TRUE(scratcher->takenActionsEnum.empty());
    EXPECT_EQ(scratcher->GetPositionByAction(Action::None), glm::vec3(0.0f));
}

}  // namespace
