// The framework root: its fixed start and tick order, one root per run, the ad overlay following the ad services,
// and the store saved on quit, waited for before the quit call returns.
#include "framework/root/norvale.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/io/files.hpp"
#include "framework/analytics/google_analytics.hpp"
#include "framework/config/ab_testing.hpp"
#include "framework/config/app_config.hpp"
#include "framework/config/framework_links.hpp"
#include "framework/debug_service/sdk_debug.hpp"
#include "framework/persistence/saved_data.hpp"
#include "framework/support/framework_fixture.hpp"

#include <gmock/gmock.h>

using namespace framework_testing;
using Norvale::AppConfig;
using SDKDebug = Norvale::Utils::Debug::SDKDebug;
using ::testing::ElementsAre;

namespace {
// Counts how often its object is switched on and off.
struct SwitchProbe : engine::Component {
    int enabled = 0;
    int disabled = 0;
    void OnEnable() override { ++enabled; }
    void OnDisable() override { ++disabled; }
};

class RootTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The fixture started the store and analytics as a test's own; the root starts them afresh, on a first run.
        Norvale::SavedData::Clear();
        Norvale::SavedData::initialized = false;
        Norvale::GoogleAnalytics::ResetForTests();
        auto& ads = Norvale::Links().ad_services;
        // The ad services start after the store, the configuration and the A/B tests, and before analytics.
        ads.init = [this] {
            bool before = Norvale::SavedData::IsInitialized() && !AppConfig::config_urls.empty() &&
                          Norvale::ABTesting::state == Norvale::ABTesting::STATE_INITIALIZING &&
                          Norvale::GoogleAnalytics::state == Norvale::GoogleAnalytics::STATE_DISABLED;
            calls.push_back(before ? "ads init" : "ads init out of order");
        };
        // Each frame they tick after the store and before analytics.
        ads.update = [this] {
            bool store_ticked = Norvale::SavedData::total_play_time > played_;
            played_ = Norvale::SavedData::total_play_time;
            bool analytics_ticked = Norvale::GoogleAnalytics::time_from_last_call > analytics_time_;
            calls.push_back(store_ticked && !analytics_ticked ? "ads update" : "ads update out of order");
        };
        ads.showing_ad = [this] { return showing_ad; };
        ads.on_application_pause = [this](bool paused) { calls.push_back(paused ? "ads paused" : "ads resumed"); };
    }
    // Analytics' time since its last hit, as the next frame's ads update should find it (not yet ticked).
    void NoteAnalytics() { analytics_time_ = Norvale::GoogleAnalytics::time_from_last_call; }
    int Starts() const { return int(std::count(calls.begin(), calls.end(), "ads init")); }

    std::vector<std::string> calls;
    bool showing_ad = false;
    double played_ = 0;
    double analytics_time_ = 0;
};

TEST_F(RootTest, StartsOnceInOrderAndTicksInTheSameOrder) {
    engine::Object& root = Norvale::PlaceFrameworkObjects(scene());
    engine().FlushWakes();
    EXPECT_THAT(calls, ElementsAre("ads init"));
    EXPECT_EQ(Norvale::GoogleAnalytics::state, Norvale::GoogleAnalytics::STATE_INITIALIZING);
    EXPECT_THAT(Pageviews(), ElementsAre("Loader"));
    EXPECT_EQ(AppConfig::state, AppConfig::STATE_LOADING) << "the configuration has started";
    EXPECT_EQ(Norvale::ABTesting::state, Norvale::ABTesting::STATE_INITIALIZING) << "a first run";
    EXPECT_THAT(SDKDebug::activated_debug_services(), ElementsAre(SDKDebug::ServiceName::StatsTracker));
    EXPECT_EQ(&root.scene(), &engine().persistentScene());

    calls.clear();
    NoteAnalytics();
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("ads update"));
    EXPECT_EQ(Norvale::Norvale::instance->fps_tracker->total_frames, 1);
}

TEST_F(RootTest, ASecondRootRemovesItselfAtOnceAndStartsNothing) {
    engine().RegisterScene("Norvale_Intro", 0, [](engine::Scene& scene) { Norvale::PlaceFrameworkObjects(scene); });
    engine().LoadScene("Norvale_Intro");
    Frames(1);
    auto first = Norvale::Norvale::instance;
    ASSERT_TRUE(first);
    engine().LoadScene("Norvale_Intro");
    Frames(2);
    EXPECT_EQ(Norvale::Norvale::instance, first);
    EXPECT_EQ(engine().FindAll<Norvale::Norvale>(true).size(), 1u);
    EXPECT_EQ(Starts(), 1);
}

TEST_F(RootTest, TheOverlayIsShownExactlyWhileAnAdShows) {
    engine::Object& root = Norvale::PlaceFrameworkObjects(scene());
    engine::Object& overlay = *scene().Find("Norvale/AdOverlay", true);
    auto& probe = overlay.AddComponent<SwitchProbe>();
    engine().FlushWakes();
    EXPECT_FALSE(overlay.activeSelf()) << "hidden at wake";
    EXPECT_EQ(Norvale::Norvale::adOverlay.get(), &overlay);
    Frames(3);
    showing_ad = true;
    Frames(3);
    EXPECT_TRUE(overlay.activeSelf());
    showing_ad = false;
    Frames(1);
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_EQ(probe.enabled, 1) << "the flag is written only when it changes";
    EXPECT_EQ(probe.disabled, 1);
    EXPECT_TRUE(root.activeSelf());
}

TEST_F(RootTest, ARootWithoutAnOverlayRunsNormally) {
    engine::Object& root = scene().Create("Norvale");
    root.AddComponent<Norvale::Norvale>();
    engine().FlushWakes();
    showing_ad = true;
    Frames(2);
    EXPECT_FALSE(Norvale::Norvale::adOverlay);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ads update") +
                  std::count(calls.begin(), calls.end(), "ads update out of order"),
              2);
}

TEST_F(RootTest, QuitWritesTheStoreAtOnceAndPausePassesToTheAds) {
    Norvale::PlaceFrameworkObjects(scene());
    Frames(1);
    Norvale::SavedData::WaitForPendingSaves();
    calls.clear();
    engine().Pause(true);
    engine().Pause(false);
    EXPECT_THAT(calls, ElementsAre("ads paused", "ads resumed"));
    // Changed just now, long before the autosave: the quit call itself writes it and waits for the write.
    Norvale::SavedData::SetString("last_words", "goodbye");
    engine().Quit();
    EXPECT_EQ(Norvale::SavedData::PendingSaves(), 0u);
    EXPECT_NE(ReadData(Norvale::SavedData::SAVED_DATA_FILE).find("goodbye"), std::string::npos);
}

}  // namespace
