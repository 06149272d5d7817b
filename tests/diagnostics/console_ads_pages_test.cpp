/*
 * Checks the console's ad and statistics pages against ad state that the tests write directly, so
 * no ad is ever loaded. The pages read the static configuration and service states frame by frame,
 * so a test changes a value, runs frames and then reads the texts. The fixture puts those static
 * states back afterwards, because the next test expects services that have not started.
 */
#include "ads/ad_data.hpp"
#include "ads/ad_services.hpp"
#include "diagnostics/console/console_tabs.hpp"
#include "diagnostics/console/content_ads.hpp"
#include "diagnostics/console/debug_console.hpp"
#include "diagnostics/diagnostics_fixture.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/config/app_config.hpp"

#include <gmock/gmock.h>

namespace {
using namespace Norvale::Utils::Debug::Console;
using Norvale::AdData;
using Norvale::AdServices;
using Norvale::AppConfig;

// The title is set because every described line begins with it.
struct Network : Norvale::AdService {
    Network() { title = "Kidoz"; }
};

// The unit keeps a plain pointer to the service, which must therefore outlive it. The fixture's
// member does: it is destroyed only after TearDown has reset the ad services.
std::shared_ptr<AdData> Unit(Norvale::AdService& service, int state, int max_attempts, int attempt, double timeout) {
    auto ad = std::make_shared<AdData>(4, "unit", "", "video", nullptr);
    ad->ad_service = &service;
    ad->type = "video";
    ad->state = state;
    ad->max_attempts = max_attempts;
    ad->attempt = attempt;
    ad->preload_timeout = timeout;
    return ad;
}

class AdsPages : public diagnostics_testing::DiagnosticsTest {
protected:
    void TearDown() override {
        AdServices::Reset();
        AppConfig::state = AppConfig::STATE_LOADING;
        DiagnosticsTest::TearDown();
    }
    Network network;
};

TEST_F(AdsPages, DescribeAUnitsAttemptsAndNextLoad) {
    struct Case {
        int state, max_attempts, attempt;
        double timeout;
        const char* text;
    };
    // Loads left are the maximum less the attempts: 3 - 1 = 2, and 3 - 3 = 0, which puts the next
    // load off to the next session. An attempt of -1 counts as none used, giving 3 and not 4, and
    // a maximum of -1 means unlimited. Times have at most two decimals, so 12.345 is shown as
    // 12.35.
    for (const Case& c : std::vector<Case>{
             {AdData::STATE_EMPTY, 3, 3, 0, "max load attempts: 3, loads left: 0, next load: next session."},
             {AdData::STATE_LOADED, 3, -1, 0, "max load attempts: 3, loads left: 3, next load: 0.00s."},
             {AdData::STATE_EMPTY, 3, 1, 2.5, "max load attempts: 3, loads left: 2, next load: 2.5s."},
             {AdData::STATE_EMPTY, -1, 4, 12.345,
              "max load attempts: unlimited, loads left: unlimited, next load: 12.35s."},
         })
        EXPECT_EQ(AdServiceData::Describe(*Unit(network, c.state, c.max_attempts, c.attempt, c.timeout)),
                  std::string("Kidoz, type: video, ") + c.text);
}

TEST_F(AdsPages, TheAdsPageWaitsForTheServicesThenFollowsEachUnit) {
    DebugConsole& console = PlaceConsole();
    Console& tabs = *console.console;
    console.onInputFieldChange(kCode);
    tabs.ShowCustomTab(tabs.content_ads->object());
    // A failed configuration must replace the waiting text, since the services will not come up by
    // themselves.
    AppConfig::state = AppConfig::STATE_FAILED;
    Frames(2);
    EXPECT_EQ(tabs.content_ads->loading_app_config->GetComponentInChildren<engine::Text>()->text,
              "Failed to load AppConfig.");

    auto unit = Unit(network, AdData::STATE_LOADING, -1, 0, 0);
    // The unit is listed before the services are reported as enabled, so the page finds it when it
    // builds its rows.
    AdServices::unique_ads = {unit};
    AppConfig::state = AppConfig::STATE_LOADED;
    AdServices::state = AdServices::STATE_ENABLED;
    Frames(2);
    ASSERT_THAT(tabs.content_ads->ad_service_data, testing::SizeIs(1));
    auto* row = tabs.content_ads->ad_service_data[0]->GetComponent<AdServiceData>();
    EXPECT_EQ(row->button_text->text, "Loading");
    // No event announces this change; the existing row has to notice it by reading its unit again
    // on the next frame.
    unit->state = AdData::STATE_LOADED;
    Frames(1);
    EXPECT_EQ(row->button_text->text, "Loaded");
    EXPECT_EQ(row->button_image->color.g, 1.0f);
    EXPECT_EQ(tabs.content_ads->consent_age_info->text,
              "Age over kids protection limit: False\nConsent to collect data: False");

    // Consent given while the page is hidden still shows when it is next opened.
    tabs.HideAllTabs();
    AdServices::allow_to_change_privacy_settings = true;
    AdServices::SetDataCollectionConsent(true);
    // No frame runs between the consent call and this check, so the text must be updated by the
    // call itself and not by the page's frame work.
    EXPECT_THAT(tabs.content_ads->consent_age_info->text, testing::EndsWith("Consent to collect data: True"));
    console.UpdateLastAdInfo("Kidoz", "video", true);
    EXPECT_EQ(tabs.content_ads->last_ad_info->text,
              "Last completed ad info:\nAd network: Kidoz\nAd type: video\nReward given: True\n");
}

TEST_F(AdsPages, TheStatsPageShowsTimersAndCountersOnceTheServicesRun) {
    // Fractions are written without a leading zero, and a timeout of 0 gives way to a phrase
    // instead of a number.
    EXPECT_EQ(ContentStats::TimeoutLine("Forced Ads Timeout: ", 0.25), "Forced Ads Timeout: .25");
    EXPECT_EQ(ContentStats::TimeoutLine("Forced Ads Timeout: ", 0), "Forced Ads Timeout: Ready To Show");
    DebugConsole& console = PlaceConsole();
    Console& tabs = *console.console;
    console.onInputFieldChange(kCode);
    tabs.ShowCustomTab(tabs.content_stats->object());
    Frames(1);
    EXPECT_EQ(tabs.content_stats->text_total_ads_shown_counter->text, "Total Ads Shown: AdServices Not Initialized");
    AppConfig::state = AppConfig::STATE_LOADED;
    AdServices::state = AdServices::STATE_ENABLED;
    AdServices::total_shown = 4;
    Frames(1);
    EXPECT_EQ(tabs.content_stats->text_total_ads_shown_counter->text, "Total Ads Shown: 4");
    // A hidden page does no work.
    tabs.HideAllTabs();
    AdServices::total_shown = 5;
    Frames(1);
    // The real counter is 5 by now; the old 4 shows that the hidden page did not refresh.
    EXPECT_EQ(tabs.content_stats->text_total_ads_shown_counter->text, "Total Ads Shown: 4");
}

}  // namespace
