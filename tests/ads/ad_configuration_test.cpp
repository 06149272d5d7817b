#include "ads/ad_reporting.hpp"
#include "ads/ad_services.hpp"
#include "ads/adapters/soomla_wrapper.hpp"
#include "ads_fixture.hpp"
#include "engine/io/files.hpp"
#include "engine/io/preferences.hpp"
#include "framework/config/framework_links.hpp"
#include "framework/persistence/saved_data.hpp"
#include "platform/ads/ad_quality_sdk.hpp"
#include "platform/sdk/attribution_sdk.hpp"
#include "platform/sdk/mobile_analytics.hpp"

#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <mutex>
#include <thread>

namespace {
using namespace Norvale;
using ads_testing::AdsTest;

// The wait is 0 up to attempt 0, then 3 doubled for each further attempt: attempt 4 gives 3 * 8 =
// 24 and attempt 30 gives 3 * 2^29 = 1610612736. Attempt 31 would need 3221225472, more than an
// int holds, so it stays at the largest int.
TEST(AdDataTest, BackOffDoublesAndSaturatesAtTheLargestInt) {
    constexpr int LARGEST = std::numeric_limits<int>::max();
    const std::pair<int, int> cases[] = {
        {-1, 0}, {0, 0}, {1, 3}, {2, 6}, {4, 24}, {30, 1610612736}, {31, LARGEST}, {1000, LARGEST}, {LARGEST, LARGEST}};
    for (auto [n, wait] : cases)
        EXPECT_EQ(AdData::GetTimeoutLenght(n), wait) << n;
    AdData unit(4, "k", "", "video", nullptr);
    // A counter already at the largest int has to stay there; one more step would overflow a
    // signed int.
    unit.attempt = LARGEST;
    unit.SetEmpty();
    EXPECT_EQ(unit.attempt, LARGEST);
    EXPECT_EQ(unit.preload_timeout, LARGEST);
}

TEST_F(AdsTest, ReReadingKeepsEachPlacementAndBindingOnceAndSkipsNetworksWithoutSettings) {
    // Built by hand rather than with the Network helper, so that it carries an id and a title but
    // no settings.
    AppConfigAdNetwork bare;
    bare.ad_network_id = AdService::SERVICE_IRONSOURCE;
    bare.title = "no settings";
    Configure({Network(AdService::SERVICE_KIDOZ), bare}, {{"reward_coins", AdService::SERVICE_KIDOZ, "video"},
                                                          {"double_coins", AdService::SERVICE_KIDOZ, "video"},
                                                          {"reward_coins", AdService::SERVICE_IRONSOURCE, "video"}});
    ASSERT_EQ(AdServices::ad_services.size(), 1u);
    // The two Kidoz placements ask for the same unit, so they share one AdData.
    EXPECT_EQ(AdServices::unique_ads.size(), 1u);
    // Going back to the loading state makes the next frame read the same configuration again.
    // Without the check for known entries the three bindings would become six. The binding to the
    // network without settings is still counted among the three, although it has no service.
    AdServices::state = AdServices::STATE_LOADING_CONFIG;
    Frames(1);
    EXPECT_EQ(AdServices::ad_services.size(), 1u);
    EXPECT_EQ(AdServices::ad_locations.size(), 3u);
    EXPECT_EQ(AdServices::ad_services[0]->ads.size(), 1u);
    // The network without settings never started, so nothing asked its SDK.
    EXPECT_TRUE(Sdk(AdService::SERVICE_IRONSOURCE).calls().empty());
}

TEST_F(AdsTest, AChildGetsChildKeysAndChildFlagsOnEveryNetwork) {
    for (bool over_age : {false, true}) {
        SCOPED_TRACE(over_age);
        // The fixture is rebuilt by hand for each age, because the static services and the
        // recorded SDK calls would otherwise carry over from the first pass.
        TearDown();
        SetUp();
        Links().store.set_int("age_over_kids_protection_limit", over_age ? 1 : 0);
        // Consent is stored as given in both passes, so the age alone decides whether it counts.
        Links().store.set_int("gave_consent_to_collect_data", 1);
        Configure({Network(AdService::SERVICE_IRONSOURCE), Network(AdService::SERVICE_KIDOZ),
                   Network(AdService::SERVICE_SUPER_AWESOME)},
                  {{"reward_coins", AdService::SERVICE_KIDOZ, "video"},
                   {"reward_coins", AdService::SERVICE_SUPER_AWESOME, "video"},
                   {"reward_coins", AdService::SERVICE_IRONSOURCE, "video"}});
        // A child cannot consent.
        EXPECT_EQ(AdServices::consent_to_collect_data(), over_age);
        // Kidoz starts with two keys, the other two networks with the first one alone.
        const char* key1 = over_age ? "init adult-key1" : "init child-key1";
        EXPECT_EQ(Sdk(AdService::SERVICE_KIDOZ).calls().at(0),
                  over_age ? "init adult-key1,adult-key2" : "init child-key1,child-key2");
        EXPECT_EQ(Sdk(AdService::SERVICE_SUPER_AWESOME).calls().at(0), key1);
        EXPECT_EQ(Sdk(AdService::SERVICE_IRONSOURCE).calls().at(0), key1);
        platform::ads::ScriptedAdNetwork& mediation = Sdk(AdService::SERVICE_IRONSOURCE);
        EXPECT_EQ(mediation.consent(), over_age);
        const char* flag = over_age ? "false" : "true";
        for (const char* key :
             {"is_child_directed", "AdColony_COPPA", "AdMob_TFCD", "Vungle_coppa", "Chartboost_Coppa"})
            EXPECT_EQ(mediation.MetaData(key), flag) << key;
        // This flag is expected as 0 or 1, while the flags above are the words true and false.
        EXPECT_EQ(mediation.MetaData("Pangle_COPPA"), over_age ? "0" : "1");
        EXPECT_EQ(mediation.MetaData("is_deviceid_optout"), over_age ? "false" : "true");
        // Expected for both ages, unlike the flags that follow the age.
        EXPECT_EQ(mediation.MetaData("do_not_sell"), "true");
        // Loads are requested while frames run, so the load call is looked for after half a
        // second. Its number depends on the age too: 201 for an adult, 101 for a child.
        Run(0.5);
        auto& sa = Sdk(AdService::SERVICE_SUPER_AWESOME).calls();
        EXPECT_NE(std::find(sa.begin(), sa.end(), over_age ? "load video 201" : "load video 101"), sa.end());
    }
}

TEST_F(AdsTest, TrackerRequestsReachTheServerWithEscapedValues) {
    httplib::Server server;
    // The handler runs on the server's threads while the test reads the list, so both sides take
    // the lock.
    std::mutex mutex;
    std::vector<std::string> seen;
    server.Get("/track", [&](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        seen.push_back(request.target);
        response.set_content("ok", "text/plain");
    });
    // The free port is chosen here, before the tracker link is built from it.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });

    AppConfigSettings settings = Settings();
    settings.ad_tracker_enabled = true;
    settings.ad_tracker_link = "http://127.0.0.1:" + std::to_string(port) + "/track";
    Fill(AdService::SERVICE_KIDOZ, "interstitial");
    // The title and the key hold a space, an ampersand and a hash, which would split or cut the
    // query if they were sent unescaped.
    Configure({Network(AdService::SERVICE_KIDOZ, "Kids & Co #1")},
              {{"between_scenes", AdService::SERVICE_KIDOZ, "interstitial", "a b&c", 0, 0, 5, 9}}, settings);
    ASSERT_TRUE(FramesUntil([] { return AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES); }));
    bool done = false;
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_BETWEEN_SCENES, [&](bool) { done = true; }));
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    // Gives the first request that reports a show and passes over other actions; the string is
    // empty until one has arrived.
    auto shown = [&] {
        std::lock_guard lock(mutex);
        for (const std::string& target : seen)
            if (target.find("action=show") != std::string::npos) return target;
        return std::string();
    };
    // The request may arrive after the ad has answered, so this waits up to 200 * 10 ms = 2 s.
    for (int i = 0; i < 200 && shown().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Stopping lets listen_after_bind return, which join waits for. After that no handler adds to
    // the list.
    server.stop();
    serving.join();
    // The text before the platform parameter is compared exactly, including the order of the
    // parameters. The id 5 and the campaign 9 are the last two numbers of the placement. If no
    // request came, the empty string fails the comparison.
    EXPECT_EQ(shown().substr(0, shown().find("&platform=")),
              "/track?action=show&ad_network=Kids%20%26%20Co%20%231&ad_type=interstitial&ad_count=1"
              "&ad_id=5&ad_key=a%20b%26c&ad_location=between_scenes&ad_campaign_id=9");
    EXPECT_NE(shown().find("&bundle_id="), std::string::npos);
}

TEST_F(AdsTest, TheEventLogNamesTheNetworkOfAShownAd) {
    std::vector<std::pair<std::string, std::string>> logged;
    // Keeps just the object and the type of each event, which is what the search below compares.
    Links().event_log.record = [&](const std::string&, const std::string& object, const std::string& type,
                                   const std::string&, double) { logged.emplace_back(object, type); };
    Fill(AdService::SERVICE_KIDOZ, "interstitial");
    Configure({Network(AdService::SERVICE_KIDOZ)}, {{"between_scenes", AdService::SERVICE_KIDOZ, "interstitial"}},
              Settings());
    ASSERT_TRUE(FramesUntil([] { return AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES); }));
    bool done = false;
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_BETWEEN_SCENES, [&](bool) { done = true; }));
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    // Searches the whole log, so other events around the show do not matter.
    EXPECT_NE(std::find(logged.begin(), logged.end(), std::pair<std::string, std::string>("ads_kidoz", "ads_shown")),
              logged.end());
    // An id without a known network has to give a name too, not an empty text.
    EXPECT_EQ(AdReporting::GetAdNetworkObjectByServiceID(0), "none");
}

// A fresh saved-data store in a folder of its own, with the mobile analytics collecting into an empty journal.
std::filesystem::path FreshSavedDataWithAnalytics(const std::string& prefix) {
    // The process id keeps test processes that run side by side out of each other's folder, and
    // removing the folder first clears leftovers of an earlier process with the same id.
    auto folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // The folder has to be set before the preferences are reloaded and the saved data starts, or
    // they would read from the previous place. The caller removes the returned folder when done.
    engine::io::SetDataFolder(folder);
    engine::io::Preferences::Reload();
    SavedData::Init();
    platform::sdk::MobileAnalytics::Reset();
    platform::sdk::MobileAnalytics::SetAnalyticsCollectionEnabled(true);
    return folder;
}

TEST_F(AdsTest, TrackedShowsReachTheImpressionAnalytics) {
    using platform::sdk::MobileAnalytics;
    std::filesystem::path folder = FreshSavedDataWithAnalytics("norvale_ad_impressions_");
    ImpressionData revenue{"mediation", "kidoz", "unit", "interstitial", "USD", 0.25};
    AdReporting::TrackAdImpressions("Kidoz", "show", "between_scenes", "interstitial", revenue);
    AdReporting::TrackAdImpressions("Kidoz", "show", "start_panel", "panel", revenue);
    AdReporting::TrackAdImpressions("Kidoz", "click", "between_scenes", "interstitial", revenue);
    // The journal is copied before the reset empties it. Clean-up comes ahead of the ASSERT below,
    // because a failing ASSERT leaves the test at once.
    std::vector<platform::sdk::AnalyticsEvent> sent = MobileAnalytics::Journal();
    MobileAnalytics::Reset();
    // Three calls raise the counter by one, for the shown interstitial.
    EXPECT_EQ(SavedData::GetInt("total_ads_finished"), 1);
    // Saves may still be running, and one that ends later could write into the folder while it is
    // being removed.
    SavedData::WaitForPendingSaves();
    std::filesystem::remove_all(folder);
    // Only the shown interstitial counts; the panel and the click send nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "ad_impression");
    EXPECT_EQ(platform::sdk::ParameterText(sent[0], "ad_source"), "kidoz");
}

TEST_F(AdsTest, AdQualityStartReleasesTheConfigurationOnce) {
    AppConfig::settings = Settings();
    // Puts the configuration in the state of waiting for this start, so that the release can be
    // seen as a change.
    AppConfig::state = AppConfig::STATE_LOADING;
    AppConfig::initializing_app_config_data = true;
    SoomlaWrapper::Init();
    // Without a key the configuration is released at once and nothing reaches the SDK.
    EXPECT_EQ(AppConfig::state.load(), AppConfig::STATE_LOADED);
    EXPECT_FALSE(AppConfig::initializing_app_config_data.load());
    EXPECT_TRUE(platform::ads::AdQualitySdk::Get().keys().empty());

    AppConfig::settings->soomla_app_key = "quality-key";
    AppConfig::state = AppConfig::STATE_LOADING;
    // The SDK answers from its own thread while the fallback may fire too: the release happens once.
    platform::ads::AdQualitySdk::Get().Script(platform::ads::AdQualitySdk::Answer::Success,
                                              std::chrono::milliseconds(20));
    SoomlaWrapper::Init();
    // The second start must add nothing: the SDK is expected to have received the key a single
    // time.
    SoomlaWrapper::Init();
    // The fallback is called directly from another thread while the answer is due after 20 ms. The
    // checks hold whichever of the two comes first.
    std::thread racing([] { SoomlaWrapper::TimeOut(); });
    racing.join();
    // Waits at most 100 * 10 ms = 1 s; the check after the loop fails if the release never came.
    for (int i = 0; i < 100 && AppConfig::state.load() != AppConfig::STATE_LOADED; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(AppConfig::state.load(), AppConfig::STATE_LOADED);
    auto& sdk = platform::ads::AdQualitySdk::Get();
    ASSERT_EQ(sdk.keys(), std::vector<std::string>{"quality-key"});
    EXPECT_EQ(sdk.consent(), false);
    std::string id = sdk.user_ids().at(0);
    // The user id is ten characters long, made of capital letters and digits, and is kept in the
    // store.
    EXPECT_EQ(id.size(), 10u);
    EXPECT_EQ(id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
    EXPECT_EQ(Links().store.get_string("soomla_uid", ""), id);
    // After a reset the wrapper starts again and has to send the stored id, not make a new one, so
    // the SDK sees the same user.
    SoomlaWrapper::Reset();
    SoomlaWrapper::Init();
    EXPECT_EQ(sdk.user_ids().at(1), id);
}

TEST_F(AdsTest, TheMediationsImpressionIsTrackedWithItsRevenueAndReportedToAttribution) {
    using platform::sdk::MobileAnalytics;
    std::filesystem::path folder = FreshSavedDataWithAnalytics("norvale_mediation_impression_");
    auto& attribution = scene().Create("SingularSDK").AddComponent<platform::sdk::AttributionSdk>();
    attribution.SetCredentials("key", "secret");
    ASSERT_TRUE(attribution.StartSession());
    // The last field is the revenue, left empty on purpose so that the attribution event has to
    // cope without one.
    platform::ads::AdImpression impression{"inst-7",  "Kids Video",   "auction-3", "toybox",
                                           "Between", "interstitial", std::nullopt};
    Fill(AdService::SERVICE_IRONSOURCE, "interstitial",
         {.fill = platform::ads::Fill::Loaded, .impression = impression});
    Configure({Network(AdService::SERVICE_IRONSOURCE)},
              {{"between_scenes", AdService::SERVICE_IRONSOURCE, "interstitial"}});
    ASSERT_TRUE(FramesUntil([] { return AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES); }));
    bool done = false;
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_BETWEEN_SCENES, [&](bool) { done = true; }));
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    // Gives the tracking that works without impression data time to run, so that a duplicate would
    // be in the journal when it is read.
    Run(2);
    std::vector<platform::sdk::AnalyticsEvent> sent = MobileAnalytics::Journal();
    MobileAnalytics::Reset();
    SavedData::WaitForPendingSaves();
    std::filesystem::remove_all(folder);
    // The show is tracked once, with the impression's data, not a second time without it after the wait.
    ASSERT_EQ(std::count_if(sent.begin(), sent.end(), [](const auto& event) { return event.name == "ad_impression"; }),
              1);
    auto shown =
        std::find_if(sent.begin(), sent.end(), [](const auto& event) { return event.name == "ad_impression"; });
    // The two services expect different spellings: ironSource in the analytics, IronSource in the
    // attribution event.
    EXPECT_EQ(platform::sdk::ParameterText(*shown, "ad_platform"), "ironSource");
    EXPECT_EQ(platform::sdk::ParameterText(*shown, "ad_source"), "toybox");
    // An impression without revenue reports none to the attribution service.
    ASSERT_FALSE(attribution.journal().empty());
    const platform::sdk::AttributionEvent& revenue = attribution.journal().back();
    EXPECT_EQ(revenue.name, "ad_revenue");
    // A missing attribute comes back as an empty string, so it fails the comparisons below instead
    // of passing unnoticed.
    auto attribute = [&](const std::string& key) {
        for (const auto& [name, value] : revenue.attributes)
            if (name == key) return value;
        return std::string();
    };
    EXPECT_EQ(attribute("ad_platform"), "IronSource");
    // The empty revenue is sent as the text 0 rather than left out.
    EXPECT_EQ(attribute("ad_revenue"), "0");
    EXPECT_EQ(attribute("ad_unit_id"), "inst-7");
    EXPECT_EQ(attribute("ad_impression_id"), "auction-3");
}

}  // namespace
