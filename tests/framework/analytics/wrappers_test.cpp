// Ad impressions fanned out to the attribution and mobile analytics services: counts, milestones and first-day events.
#include "framework/analytics/analytics_helper.hpp"
#include "framework/analytics/engine_analytics_wrapper.hpp"
#include "framework/analytics/firebase_wrapper.hpp"
#include "framework/analytics/singular_wrapper.hpp"
#include "framework/persistence/saved_data.hpp"

#include "platform/sdk/attribution_sdk.hpp"
#include "platform/sdk/mobile_analytics.hpp"

#include "engine/core/time.hpp"
#include "engine/io/files.hpp"
#include "engine/io/preferences.hpp"
#include "support/engine_test.hpp"

#include <filesystem>
#include <map>

using namespace Norvale;
using platform::sdk::MobileAnalytics;

namespace {
// Sets up both analytics services on a fresh data folder. The services keep journals of the events
// they were given, and the tests compare the names found there. The wrappers hold static state,
// which is reset before and after each test.
class Wrappers : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MobileAnalytics::Reset();
        platform::sdk::EngineAnalytics::Reset();
        FirebaseWrapper::firebase_initialized = false;
        SingularWrapper::ResetForTests();
        EngineAnalyticsWrapper::ResetForTests();
        folder_ = std::filesystem::temp_directory_path() / ("norvale_wrappers_" + std::to_string(::getpid()));
        // A folder left behind under the same process id is removed before the preferences are
        // read, so that no old counts come in.
        std::filesystem::remove_all(folder_);
        engine::io::SetDataFolder(folder_);
        engine::io::Preferences::Reload();
        SavedData::Init();
        // Tests start as a returning user; the one about the first open sets the flag itself.
        SavedData::first_run = false;
        sdk_ = &scene().Create("SingularSDK").AddComponent<platform::sdk::AttributionSdk>();
        // The wrapper starts up over the following frames, so they have to run before a test can
        // count on the mobile service.
        scene().Create("Wrappers").AddComponent<FirebaseWrapper>();
        engine().FlushWakes();
        Frames(2);
    }
    void TearDown() override {
        // Pending saves are finished first, as they write into the folder that is removed next.
        SavedData::WaitForPendingSaves();
        std::filesystem::remove_all(folder_);
        FirebaseWrapper::firebase_initialized = false;
        SingularWrapper::ResetForTests();
        EngineAnalyticsWrapper::ResetForTests();
        EngineTest::TearDown();
    }
    // Names come in journal order with repeats kept, so that Count can tell an event sent twice
    // from one sent once.
    std::vector<std::string> MobileNames() const {
        std::vector<std::string> names;
        for (auto& event : MobileAnalytics::Journal())
            names.push_back(event.name);
        return names;
    }
    std::vector<std::string> AttributionNames() const {
        std::vector<std::string> names;
        for (auto& event : sdk_->journal())
            names.push_back(event.name);
        return names;
    }

    std::filesystem::path folder_;
    platform::sdk::AttributionSdk* sdk_ = nullptr;
};

// Names have to match in full: "ad_finished" does not count "ad_finished_10".
int Count(const std::vector<std::string>& names, const std::string& name) {
    return int(std::count(names.begin(), names.end(), name));
}
}  // namespace

TEST_F(Wrappers, ShownAdsCountAndEveryTenthUpToFiftyIsAMilestoneForBothServices) {
    ASSERT_TRUE(FirebaseWrapper::is_initialized());
    SingularWrapper::Init("key", "secret");
    ASSERT_TRUE(sdk_->started());
    EXPECT_TRUE(sdk_->limitedDataSharing());
    EXPECT_TRUE(sdk_->under13());
    EXPECT_EQ(sdk_->sessionTimeout(), SingularWrapper::SESSION_TIMEOUT);
    // None of these three may count: a panel that was shown, an interstitial that was only
    // clicked, and one with no action given. The total of 60 then comes from the rewarded ads
    // alone.
    AnalyticsHelper::TrackAdImpressions("admob", std::string("show"), "home", "panel");
    AnalyticsHelper::TrackAdImpressions("admob", std::string("click"), "home", "interstitial");
    AnalyticsHelper::TrackAdImpressions("admob", std::nullopt, "home", "interstitial");
    // Sixty goes one step of ten past the last milestone, which lets the test see that 60 sends
    // none.
    for (int i = 0; i < 60; ++i)
        AnalyticsHelper::TrackAdImpressions("admob", std::string("show"), "home", "rewarded");
    EXPECT_EQ(SavedData::GetInt("total_ads_finished"), 60);
    auto mobile = MobileNames();
    auto attribution = AttributionNames();
    EXPECT_EQ(Count(mobile, "ad_finished"), 60);
    EXPECT_EQ(Count(attribution, "ad_finished"), 60);
    for (std::string milestone :
         {"ad_finished_10", "ad_finished_20", "ad_finished_30", "ad_finished_40", "ad_finished_50"}) {
        EXPECT_EQ(Count(mobile, milestone), 1) << milestone;
        EXPECT_EQ(Count(attribution, milestone), 1) << milestone;
    }
    EXPECT_EQ(Count(mobile, "ad_finished_11") + Count(mobile, "ad_finished_60"), 0);
    EXPECT_EQ(Count(attribution, "app_open"), 1);
}

TEST_F(Wrappers, FirstDayMilestonesOnlyOnTheInstallDay) {
    SingularWrapper::Init("key", "secret");
    // With 14 already stored, the next shown ad is the fifteenth, the one with a first-day
    // milestone.
    SavedData::SetInt("total_ads_finished", 14);
    // Launched an hour ago, so still within the first 24 hours.
    SavedData::first_launch_timestamp = engine::WallClock::NowSeconds() - 3600;
    ImpressionData data{"max", "admob", "unit", "REWARDED", "EUR", 0.02};
    AnalyticsHelper::TrackAdImpressions("admob", std::string("show"), "home", "rewarded", data);
    EXPECT_EQ(Count(MobileNames(), "ad_finished_24h_15"), 1);
    EXPECT_EQ(Count(AttributionNames(), "ad_finished_24h_15"), 1);
    // The journal is kept in a local variable, so that the iterator found in it stays valid for
    // the checks below.
    auto journal = MobileAnalytics::Journal();
    auto impression = std::find_if(journal.begin(), journal.end(), [](auto& e) { return e.name == "ad_impression"; });
    ASSERT_NE(impression, journal.end());
    // The event carries USD although the data passed in says EUR, and the amount stays at 0.02.
    EXPECT_EQ(platform::sdk::ParameterText(*impression, "currency"), "USD");
    EXPECT_EQ(platform::sdk::ParameterText(*impression, "value"), "0.02");

    // The same step from 14 to 15 again, but now 25 hours after the launch (86400 + 3600 seconds).
    // The milestone count has to stay at the 1 from the first half.
    SavedData::SetInt("total_ads_finished", 14);
    SavedData::first_launch_timestamp = engine::WallClock::NowSeconds() - 86400 - 3600;
    AnalyticsHelper::TrackAdImpressions("admob", std::string("show"), "home", "rewarded");
    EXPECT_EQ(Count(MobileNames(), "ad_finished_24h_15"), 1);
    // The daily impression event has no such limit and is sent both times.
    EXPECT_EQ(Count(MobileNames(), "ad_impression_day"), 2);
}

TEST_F(Wrappers, AttributionWithoutKeyStaysSilentAndFirstOpenWaitsForGameTime) {
    // Without a key, Init stops all tracking and nothing reaches the journal. The later Init with
    // a key has to lift that stop again.
    SingularWrapper::Init("", "secret");
    EXPECT_TRUE(sdk_->IsAllTrackingStopped());
    EXPECT_FALSE(SingularWrapper::is_initialized());
    EXPECT_TRUE(sdk_->journal().empty());

    SavedData::first_run = true;
    auto& wrapper = scene().Create("Singular").AddComponent<SingularWrapper>();
    SingularWrapper::Init("key", "secret");
    EXPECT_FALSE(sdk_->IsAllTrackingStopped());
    // At scale 0 the run passes without any game time, so the countdown to the first open stands
    // still however long it lasts.
    engine::Time::SetScale(0);
    Run(10);
    EXPECT_EQ(Count(AttributionNames(), "first_open"), 0);
    engine::Time::SetScale(1);
    // Six seconds of game time are enough for the event to go out.
    Run(6);
    EXPECT_EQ(Count(AttributionNames(), "first_open"), 1);
    // Running on must not send it again; the timeout stays below zero once it has fired.
    Run(6);
    EXPECT_EQ(Count(AttributionNames(), "first_open"), 1);
    EXPECT_LT(wrapper.first_open_timeout, 0);
}

// The configuration may come after the scene that made the SDK's object is gone: the SDK lives on, and the app
// open still goes out.
TEST_F(Wrappers, AttributionSetUpAfterTheFirstSceneStillSendsTheAppOpen) {
    engine().RegisterScene("Map", 1, [](engine::Scene&) {});
    engine().LoadScene("Map");
    engine().FlushWakes();
    Frames(2);
    // Asserted because the checks below read the journal through sdk_, which would point to a
    // destroyed object if the SDK had gone with its scene.
    ASSERT_EQ(platform::sdk::AttributionSdk::Instance(), sdk_);
    SingularWrapper::Init("key", "secret");
    EXPECT_TRUE(SingularWrapper::is_initialized());
    EXPECT_EQ(Count(AttributionNames(), "app_open"), 1);
}

TEST_F(Wrappers, MobileAnalyticsStaysOffWhenItsDependenciesAreMissing) {
    // SetUp has already started the service, so its state is wound back before a new wrapper meets
    // the failed dependency check.
    FirebaseWrapper::firebase_initialized = false;
    MobileAnalytics::Reset();
    MobileAnalytics::SetNextStatus(platform::sdk::DependencyStatus::UnavailableMissing);
    ExpectErrors(0);
    scene().Create("Again").AddComponent<FirebaseWrapper>();
    Frames(3);
    EXPECT_FALSE(FirebaseWrapper::is_initialized());
    // An event tracked while the service is off is dropped, so the journal stays empty.
    FirebaseWrapper::TrackGenericEvent("anything");
    EXPECT_TRUE(MobileAnalytics::Journal().empty());
}

TEST_F(Wrappers, EngineAnalyticsEventsWaitForTheStartUpAndPiplIsRefused) {
    platform::sdk::EngineAnalytics::SetRequiredConsents({"PIPL", "GDPR"});
    // Tracked before any frame has run since the reset, so the event has to be kept until the
    // start-up is done: the journal is empty now and holds it two frames later.
    EngineAnalyticsWrapper::instance().TrackCustomEvent("room_opened",
                                                        platform::sdk::EventParameters{{"room", std::string("cats")}});
    // An event with an empty name is refused, which is why only one arrives.
    EngineAnalyticsWrapper::instance().TrackCustomEvent("");
    EXPECT_TRUE(platform::sdk::EngineAnalytics::Journal().empty());
    Frames(2);
    auto journal = platform::sdk::EngineAnalytics::Journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].name, "room_opened");
    auto consents = platform::sdk::EngineAnalytics::Consents();
    // Two consents are required but only PIPL gets an answer, and that answer is no. GDPR is left
    // unanswered.
    EXPECT_EQ(consents.size(), 1u);
    EXPECT_FALSE(consents.at("PIPL"));
}
