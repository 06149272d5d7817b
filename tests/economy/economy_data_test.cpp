// The price list as authored: both balance versions meet the pace a new player should feel, the balance version picks
// the entry, and a damaged file names itself and the field.
#include "economy/purchasable_info.hpp"
#include "economy_fixture.hpp"
#include "engine/io/files.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/game_settings.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// How fast a child earns without any ad: a pet's need comes round about every 45 s and pays 4 coins; other actions
// pay 1 coin at most every 12 s, and a child plays a toy about every 30 s. A child answers about two needs in three.
constexpr double kNeedSeconds = 45;
constexpr double kCoinsPerNeed = 4;
constexpr double kToySeconds = 30;
constexpr double kNeedsAnswered = 2.0 / 3.0;

double CoinsPerSecond(int pets) {
    return pets * kNeedsAnswered * kCoinsPerNeed / kNeedSeconds + 1 / kToySeconds;
}

class EconomyDataTest : public economy_testing::EconomyTest {
protected:
    void UseBalance(int version) {
        SavedStats::SetStat(GameManager::AB_TEST_ID, GameManager::AB_BALANCING_TEST_ID);
        SavedStats::SetStat(GameManager::AB_TEST_VARIANT, version);
    }
};

TEST_F(EconomyDataTest, BothBalancesLetANewPlayerHatchBuyAndBuildInTime) {
    const GameSettings& settings = GameSettings::Packaged();
    for (int version : {0, 1}) {
        SCOPED_TRACE(version);
        UseBalance(version);
        ASSERT_EQ(GameManager::GetBalanceVersion(), version);
        const PurchasableInfoSO* first = settings.Find(Pet::Breed::tigerCat);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetPrice(), 0);
        double hatched = first->GetUnlockTime();
        EXPECT_LE(hatched, 60) << "the first pet hatches within a minute";

        // The cheapest cat for sale, bought with one pet's earnings after it hatched.
        int second = INT32_MAX;
        for (Pet::Breed cat :
             {Pet::Breed::lynxCat, Pet::Breed::leopardCat, Pet::Breed::lionCat, Pet::Breed::blackLeopardCat})
            second = std::min(second, settings.Find(cat)->GetPrice());
        EXPECT_GT(second, 0);
        double secondBought = hatched + second / CoinsPerSecond(1);
        EXPECT_LE(secondBought, 10 * 60) << "a second pet in the first ten minutes";

        // Then two pets earn for the horses' house, which needs the pets the player has by then.
        const PurchasableInfoSO* horses = settings.Find(RoomsEnum::HorsesRoom);
        ASSERT_NE(horses, nullptr);
        double houseBought = secondBought + horses->GetPrice() / CoinsPerSecond(2);
        EXPECT_GE(houseBought, 30 * 60) << "the house is a goal, not a given";
        EXPECT_LE(houseBought, 70 * 60) << "the horses' house within about an hour";
        int ownedThen = 1 + 1 + 3;
        EXPECT_LE(horses->petsNeededToUnlockRoom, ownedThen);
        EXPECT_GT(horses->petsNeededToUnlockRoom, 1 + 3) << "the house waits for a bought pet";
    }
}

TEST_F(EconomyDataTest, TheBalanceVersionPicksItsEntryAndFallsBackToTheFirst) {
    PurchasableInfoSO info{.prices = {10, 20, 30}};
    struct Case {
        int version;
        int price;
    };
    for (Case c : {Case{0, 10}, Case{2, 30}, Case{5, 10}, Case{-1, 10}}) {
        UseBalance(c.version);
        EXPECT_EQ(info.GetPrice(), c.price) << c.version;
    }
    EXPECT_EQ(info.GetUnlockTime(), 0) << "an empty list is free and instant";
    // Another stored test than the balance keeps the first version.
    SavedStats::SetStat(GameManager::AB_TEST_ID, GameManager::AB_BALANCING_TEST_ID + 1);
    EXPECT_EQ(info.GetPrice(), 10);
}

TEST_F(EconomyDataTest, ADamagedPriceListNamesTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    for (Case c : {Case{R"({"pets":[{"useBreedAsName":true,"breed":1,"prices":[-5]}],"rooms":[]})", "pets[0].prices"},
                   Case{R"({"pets":[],"rooms":[{"useRoomAsName":true,"room":1,"unlockTimes":[60,-1]}]})",
                        "rooms[0].unlockTimes"},
                   Case{R"({"pets":[],"rooms":[{"useRoomAsName":true,"room":1,"petsNeededToUnlockRoom":-2}]})",
                        "rooms[0].petsNeededToUnlockRoom"},
                   Case{R"({"pets":[{"breed":1}],"rooms":[]})", "pets[0] has no name"},
                   Case{R"({"pets":[{"useBreedAsName":true,"breed":"lynx"}],"rooms":[]})", "breed"}}) {
        std::filesystem::path file = dataFolder / "prices.json";
        std::ofstream(file) << c.json;
        try {
            GameSettings::Load(file);
            ADD_FAILURE() << c.json;
        } catch (const std::exception& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("prices.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

}  // namespace
