// The hatch badge: shown for an egg that ripened while its room was closed, or a tutorial or special pet, until the
// player has seen that pet hatch; hidden while its room is not built.
#include "pets/pet_hatched_event_notification.hpp"

#include "economy/player.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/io/format.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "framework/support/store_test.hpp"
#include "pets/pet_data.hpp"

#include <chrono>
#include <string>
#include <vector>

namespace {

using Pet::Breed;

// Gives each badge test an empty store, fresh stats and a new player whose horses room is unlocked
// and built. The player and the stats are static and outlive a test, so they are reset on the way
// out as well as on the way in. Tests save eggs with Egg, set the time away with Away, then ask
// Shows.
class HatchBadge : public framework_testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        SavedStats::ResetForNewRun();
        SavedStats{}.InitializeStats();
        PlayerController::player = Player{};
        PlayerController::UnlockRoom(RoomsEnum::HorsesRoom, 0);
        PlayerController::SetRoomToBuilt(RoomsEnum::HorsesRoom);
    }
    void TearDown() override {
        PlayerController::player = Player{};
        SavedStats::ResetForNewRun();
        StoreTest::TearDown();
    }

    // An egg saved with that much time to go.
    static void Egg(Breed breed, float hatchTime) {
        // The argument goes into curHatchTime, the time still to go; hatchTime is the egg's total
        // and stays at 600. A failed save ends this helper alone, not the calling test, because a
        // fatal assertion returns from the function it stands in.
        PetSnapshot pet;
        pet.curHatchTime = hatchTime;
        pet.hatchTime = 600;
        ASSERT_TRUE(PetData(pet).Save(breed));
    }
    // The horses room and the cats room were saved that many seconds ago.
    static void Away(int horses, int cats) {
        PlayerController::player.lastHorsesSaveDate = SavedAgo(horses);
        PlayerController::player.lastCatsSaveDate = SavedAgo(cats);
    }
    // The player holds its save dates as text, so the moment is written in local time with the
    // general date pattern before Away stores it.
    static std::string SavedAgo(int seconds) {
        engine::WallClock::TimePoint moment = engine::WallClock::Now() - std::chrono::seconds(seconds);
        return engine::io::FormatDate(engine::io::ToDateTime(moment, engine::io::Zone::Local),
                                      engine::io::kGeneralDatePattern);
    }
    // Whether a badge of that name, watching these breeds of that species, shows as it wakes.
    bool Shows(std::vector<Breed> breeds, Pet::Species species = Pet::Species::horse,
               std::string name = "HorsesBadge") {
        engine::Object& holder = scene().Create(std::move(name));
        // The holder is switched off before the badge is added, so that breeds, species and room
        // are in place when it wakes. On an active object it would wake with none of them set. The
        // badge hides itself by switching its holder off, which is why the answer is read from the
        // holder after one frame.
        holder.SetActive(false);
        auto& badge = holder.AddComponent<PetHatchedEventNotification>();
        badge.breeds = std::move(breeds);
        badge.species = species;
        // Every badge made here needs the horses room built, even one that watches cats; the
        // species only picks whose save date and pets are looked at.
        badge.roomHasToBeBuiltFirst = true;
        badge.roomNeeded = RoomsEnum::HorsesRoom;
        holder.SetActive(true);
        Frames(1);
        return holder.activeSelf();
    }
};

TEST_F(HatchBadge, ShowsAnEggThatRipenedWhileAwayUntilThePetWasSeenHatching) {
    Egg(Breed::gazelleHorse, 100);
    Away(150, 0);
    EXPECT_TRUE(Shows({Breed::gazelleHorse})) << "100 s to go, 150 s away";
    EXPECT_FALSE(Shows({Breed::donkeyHorse})) << "a pet never saved is skipped";
    EXPECT_TRUE(Shows({Breed::donkeyHorse, Breed::giraffeHorse, Breed::gazelleHorse})) << "a later breed still counts";
    EXPECT_FALSE(Shows({})) << "nothing watched";
    // The same egg that is ripe by the horses' date has its full 100 s left by the cats' date,
    // which Away set to 0 s ago.
    EXPECT_FALSE(Shows({Breed::gazelleHorse}, Pet::Species::cat)) << "the cats room was saved just now";

    SavedStats::SetStat("gazelleHorse_previously_hatched", 1);
    EXPECT_FALSE(Shows({Breed::gazelleHorse})) << "seen hatching";

    Egg(Breed::alpacaHorse, 100);
    Away(60, 0);
    EXPECT_FALSE(Shows({Breed::alpacaHorse})) << "40 s still to go";
    // 100 s to go less 100 s away is 0, and 0 already counts as ripe.
    Away(100, 0);
    EXPECT_TRUE(Shows({Breed::alpacaHorse})) << "exactly ripe";

    PlayerController::player = Player{};
    EXPECT_FALSE(Shows({Breed::alpacaHorse})) << "the room is not built";
}

// These two breeds skip both the record and the clock: the zebra's egg still has about 490 s to go
// and the other breed was never saved, yet each shows its badge. Just the value 1 under the
// breed's name hides it, and in a list one unseen breed is enough to show the badge.
TEST_F(HatchBadge, TutorialAndSpecialPetsCountOnlyWhetherTheyWereSeenHatching) {
    Egg(Breed::zebraHorse, 500);
    Away(10, 0);
    EXPECT_TRUE(Shows({Breed::zebraHorse})) << "the egg's time does not matter";
    EXPECT_TRUE(Shows({Breed::specialHorse})) << "nor a missing record";
    SavedStats::SetStat("zebraHorse_previously_hatched", 1);
    SavedStats::SetStat("specialHorse_previously_hatched", 1);
    EXPECT_FALSE(Shows({Breed::zebraHorse, Breed::specialHorse}));
    SavedStats::SetStat("specialHorse_previously_hatched", 2);
    EXPECT_TRUE(Shows({Breed::zebraHorse, Breed::specialHorse})) << "only 1 means seen";
}

// The holder's name is looked up the same way as a breed's. With 1 stored under it the badge hides
// although the gazelle's egg is ripe and the zebra is unseen. A badge with another name finds no
// such stat and goes by its breeds. With 3 stored it shows although the zebra's own stat is 1, so
// a stored badge value replaces the breed's answer.
TEST_F(HatchBadge, AStatKeyedByTheBadgesNameDecidesForEveryBreed) {
    Egg(Breed::gazelleHorse, 0);
    SavedStats::SetStat("HorsesBadge_previously_hatched", 1);
    EXPECT_FALSE(Shows({Breed::zebraHorse, Breed::gazelleHorse}));
    EXPECT_TRUE(Shows({Breed::zebraHorse, Breed::gazelleHorse}, Pet::Species::horse, "OtherBadge"));
    SavedStats::SetStat("zebraHorse_previously_hatched", 1);
    SavedStats::SetStat("HorsesBadge_previously_hatched", 3);
    EXPECT_TRUE(Shows({Breed::zebraHorse})) << "a value other than 1 there is not overridden by the breed's";
}

TEST_F(HatchBadge, EverySpeciesHasARoomScene) {
    EXPECT_EQ(PetHatchedEventNotification::RoomSceneOf(Pet::Species::cat), Scenes::CatsRoom);
    EXPECT_EQ(PetHatchedEventNotification::RoomSceneOf(Pet::Species::horse), Scenes::HorsesRoom);
    EXPECT_EQ(PetHatchedEventNotification::RoomSceneOf(Pet::Species::bear), Scenes::BearsRoom);
    // 7 is no named species. The look-up gives an empty result and logs one error, and the three
    // good look-ups before it add none to the count.
    EXPECT_EQ(PetHatchedEventNotification::RoomSceneOf(Pet::Species(7)), std::nullopt);
    EXPECT_EQ(Errors("Scene not found for species"), 1);
}

}  // namespace
