// What a horse does differently from other pets: its room's first meal, drink and sleep each give the room one point,
// once for all horses and for good; its tutorial (and with it the short nap) ends at the room's third level, when the
// tutorial horse changes to the room's own needs; and the kicker and the toilet give a foal, a young and a grown horse
// each its own spot.
#include "horses_room_fixture.hpp"

#include "economy/gifts/gift_box_progress_handler.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/horse.hpp"
#include "pets/tutorial_horse.hpp"
#include "rooms/toys/horses/kicker_controller.hpp"
#include "rooms/toys/horses/wc_action_controller.hpp"
#include "shell/animation/animations_controller.hpp"

namespace {

using HorseSpecies = pets_testing::HorsesRoomTest;

TEST_F(HorseSpecies, EachKindOfCareGivesTheRoomOnePointTheFirstTimeOnly) {
    GiftBoxProgressHandler* room = GiftBoxProgressHandler::instance();
    ASSERT_TRUE(room);
    auto& zebra = static_cast<Pet::Horse&>(Pet("zebraHorse"));
    auto& donkey = static_cast<Pet::Horse&>(Pet("donkeyHorse"));
    // From the third level on a level needs more than a few points, so each one shows in the experience.
    room->SetLevel(3);
    zebra.SetXpIfFirstAction("Eating");
    EXPECT_EQ(room->GetCurrentXp(), 1);
    EXPECT_EQ(SavedStats::GetStat("Eating_completed", 0), 1);
    donkey.SetXpIfFirstAction("Eating");
    zebra.SetXpIfFirstAction("Eating");
    EXPECT_EQ(room->GetCurrentXp(), 1) << "a meal counts once, whichever horse has it";
    donkey.SetXpIfFirstAction("Drinking");
    EXPECT_EQ(room->GetCurrentXp(), 2) << "a drink is another kind of care";
}

TEST_F(HorseSpecies, TheTutorialAndTheShortNapEndAtTheRoomsThirdLevel) {
    GiftBoxProgressHandler* room = GiftBoxProgressHandler::instance();
    ASSERT_TRUE(room);
    auto* tutorial = dynamic_cast<Room::Pet::TutorialHorse*>(&Pet("zebraHorse"));
    ASSERT_TRUE(tutorial) << "the room's first horse is the tutorial's";
    ASSERT_FALSE(tutorial->tutorialNeedsSequence.empty());
    auto& alpaca = static_cast<Pet::Horse&>(Pet("alpacaHorse"));
    room->SetLevel(2);
    EXPECT_FALSE(alpaca.TutorialFinished());
    EXPECT_FALSE(alpaca.SetFullSleepTimer());
    EXPECT_EQ(&tutorial->GetNeedsSequence(), &tutorial->tutorialNeedsSequence);
    room->SetLevel(3);
    EXPECT_TRUE(alpaca.TutorialFinished());
    EXPECT_TRUE(alpaca.SetFullSleepTimer());
    EXPECT_EQ(&tutorial->GetNeedsSequence(), &tutorial->needsSequence);
}

TEST_F(HorseSpecies, TheKickerAndTheToiletGiveEachAgeItsOwnSpot) {
    KickerController* kicker = KickerController::instance();
    ASSERT_TRUE(kicker);
    auto& horse = static_cast<Pet::Horse&>(Pet("gazelleHorse"));
    struct Spot {
        float age;
        engine::Ref<engine::Object> KickerController::*spot;
    };
    for (const Spot& spot : {Spot{0.0f, &KickerController::walkPos1}, Spot{0.2f, &KickerController::walkPos1},
                             Spot{0.4f, &KickerController::walkPos2}, Spot{0.41f, &KickerController::walkPos3},
                             Spot{1.0f, &KickerController::walkPos3}}) {
        horse.TestSetAge(spot.age);
        horse.ageChangerActive = true;
        EXPECT_EQ(kicker->GetPosition(horse), (kicker->*spot.spot)->transform().position()) << spot.age;
    }
    engine::Object* toilet = scene().Find("Toilet", true);
    ASSERT_TRUE(toilet);
    auto* spots = toilet->GetComponent<WcActionController>();
    ASSERT_TRUE(spots);
    for (auto [stage, child] : {std::pair{Pet::Stage::Baby, false}, std::pair{Pet::Stage::Child, true},
                                std::pair{Pet::Stage::Adult, false}}) {
        horse.currentStage = stage;
        EXPECT_EQ(spots->GetPosition(horse),
                  (child ? spots->childWalkTarget : spots->adultWalkTarget)->transform().position());
    }
    horse.currentStage = Pet::Stage::Adult;
}

}  // namespace

namespace {
bool ShowsClothes(Pet::PetBehaviour& pet, const std::string& item) {
    engine::SkeletonAnimation* skeleton =
        pet.petAnimationsController ? pet.petAnimationsController->GetSkeletonAnimation() : nullptr;
    if (!skeleton || !skeleton->valid()) return false;
    for (engine::Slot& slot : skeleton->skeleton().slots())
        if (slot.attachment() && slot.attachment()->spriteName == "clothes-" + item) return true;
    return false;
}
}  // namespace

TEST_F(HorseSpecies, AGrownHorseStartsInTheClothesItWore) {
    Pet::Horse& horse = LoneHorse("zebraHorse");
    ASSERT_FALSE(ShowsClothes(horse, "1-hat"));
    horse.GetOriginAttachments() = {"1-hat"};
    horse.Start();
    Frames(1);
    EXPECT_TRUE(ShowsClothes(horse, "1-hat")) << "a saved hat stays in the record but not on the horse";
}
