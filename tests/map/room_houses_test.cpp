// The room houses on the map, as the map builds them: the timer's text, time off by an ad, the purchase that needs
// enough pets, the map's list of walkers and the buy pop-up's slots.
#include "ads/panels/no_ads_panel.hpp"
#include "economy/economy_fixture.hpp"
#include "economy/player_controller.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_objects.hpp"
#include "map/map_manager.hpp"
#include "map/map_walkable.hpp"
#include "map/room_handler.hpp"
#include "map/room_lock_controller.hpp"
#include "map/room_purchasable.hpp"
#include "pets/age_look.hpp"
#include "shell/animation/animations_controller_ui.hpp"
#include "shell/game/game_manager.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <tuple>

namespace {

// A pet figure that is what the test says.
class FakePet : public engine::Component, public IMapPet {
public:
    // One flag decides both stage answers below, so a fake pet is either hatched or in the cradle
    // and never both.
    bool hatched = true;
    float alpha = 1;
    void SetPetAlpha(float _value) override { alpha = _value; }
    float GetPetAlpha() override { return alpha; }
    engine::Transform& GetTransform() override { return transform(); }
    bool IsHatchedStage() override { return hatched; }
    bool IsCradleStage() override { return !hatched; }
    bool IsAdult() override { return true; }
    bool IsBusy() override { return false; }
    std::string GetSkin() override { return "tigerCatAdult"; }
    float GetAgeAlpha() override { return 1; }
    std::string GetBreedString() override { return "tigerCat"; }
};

// A walker that is not a pet (as the raccoon is).
class FakeWalker : public engine::Component, public IMapWalkable {
public:
    // Starts fully opaque and simply keeps the last value set, so a test can read what a fade left
    // behind.
    float alpha = 1;
    void SetPetAlpha(float _value) override { alpha = _value; }
    float GetPetAlpha() override { return alpha; }
    engine::Transform& GetTransform() override { return transform(); }
};

class RoomHousesTest : public economy_testing::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        scene().Create("GameManager").AddComponent<GameManager>();
        map = &scene().Create("MapManager").AddComponent<MapManager>();
        shop = &scene().Create("ShopController").AddComponent<ShopController>();
    }

    // A horses-room house that costs 100 coins, needs `needed` pets and builds for 600 s.
    RoomHandler& House(int needed) {
        // The house is built by hand, added to the map's rooms and given two frames to start. A
        // test that builds several must destroy each and clear the map's list itself.
        engine::Object& holder = scene().Create("HorsesRoomHouse");
        auto& house = holder.AddComponent<RoomHandler>();
        house.room = RoomsEnum::HorsesRoom;
        house.sceneToEnter = Scenes::HorsesRoom;
        house.timeReduceForAd = 60;
        auto& purchase = holder.AddComponent<RoomPurchasable>();
        auto info = std::make_shared<PurchasableInfoSO>();
        info->useRoomAsName = true;
        info->room = RoomsEnum::HorsesRoom;
        info->petsNeededToUnlockRoom = needed;
        info->prices = {100};
        info->unlockTimes = {600};
        purchase.purchasableInfo = info;
        engine::Ref<RoomHandler> held(house);
        // The purchase reports success through this signal, which is what starts the build. The
        // handler is held by a checked reference, so a signal that comes after the house is gone
        // does nothing.
        purchase.onSuccessfulPurchase.Connect(engine::Ref<RoomPurchasable>(purchase), [held] {
            if (held) held->OnSuccessfulBuy();
        });
        house.roomPurchasable = purchase;
        map->rooms.emplace_back(house);
        Frames(2);
        // The game's own build time for the room has been put in place at the start; the test's replaces it.
        house.buildTime = 600;
        house.buildTimeLeft = 600;
        return house;
    }

    // Hatched pets are made first and cradle pets after them: Pets(1, 1) gives one of each. They
    // go straight into the map's pet list rather than through AssignPet, so call this before the
    // map sorts its pets, or have it sort them again.
    void Pets(int hatched, int inCradle) {
        for (int i = 0; i < hatched + inCradle; ++i) {
            engine::Object& parent = scene().Create("PetParent");
            auto& pet = scene().Create("Pet", &parent.transform()).AddComponent<FakePet>();
            pet.hatched = i < hatched;
            map->pets.emplace_back(&pet);
        }
    }

    MapManager* map = nullptr;
    ShopController* shop = nullptr;
};

TEST(RoomHouseTimer, ShowsMinutesAndSecondsUnderAnHourAndTheHourOfTheDayAbove) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut, not rounded, and negative time shows as zero. Whole days drop out: 90000
    // s is 25 hours, which leaves 1 hour, and 89994 s is 24:59:54, which leaves no hours and so
    // falls back to the short form.
    for (Case c : {Case{0.0f, "00:00"}, Case{-5.0f, "00:00"}, Case{59.9f, "00:59"}, Case{3599.5f, "59:59"},
                   Case{3600.0f, "01:00:00"}, Case{90000.0f, "01:00:00"}, Case{89994.0f, "59:54"}})
        EXPECT_EQ(RoomHandler::FormTimerString(c.seconds), c.text) << c.seconds;
}

TEST_F(RoomHousesTest, TooFewPetsRefuseThePurchaseAndExactlyEnoughBuyAndStartTheBuild) {
    Wallet(0);
    // One hatched and one cradle pet make two, one short of the three needed.
    Pets(1, 1);
    RoomHandler& house = House(3);
    PlayerController::player.money = 500;
    house.TryToPurchaseRoom();
    EXPECT_FALSE(house.isRoomUnlocked);
    EXPECT_EQ(PlayerController::player.GetMoney(), 500);

    // The map has to sort its pets afresh for the new one to count. The flag is lowered and both
    // lists are emptied first, so that the two earlier pets are not listed twice. One hatched and
    // two in the cradle then make exactly three, which shows that cradle pets count.
    map->petsInitialized = false;
    map->hatchedPets.clear();
    map->cradlePets.clear();
    Pets(0, 1);
    map->InitializePets();
    house.TryToPurchaseRoom();
    EXPECT_TRUE(house.isRoomUnlocked);
    EXPECT_EQ(PlayerController::player.GetMoney(), 400);
    EXPECT_TRUE(PlayerController::WasRoomUnlocked(RoomsEnum::HorsesRoom));
    Run(10);
    // Ten seconds off the 600 leave 590, and the next check wants the player's saved build time to
    // follow the house's own countdown.
    EXPECT_NEAR(house.buildTimeLeft, 590.0f, 0.1f);
    EXPECT_NEAR(PlayerController::GetBuildTime(RoomsEnum::HorsesRoom), house.buildTimeLeft, 0.01f);
}

TEST_F(RoomHousesTest, AnAdsOwnTimeComesOffOnceAndWithoutAnAdOnlyTheSkip) {
    struct Case {
        const char* what;
        bool adShown;
        bool completed;
        float expectedLeft;
    };
    // The ad started 30 s ago; a stale pause time an hour old must never count. One wallet serves every case.
    Wallet(500);
    // Every case starts with 500 s left, and a completed ad is worth 60 s. Switched off: 500 - 60
    // = 440. Watched for 30 s: 500 - 60 - 30 = 410. Interrupted: only the 30 s spent away come
    // off, which gives 470.
    for (Case c : {Case{"no ad (switched off)", false, true, 440.0f}, Case{"watched", true, true, 410.0f},
                   Case{"interrupted", true, false, 470.0f}}) {
        PlayerController::player.money = 500;
        RoomHandler& house = House(0);
        // The purchase result is delivered directly, without going through the price and pet
        // checks, because only the countdown matters here.
        house.OnSuccessfulBuy();
        house.buildTimeLeft = 500;
        GameManager* manager = GameManager::instance();
        // This hour-old time is marked as not recorded. Were it counted, 3600 s would come off and
        // the 500 s build would be over.
        manager->pauseTime = engine::WallClock::Now() - std::chrono::hours(1);
        manager->pauseTimeRecorded = false;
        if (c.adShown) {
            manager->pauseTime = engine::WallClock::Now() - std::chrono::seconds(30);
            manager->pauseTimeRecorded = true;
        }
        house.ReduceBuildTimeAfterAd(c.completed);
        EXPECT_NEAR(house.buildTimeLeft, c.expectedLeft, 0.5f) << c.what;
        // The mark must be down afterwards, or the same pause could be taken off a second time.
        EXPECT_FALSE(manager->pauseTimeRecorded) << c.what;
        // The next case builds another house for the same room, so this one is destroyed, both
        // lists are emptied and a frame is run for the removal to take effect.
        engine::Destroy(house.object());
        map->rooms.clear();
        shop->rooms.clear();
        Frames(1);
    }
}

TEST_F(RoomHousesTest, WithNoAdToShowTheSkipOpensTheNoAdsPanelAndTakesNoTimeOff) {
    Wallet(500);
    RoomHandler& house = House(0);
    house.OnSuccessfulBuy();
    engine::Object& holder = scene().Create("NoAdsPanel");
    auto& noAds = holder.AddComponent<NoAdsPanel>();
    engine::Object& panel = scene().Create("NoAdsPanelRoot", &holder.transform());
    // The panel starts hidden, so finding it active later shows that the refused ad opened it.
    panel.SetActive(false);
    noAds.panel = engine::Ref<engine::Object>(panel);
    Norvale::PanelAds& ads = Norvale::PanelAds::current();
    // The ad callbacks are shared state. They are copied here and put back right after the call,
    // before any check, so that tests run later get their own behaviour again.
    Norvale::PanelAds kept = ads;
    ads.can_show_ad = [](std::string_view) { return false; };
    GameManager::showRewarded = true;
    house.ReduceBuildTimeForAd();
    ads = kept;
    EXPECT_TRUE(panel.activeSelf());
    // No frame runs between the purchase and this check, so the countdown has not moved and the
    // time can be compared exactly.
    EXPECT_FLOAT_EQ(house.buildTimeLeft, 600.0f);
    EXPECT_FALSE(GameManager::instance()->pauseTimeRecorded);
}

TEST_F(RoomHousesTest, TimeAwayFinishesABuildAndTheBuildButtonBuildsOnce) {
    Wallet(500);
    RoomHandler& house = House(0);
    house.OnSuccessfulBuy();
    // 599 s off 600 leave one second, so the build is not ready. The next 5 s overshoot what is
    // left, which must finish the build as well as an exact hit would.
    map->ReduceBuildTimesBy(599);
    EXPECT_FALSE(house.readyToBeBuilt);
    map->ReduceBuildTimesBy(5);
    EXPECT_TRUE(house.readyToBeBuilt);
    house.OnBuildRoomButtonClicked();
    EXPECT_TRUE(PlayerController::IsRoomBuilt(RoomsEnum::HorsesRoom));
    EXPECT_TRUE(house.roomIsBuilt);
    // A built house takes no more time off.
    float left = house.buildTimeLeft;
    map->ReduceBuildTimesBy(100);
    EXPECT_EQ(house.buildTimeLeft, left);
}

TEST_F(RoomHousesTest, EveryMapPetThatRegistersIsListedInOrderAndOtherWalkersAreNot) {
    auto& first = scene().Create("First").AddComponent<FakePet>();
    auto& raccoon = scene().Create("Raccoon").AddComponent<FakeWalker>();
    auto& second = scene().Create("Second").AddComponent<FakePet>();
    map->AssignPet(first);
    EXPECT_EQ(map->GetActivePetsList().size(), 1u);
    map->AssignPet(raccoon);
    map->AssignPet(second);
    // The size is asserted because the next line reads index 1. The second pet must sit there
    // although the raccoon registered between the two, while the full walker list counts all
    // three.
    ASSERT_EQ(map->GetActivePetsList().size(), 2u);
    EXPECT_EQ(map->GetActivePetsList()[1].get(), &second);
    EXPECT_EQ(map->activeWalkableList.size(), 3u);
}

TEST_F(RoomHousesTest, WalkersJustInFrontOfAnEnteredHouseVanishAndFartherOnesFadeByDistance) {
    map->fadeCof = 10;
    engine::Object& house = scene().Create("House");
    house.transform().SetPosition({0.0f, 0.0f, 10.0f});
    struct Case {
        float z;
        float alpha;
    };
    std::vector<std::pair<FakeWalker*, float>> walkers;
    // The house stands at z = 10 and smaller z is in front of it. Level with it or behind it
    // nothing fades. At 9 the walker is one unit in front and vanishes completely; at 5 the
    // distance over fadeCof gives 5 / 10 = 0.5; at -1 the result is 11 / 10, held at 1.
    for (Case c : {Case{10.0f, 1.0f}, Case{12.0f, 1.0f}, Case{9.0f, 0.0f}, Case{5.0f, 0.5f}, Case{-1.0f, 1.0f}}) {
        auto& walker = scene().Create("Walker").AddComponent<FakeWalker>();
        walker.transform().SetPosition({0.0f, 0.0f, c.z});
        map->AssignPet(walker);
        walkers.emplace_back(&walker, c.alpha);
    }
    map->FadeOutPets(0.5f, house.transform());
    // Runs a little longer than the half-second fade, so the alphas are read after it has ended.
    Run(0.6);
    for (auto [walker, alpha] : walkers)
        EXPECT_NEAR(walker->alpha, alpha, 0.01f) << walker->transform().position().z;
    // Fading in brings every walker back to full alpha, including the one that had vanished.
    map->FadeInPets(0.5f);
    Run(0.6);
    for (auto [walker, alpha] : walkers)
        EXPECT_NEAR(walker->alpha, 1.0f, 0.01f);
}

TEST_F(RoomHousesTest, APopupSlotShowsAGrownPetWithoutTheBabysDiaperAndAChildWithIt) {
    engine::Canvas& canvas = engine::CreateCanvas(scene(), "Canvas");
    for (auto [skin, age, grown] : {std::tuple{"lynxCatAdult", 1.0f, true}, std::tuple{"lynxCatChild", 0.2f, false}}) {
        engine::RectTransform& slot = engine::CreateElement(canvas, "Slot", {100, 100});
        auto& element = slot.object().AddComponent<RoomLockGridElement>();
        engine::RectTransform& figure = engine::CreateElement(slot, "Cat", {100, 100});
        auto& graphic = figure.object().AddComponent<engine::SkeletonGraphic>("cat");
        element.petsAnimControllers.emplace_back(&figure.object().AddComponent<AnimationsControllerUI>());
        // The controllers have to wake before a skin and age are put on the figure.
        engine().FlushWakes();
        element.EnablePetSkeleton(skin, age);
        // A child has nothing playing on this track, so the entry may be null and is tested before
        // its animation is read.
        engine::TrackEntry* worn = graphic.state().GetCurrent(Pet::age_look::kGrownTrack);
        EXPECT_EQ(worn ? worn->animation().name : "", grown ? Pet::age_look::kGrownAnimation : "") << skin;
        engine::TrackEntry* blend = graphic.state().GetCurrent(Pet::age_look::kBlendTrack);
        ASSERT_TRUE(blend) << skin;
        // The blend track's alpha is the age itself: 1.0 for the adult and 0.2 for the child.
        EXPECT_FLOAT_EQ(blend->alpha, age);
    }
}

TEST_F(RoomHousesTest, TheBuyPopupFillsSlotsWithPetsAndLocksTheButtonOnlyWhileSlotsStayEmpty) {
    struct Case {
        int needed;
        int hatched;
        int inCradle;
        std::size_t empty;
        bool locked;
    };
    // No slot at all fills nothing and keeps the lock hidden, however many pets there are.
    for (Case c : {Case{0, 2, 0, 0, false}, Case{3, 1, 1, 1, true}, Case{2, 2, 1, 0, false}}) {
        // The pets come before the house, because building the house runs frames in which the map
        // may already sort them.
        Pets(c.hatched, c.inCradle);
        RoomHandler& house = House(c.needed);
        engine::Object& popup = scene().Create("BuyPopup");
        auto& lock = popup.AddComponent<RoomLockController>();
        lock.roomHandler = house;
        engine::Object& padlock = scene().Create("Lock", &popup.transform());
        lock.buyButtonLockImage = engine::Ref<engine::Image>(&padlock.AddComponent<engine::Image>());
        engine::Object& grid = scene().Create("Grid", &popup.transform());
        engine::Object& slot = scene().Create("Slot", &popup.transform());
        auto& element = slot.AddComponent<RoomLockGridElement>();
        element.checkMarkVisual = engine::Ref<engine::Object>(scene().Create("Check", &slot.transform()));
        // The slot is only a template for the grid's copies, so it stays hidden. It hangs beside
        // the grid and not in it, which keeps it out of the child count below.
        slot.SetActive(false);
        lock.gridContainer = engine::Ref<engine::Object>(grid);
        lock.gridElementPrefab = engine::Ref<engine::Object>(slot);
        Frames(2);
        EXPECT_EQ(lock.lockedGridElements.size(), c.empty) << c.needed;
        EXPECT_EQ(padlock.activeSelf(), c.locked) << c.needed;
        EXPECT_EQ(grid.transform().childCount(), static_cast<std::size_t>(c.needed));
        // Also called when no slot is locked, so an empty list has to be accepted. The second that
        // follows gives the animation time to play before its pop-up is destroyed.
        lock.AnimateLockedElements();
        Run(1.0);
        engine::Destroy(popup);
        engine::Destroy(house.object());
        map->rooms.clear();
        // The map's pet lists and its sorted flag are reset so that the next case counts only its
        // own pets.
        map->pets.clear();
        map->petsInitialized = false;
        map->hatchedPets.clear();
        map->cradlePets.clear();
        Frames(1);
    }
}

}  // namespace
