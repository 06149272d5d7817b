// The framework root: its fixed start and tick order, one root per run, the ad overlay following the ad services,
// and the store saved on quit.
#include "framework/root/norvale.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "framework/config/ab_testing.hpp"
#include "framework/config/app_config.hpp"
#include "framework/config/framework_links.hpp"
#include "framework/debug_service/sdk_debug.hpp"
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
        auto& links = Norvale::Links();
        auto store = links.store;
        links.store.init = [this, store] {
            calls.push_back("store init");
            store.init();
        };
        links.store.update = [this] { calls.push_back("store update"); };
        links.store.save = [this] {
            calls.push_back("store save");
            return true;
        };
        links.ad_services.init = [this] {
            calls.push_back(AppConfig::config_urls.empty() ? "ads init before config" : "ads init");
        };
        links.ad_services.update = [this] { calls.push_back("ads update"); };
        links.ad_services.showing_ad = [this] { return showing_ad; };
        links.ad_services.on_application_pause = [this](bool paused) {
            calls.push_back(paused ? "ads paused" : "ads resumed");
        };
        links.analytics.init = [this] { calls.push_back("analytics init"); };
        links.analytics.update = [this] { calls.push_back("analytics update"); };
        links.analytics.track_pageview = [this](const std::string& page) { calls.push_back("page " + page); };
    }

    std::vector<std::string> calls;
    bool showing_ad = false;
};

TEST_F(RootTest, StartsOnceInOrderAndTicksInTheSameOrder) {
    engine::Object& root = Norvale::PlaceFrameworkObjects(scene());
    engine().FlushWakes();
    EXPECT_THAT(calls, ElementsAre("store init", "ads init", "analytics init", "page Loader"));
    EXPECT_EQ(AppConfig::state, AppConfig::STATE_LOADING) << "the configuration has started";
    EXPECT_EQ(Norvale::ABTesting::state, Norvale::ABTesting::STATE_INITIALIZING) << "a first run";
    EXPECT_THAT(SDKDebug::activated_services(), ElementsAre(SDKDebug::ServiceName::StatsTracker));
    EXPECT_EQ(&root.scene(), &engine().persistentScene());

    calls.clear();
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("store update", "ads update", "analytics update"));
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
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "store init"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "page Loader"), 1);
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
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ads update"), 2);
}

TEST_F(RootTest, QuitSavesTheStoreAndPausePassesToTheAds) {
    Norvale::PlaceFrameworkObjects(scene());
    Frames(1);
    calls.clear();
    engine().Pause(true);
    engine().Pause(false);
    engine().Quit();
    Frames(1);
    EXPECT_THAT(calls, ::testing::IsSupersetOf({"ads paused", "ads resumed", "store save"}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "store save"), 1);
}

}  // namespace
