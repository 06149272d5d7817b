// The own network as the game meets it: through the ad service, beside an outside network, with its library
// answering from its own thread.
#include "ads/ad_services.hpp"
#include "ads/ads_fixture.hpp"
#include "ads/norva/norva_ads.hpp"
#include "ads/norva/norva_ads_bridges.hpp"
#include "engine/audio/audio.hpp"
#include "engine/io/files.hpp"
#include "engine/render/sprites.hpp"
#include "platform/norva_ads/ads_library.hpp"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace {
using namespace Norvale;
namespace lib = platform::norva_ads;
using ads_testing::AdsTest;
using platform::ads::Ending;

constexpr int OWN = AdService::SERVICE_NORVAADS;
constexpr int KIDOZ = AdService::SERVICE_KIDOZ;

class OwnNetworkService : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        folder =
            std::filesystem::temp_directory_path() /
            ("own_network_service_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
        engine::io::SetDataFolder(folder);
        engine::Sprites::LoadAtlasFolder(engine::io::AssetsFolder() / "atlases");
        lib::ResetLibrary();
        NorvaAds::ResetClient(std::make_unique<NorvaAdsAndroid>());
        PlaceNorvaAds(scene());
        engine().FlushWakes();
    }
    void TearDown() override {
        lib::ResetLibrary();
        AdsTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    // Frames with a little real time for the library's thread, until `done` holds.
    bool Settle(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    void RunSettled(double seconds) {
        int frames = static_cast<int>(seconds / kFrame);
        Settle([] { return false; }, frames);
    }
    static int Count(std::string_view call) {
        auto calls = lib::ReceivedCalls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const std::string& line) { return line.starts_with(call); }));
    }
    // Shows a rewarded ad and watches it to the end; returns who showed it and the answer.
    std::pair<int, bool> WatchRewarded() {
        std::optional<bool> answer;
        EXPECT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_REWARD_COINS, [&](bool ok) { answer = ok; }));
        int shown_by = AdServices::active_service ? AdServices::active_service->service_id : -1;
        if (lib::CardShowing()) {
            RunSettled(lib::ShowSeconds(lib::Format::RewardedVideo) + 0.5);
            lib::TapClose();
        }
        EXPECT_TRUE(Settle([&] { return answer.has_value(); }));
        return {shown_by, answer.value_or(false)};
    }

    std::filesystem::path folder;
};

TEST_F(OwnNetworkService, FirstByItsPlaceThenFallsThroughToTheNextNetworkWhenItHasNoFill) {
    Fill(KIDOZ, "video", {platform::ads::Fill::Loaded, Ending::Completed});
    Configure({Network(OWN), Network(KIDOZ)},
              {{"reward_coins", OWN, "video", "unit", 1}, {"reward_coins", KIDOZ, "video", "unit", 2}});
    ASSERT_TRUE(Settle([] { return AdServices::Candidates("reward_coins").size() == 2; }));
    EXPECT_EQ(WatchRewarded(), std::make_pair(OWN, true));
    // The own library runs dry: its reload answers no fill, and the next show is the other network's.
    lib::SetScript(lib::Format::RewardedVideo, {lib::LoadAnswer::NoFill, lib::ShowAnswer::Watch});
    RunSettled(1);
    ASSERT_TRUE(Settle([] { return AdServices::CanShowAd(AdLocation::KEYWORD_REWARD_COINS); }));
    EXPECT_EQ(WatchRewarded(), std::make_pair(KIDOZ, true));
}

TEST_F(OwnNetworkService, NoFillBacksOffItsLoads) {
    lib::SetScript(lib::Format::RewardedVideo, {lib::LoadAnswer::NoFill, lib::ShowAnswer::Watch});
    Configure({Network(OWN)}, {{"reward_coins", OWN, "video"}});
    // The library answers on its own thread, so each wait starts a little after its load in game time; 30 s leaves
    // room for that and stays well before the fifth load, 24 s after the fourth.
    RunSettled(30);
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_REWARD_COINS));
    // At once, then after waits of 3, 6 and 12 s.
    EXPECT_EQ(Count("loadRewardedVideo"), 4);
}

TEST_F(OwnNetworkService, ForcedInterstitialsWaitOutTheFirstAdDelay) {
    AppConfigSettings settings = Settings();
    settings.first_ad_delay = 5;
    settings.next_ad_delay = 30;
    Configure({Network(OWN)}, {{"between_scenes", OWN, "interstitial"}}, settings);
    RunSettled(1);
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES));
    RunSettled(4.5);
    EXPECT_TRUE(AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES));
}

TEST_F(OwnNetworkService, AFailedOrShortenedShowAnswersFalseAndGivesTheGameBack) {
    for (lib::ShowAnswer show : {lib::ShowAnswer::Error, lib::ShowAnswer::CloseEarly}) {
        SCOPED_TRACE(static_cast<int>(show));
        TearDown();
        SetUp();
        lib::SetScript(lib::Format::RewardedVideo, {lib::LoadAnswer::Fill, show});
        Configure({Network(OWN)}, {{"reward_coins", OWN, "video"}});
        ASSERT_TRUE(Settle([] { return AdServices::CanShowAd(AdLocation::KEYWORD_REWARD_COINS); }));
        EXPECT_EQ(WatchRewarded(), std::make_pair(OWN, false));
        Frames(5);
        EXPECT_FALSE(engine().covered());
        EXPECT_EQ(engine::Audio::Current().volume(), 1.0f);
        EXPECT_EQ(engine::Time::scale(), 1.0f);
        EXPECT_EQ(AdServices::active_service, nullptr);
    }
}

}  // namespace
