// The own network end to end through the desktop's ad library: the adapter, the client, the Android bridge and the
// house card that holds the game while it shows.
#include "ads/ad_data.hpp"
#include "ads/norva/norva_ads.hpp"
#include "ads/norva/norva_ads_bridges.hpp"
#include "ads/norva/norva_ads_wrapper.hpp"
#include "engine/io/files.hpp"
#include "engine/render/sprites.hpp"
#include "platform/norva_ads/ads_library.hpp"
#include "support/engine_test.hpp"

#include <chrono>
#include <thread>

namespace {
using namespace Norvale;
namespace lib = platform::norva_ads;

// Drives the adapter directly, without AdServices. The library answers on its own thread and the
// answers are delivered in frames, so a test has to Settle between a request and the check of its
// outcome.
class OwnNetwork : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("own_network_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        engine::io::SetDataFolder(folder);
        engine::Sprites::LoadAtlasFolder(engine::io::AssetsFolder() / "atlases");
        lib::ResetLibrary();
        // The client is chosen before the scene object is placed, and FlushWakes wakes that object
        // before the adapter's Init.
        NorvaAds::ResetClient(std::make_unique<NorvaAdsAndroid>());
        PlaceNorvaAds(scene());
        engine().FlushWakes();
        adapter.Init();
        video = Unit(AdData::TYPE_VIDEO);
        interstitial_video = Unit(AdData::TYPE_INTERSTITIAL_VIDEO);
        interstitial = Unit(AdData::TYPE_INTERSTITIAL);
    }
    void TearDown() override {
        lib::ResetLibrary();
        EngineTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    // Adds a unit to adapter.ads, which is how the adapter knows of units it was not itself asked
    // to load. The unit is given a plain pointer to the fixture's adapter, so it must not be used
    // after the test.
    std::shared_ptr<AdData> Unit(std::string_view type) {
        auto unit = std::make_shared<AdData>(AdService::SERVICE_NORVAADS, "key", "key", std::string(type), nullptr);
        unit->SetAdService(&adapter);
        adapter.ads.push_back(unit);
        return unit;
    }
    // Frames until the library's thread has answered and the answer has been delivered.
    void Settle(const std::function<bool()>& done) {
        // Up to 200 frames with 2 ms of sleep each, at least 0.4 s in all; frames alone could run
        // out before the thread answers. Running out is not reported here, so the caller's next
        // check has to catch it.
        for (int i = 0; i < 200 && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    void Load(const std::shared_ptr<AdData>& unit) {
        // A failed assertion leaves only this helper, and the test carries on after it.
        ASSERT_TRUE(adapter.LoadAd(unit, std::nullopt));
        // Suits answers that change the state. An Error answer leaves the unit loading, so this
        // would wait out every frame.
        Settle([&] { return unit->state != AdData::STATE_LOADING; });
    }

    std::filesystem::path folder;
    NorvaAdsWrapper adapter;
    std::shared_ptr<AdData> video, interstitial_video, interstitial;
};

TEST_F(OwnNetwork, RewardedVideoHoldsTheGameAndRewardsInALaterFrame) {
    Load(video);
    EXPECT_EQ(video->state, AdData::STATE_LOADED);
    // Both video kinds share the library's one cache.
    EXPECT_EQ(interstitial_video->state, AdData::STATE_LOADED);
    ASSERT_TRUE(adapter.ShowAd(video));
    EXPECT_EQ(adapter.state, AdService::STATE_SHOWING_AD);
    // One show uses up the shared cache, so both video kinds turn empty at once, though only one
    // was shown.
    EXPECT_EQ(video->state, AdData::STATE_EMPTY);
    EXPECT_EQ(interstitial_video->state, AdData::STATE_EMPTY);
    Frames(1);
    EXPECT_TRUE(engine().covered());
    double game_time = engine::Time::time();
    // Far past the 5 s show lock: the game's frames stand still, so the lock does not end the show.
    Run(lib::ShowSeconds(lib::Format::RewardedVideo) + 0.5);
    // Exact equality is meant: the clock must not move at all while the game is covered.
    EXPECT_EQ(engine::Time::time(), game_time);
    EXPECT_EQ(adapter.state, AdService::STATE_SHOWING_AD);
    lib::TapClose();
    EXPECT_EQ(adapter.state, AdService::STATE_SHOWING_AD) << "the close arrives in a later frame";
    Settle([&] { return adapter.state != AdService::STATE_SHOWING_AD; });
    EXPECT_FALSE(engine().covered());
    EXPECT_EQ(adapter.state, AdService::STATE_ENABLED);
    EXPECT_TRUE(adapter.ad_completed);
}

// The first show is watched in full only to leave ad_completed true; the second must end with it
// false, which proves that a show does not keep the earlier result.
TEST_F(OwnNetwork, EarlyCloseGivesNoRewardAndDoesNotInheritTheLastOne) {
    Load(video);
    ASSERT_TRUE(adapter.ShowAd(video));
    Run(lib::ShowSeconds(lib::Format::RewardedVideo) + 0.5);
    lib::TapClose();
    Settle([&] { return adapter.state != AdService::STATE_SHOWING_AD; });
    ASSERT_TRUE(adapter.ad_completed);

    // CloseEarly makes the library end the show by itself, so no TapClose follows.
    lib::SetScript(lib::Format::RewardedVideo, {lib::LoadAnswer::Fill, lib::ShowAnswer::CloseEarly});
    Load(video);
    ASSERT_TRUE(adapter.ShowAd(video));
    Settle([&] { return adapter.state != AdService::STATE_SHOWING_AD; });
    EXPECT_FALSE(adapter.ad_completed);
    EXPECT_FALSE(engine().covered());
}

// The callbacks are called directly on the client, so each effect is checked at once, without
// playing frames. Of the two rewarded video errors only SHOW_ERROR ends the show; a timeout
// belongs to loading and leaves it running.
TEST_F(OwnNetwork, OnlyAnErrorOfTheShownKindEndsTheShow) {
    Load(video);
    ASSERT_TRUE(adapter.ShowAd(video));
    Frames(2);
    // A load error of another kind arrives while the video plays.
    NorvaAds::instance->OnInterstitialErrorCallback("NETWORK_ERROR");
    EXPECT_EQ(adapter.state, AdService::STATE_SHOWING_AD);
    NorvaAds::instance->OnRewardedVideoErrorCallback("TIMEOUT_ERROR: slow");
    EXPECT_EQ(adapter.state, AdService::STATE_SHOWING_AD);
    NorvaAds::instance->OnRewardedVideoErrorCallback("SHOW_ERROR");
    EXPECT_EQ(adapter.state, AdService::STATE_ENABLED);
    EXPECT_FALSE(adapter.ad_completed);
    // With no show running an error ends nothing and reports nothing.
    adapter.ad_completed = true;
    NorvaAds::instance->OnRewardedVideoErrorCallback("SHOW_ERROR");
    // Still the true set by hand above. The failed show had left false, so handling the error a
    // second time would be noticed.
    EXPECT_TRUE(adapter.ad_completed);
}

TEST_F(OwnNetwork, LoadAnswersReachTheUnits) {
    int answers = 0;
    NorvaAds::OnInterstitialNoFill.Add([&](const Ads::NorvaAdsEvent&) { ++answers; });
    NorvaAds::OnInterstitialError.Add([&](const Ads::NorvaAdsEvent&) { ++answers; });
    struct Case {
        lib::LoadAnswer answer;
        int state;
    };
    for (Case c :
         {Case{lib::LoadAnswer::NoFill, AdData::STATE_EMPTY}, Case{lib::LoadAnswer::Error, AdData::STATE_LOADING},
          Case{lib::LoadAnswer::TimeoutError, AdData::STATE_LOADING}}) {
        // An error case leaves the unit in STATE_LOADING, so each case starts again from empty.
        interstitial->state = AdData::STATE_EMPTY;
        lib::SetScript(lib::Format::Interstitial, {c.answer, lib::ShowAnswer::Watch});
        ASSERT_TRUE(adapter.LoadAd(interstitial, std::nullopt));
        int before = answers;
        // Waits for the event and not for a change of state, because after either error the unit
        // stays in STATE_LOADING and a wait on the state would never end early. The count is taken
        // after LoadAd, as the answer comes in a later frame.
        Settle([&] { return answers > before; });
        EXPECT_EQ(interstitial->state, c.state) << int(c.answer);
    }
    auto banner = Unit(AdData::TYPE_BANNER);
    // A banner is refused outright, and its state stays untouched.
    EXPECT_FALSE(adapter.LoadAd(banner, std::nullopt));
    EXPECT_EQ(banner->state, AdData::STATE_EMPTY);
}

TEST_F(OwnNetwork, InterstitialCountsOnceOpened) {
    Load(interstitial);
    ASSERT_TRUE(adapter.ShowAd(interstitial));
    Frames(2);
    // Closed after only two frames, yet the ad counts as completed; a rewarded video closed early
    // does not.
    lib::TapClose();
    Settle([&] { return adapter.state != AdService::STATE_SHOWING_AD; });
    EXPECT_TRUE(adapter.ad_completed);
}

TEST_F(OwnNetwork, AShowThatThrowsLeavesTheAdapterFree) {
    Load(video);
    // With the bridge class gone, the show call throws. The adapter has to turn that into a plain
    // false and return to STATE_ENABLED, or it would stay busy with a show that never began.
    platform::java::Uninstall(lib::kBridgeClass);
    EXPECT_FALSE(adapter.ShowAd(video));
    EXPECT_EQ(adapter.state, AdService::STATE_ENABLED);
    // Puts the package back for the tests that follow. The checks above are EXPECTs, so this runs
    // even when they fail.
    platform::java::ResetPackage();
}

TEST_F(OwnNetwork, PanelShowsWithoutHoldingTheGame) {
    auto panel = Unit(AdData::TYPE_PANEL);
    Load(panel);
    EXPECT_EQ(panel->state, AdData::STATE_LOADED);
    // False here does not mean that nothing appeared: the panel is in the scene, as the last check
    // shows, but it is not a show that the adapter waits on.
    EXPECT_FALSE(adapter.ShowAd(panel));
    EXPECT_EQ(adapter.state, AdService::STATE_ENABLED);
    EXPECT_FALSE(engine().covered());
    EXPECT_NE(engine().Find("NorvaAdsPanelPlay"), nullptr);
}

TEST(NorvaAdsClient, EventsRaiseOnlyTheirOwnHandlersInOrder) {
    NorvaAds::ResetClient(std::make_unique<NorvaAdsDummy>());
    std::vector<int> seen;
    NorvaAds::OnRewardedVideoCompleted.Add([&](const Ads::NorvaAdsEvent& e) { seen.push_back(int(e.id)); });
    NorvaAds::OnRewardedVideoCompleted.Add([&](const Ads::NorvaAdsEvent& e) {
        // The offset of 100 tells the second handler from the first: event id 16 is recorded as 16
        // and then 116, which also fixes the order.
        seen.push_back(100 + int(e.id));
        EXPECT_EQ(std::any_cast<std::string>(e.data), "");
    });
    NorvaAds client;
    client.OnNativeMessage("OnRewardedVideoCompletedCallback", "");
    // Neither this message nor the next may add to the list.
    client.OnNativeMessage("OnRewardedVideoClosedCallback", "x");
    client.OnNativeMessage("RequestProductionAppId", "x");
    EXPECT_EQ(seen, (std::vector<int>{16, 116}));
}

TEST(NorvaAdsClient, WaitingCallsRunInOrderAfterInit) {
    NorvaAds::ResetClient(std::make_unique<NorvaAdsDummy>());
    std::vector<std::string> order;
    // Asked for before any client exists, so both calls have to wait for Init.
    NorvaAds::GetTargetAdCampaign([&](std::string) { order.push_back("target"); });
    NorvaAds::GetFilters([&](std::vector<std::string>) { order.push_back("filters"); });
    EXPECT_TRUE(order.empty());
    NorvaAds client;
    client.Init();
    // A second Init must not run the waiting calls again.
    client.Init();
    EXPECT_EQ(order, (std::vector<std::string>{"target", "filters"}));
}

TEST(NorvaAdsClient, ConversionModelReadsWhatItCan) {
    EXPECT_FALSE(ConversionModel::FromJson("").has_value());
    EXPECT_FALSE(ConversionModel::FromJson("not json").has_value());
    // An empty object is valid and gives a model with empty fields, whereas unreadable text gives
    // no model.
    auto empty = ConversionModel::FromJson("{}");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->name.empty());
    auto model = ConversionModel::FromJson(R"({"name":"n","levels":[{"keyword":"k","link":"l"}]})");
    ASSERT_TRUE(model.has_value());
    EXPECT_EQ(model->levels.at(0).link, "l");
}

TEST(NorvaAdsClient, HandlersMayBeAddedFromManyThreads) {
    NorvaAds::Event event;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // Each thread adds and removes 100 handlers while the others do the same, then leaves
            // one that does nothing.
            for (int i = 0; i < 100; ++i)
                event.Remove(event.Add([](const Ads::NorvaAdsEvent&) {}));
            event.Add([](const Ads::NorvaAdsEvent&) {});
        });
    for (auto& thread : threads)
        thread.join();
    // A plain int is enough, as the threads have been joined. Five handlers remain, four idle and
    // this one, so a single Raise must count exactly 1.
    int calls = 0;
    event.Add([&](const Ads::NorvaAdsEvent&) { ++calls; });
    event.Raise(Ads::NorvaAdsEvent(Ads::NorvaAdsEvent::eventId::PANEL_SHOW, std::string()));
    EXPECT_EQ(calls, 1);
}

}  // namespace
