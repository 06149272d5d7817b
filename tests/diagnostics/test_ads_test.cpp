/*
 * Drives the test ad service by hand: ads are loaded, shown, pumped through Update and closed by
 * clicking a button of the screen. The fixture puts the screen's prefab in the persistent scene
 * and registers the service, and Unit ties an ad to a placement and to that service. ShowAd starts
 * a show, but the screen can open in a later Update, so the tests pump the service before they
 * look for it. Results are read from the states, the static counters and the screen's labels.
 */
#include "diagnostics/tests/test_ads.hpp"
#include "ads/ad_location.hpp"
#include "ads/ad_services.hpp"
#include "diagnostics/diagnostics_fixture.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "scenes/prefabs/debug_console.hpp"

#include <gmock/gmock.h>

namespace {
using namespace Norvale;

class TestAds : public diagnostics_testing::DiagnosticsTest {
protected:
    void SetUp() override {
        DiagnosticsTest::SetUp();
        engine().Guard({}, [&] { scenes::prefabs::PlaceTestAds(engine().persistentScene().Create("Kept")); });
        Frames(1);
        service = TestAdsWrapper::Register();
    }
    // AdServices keeps its counters in static members, so without the reset a show in one test
    // would break the exact counts in another.
    void TearDown() override {
        AdServices::Reset();
        DiagnosticsTest::TearDown();
    }
    // Links are set in both directions, and the service lists the unit as its own. The locations
    // vector keeps the placement alive after this helper returns.
    std::shared_ptr<AdData> Unit(const std::string& type, const std::string& keyword) {
        auto location = std::make_shared<AdLocation>();
        location->keyword = AdLocationKeyword(keyword);
        auto unit = std::make_shared<AdData>(AdService::SERVICE_TEST_ADS, "", "", type, location);
        location->ad = unit;
        unit->ad_service = service.get();
        service->ads.push_back(unit);
        locations.push_back(location);
        return unit;
    }
    engine::Object* Screen() { return engine().Find("TestAdScreen"); }

    std::shared_ptr<TestAdsWrapper> service;
    std::vector<std::shared_ptr<AdLocation>> locations;
};

TEST_F(TestAds, LoadWhatTheyServeAtOnceAndNothingElse) {
    auto first = Unit("video", "double_coins");
    auto second = Unit("video", "increase_status");
    auto banner = Unit("banner", "scene_banner");
    EXPECT_EQ(service->state, AdService::STATE_ENABLED);
    EXPECT_TRUE(service->LoadAd(first, std::nullopt));
    // Loading the first video also loaded its sibling, so one call serves the service's other
    // video units.
    EXPECT_EQ(second->state, AdData::STATE_LOADED);
    EXPECT_FALSE(service->LoadAd(first, std::nullopt));
    EXPECT_FALSE(service->LoadAd(banner, std::nullopt));
    EXPECT_EQ(banner->state, AdData::STATE_EMPTY);
    EXPECT_EQ(TestAdsWrapper::Register(), service);
}

TEST_F(TestAds, AShowOpensTheScreenUntilAButtonClosesIt) {
    auto unit = Unit("interstitial", "debug_console");
    service->LoadAd(unit, std::nullopt);
    ASSERT_TRUE(service->ShowAd(unit));
    EXPECT_EQ(AdServices::interstitials_shown, 1);
    EXPECT_EQ(AdServices::total_shown, 1);
    AdServices::Update();
    service->Update();
    ASSERT_TRUE(Screen());
    EXPECT_EQ(Screen()->GetComponent<TestAdsReferences>()->textAdTypeName->text, "interstitial");
    EXPECT_EQ(Screen()->GetComponent<TestAdsReferences>()->textAdLocationName->text, "debug_console");
    // No show lock: a minute later it is still up.
    for (int i = 0; i < 60 * 60; ++i) {
        engine().Frame(kFrame);
        service->Update();
    }
    EXPECT_EQ(service->state, AdService::STATE_SHOWING_AD);
    engine().Find("CloseSkippedButton")->GetComponent<engine::Button>()->onClick.Emit();
    Frames(1);
    EXPECT_FALSE(Screen());
    EXPECT_EQ(service->state, AdService::STATE_ENABLED);
    EXPECT_TRUE(service->ad_completed);
    EXPECT_FALSE(service->ShowAd(Unit("banner", "scene_banner")));
}

TEST_F(TestAds, AShowWithoutAPlacementOpensAnUndefinedScreenAfterSixFrames) {
    auto unit = Unit("video", "double_coins");
    unit->ad_location.reset();
    service->ShowAd(unit);
    service->location_showing = nullptr;
    // A show with no placement gets TRIES_LIMIT updates of waiting; the update after those opens
    // the screen anyway, with "undefined" as the type.
    for (int i = 0; i < TestAdsWrapper::TRIES_LIMIT; ++i)
        service->Update();
    EXPECT_FALSE(Screen());
    service->Update();
    ASSERT_TRUE(Screen());
    EXPECT_EQ(Screen()->GetComponent<TestAdsReferences>()->textAdTypeName->text, "undefined");
    // Closed at once as skipped, the show did not complete.
    engine().Find("CloseSkippedButton")->GetComponent<engine::Button>()->onClick.Emit();
    Frames(1);
    // The same button gave a completed show after a minute on screen, so completion depends on how
    // long the ad was up, not on which button closes it.
    EXPECT_FALSE(service->ad_completed);
}

}  // namespace
