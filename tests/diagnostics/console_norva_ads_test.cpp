/*
 * Runs the own network's console page against a real client object on top of the resettable
 * platform library. Button presses go from the page to the client, and the lists on the page are
 * filled by answers that arrive some frames later. Tests therefore check the action message at
 * once but wait with Settle for the lists. The library and the client are static, so the fixture
 * renews both before each test.
 */
#include "ads/norva/norva_ads.hpp"
#include "ads/norva/norva_ads_bridges.hpp"
#include "ads/norva/norva_ads_wrapper.hpp"
#include "diagnostics/console/console_tabs.hpp"
#include "diagnostics/console/content_norva_ads.hpp"
#include "diagnostics/console/debug_console.hpp"
#include "diagnostics/diagnostics_fixture.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "platform/norva_ads/ads_library.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace {
using namespace Norvale;
using Utils::Debug::ContentNorvaAds;
using Utils::Debug::Console::DebugConsole;

class NorvaAdsPage : public diagnostics_testing::DiagnosticsTest {
protected:
    void SetUp() override {
        DiagnosticsTest::SetUp();
        // The library is reset before the new client is created, so the client does not begin with
        // an earlier test's filters or target.
        platform::norva_ads::ResetLibrary();
        NorvaAds::ResetClient(std::make_unique<NorvaAdsAndroid>());
        PlaceNorvaAds(scene());
        engine().FlushWakes();
    }
    void TearDown() override {
        platform::norva_ads::ResetLibrary();
        DiagnosticsTest::TearDown();
    }
    // The page as the own network's adapter adds it, shown.
    ContentNorvaAds& Page() {
        DebugConsole& console = PlaceConsole();
        console.onInputFieldChange(kCode);
        // Constructed only for its effect of adding the page, which is why the console is placed
        // first. The adapter is gone when this method returns, while the page stays.
        NorvaAdsWrapper adapter;
        Frames(1);
        engine::Object* page = engine().Find("Tab-NorvaAds", true);
        EXPECT_TRUE(page);
        console.console->ShowCustomTab(*page);
        Frames(1);
        return *page->GetComponent<ContentNorvaAds>();
    }
    // Runs up to 300 rounds of one frame and a 2 ms pause, which gives other threads time to
    // answer. It gives up without reporting, so each call is followed by an EXPECT on the same
    // value.
    void Settle(const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

TEST_F(NorvaAdsPage, RefusesBlankInputYetShowsTheClientsAnswers) {
    ContentNorvaAds& page = Page();
    // Spaces alone count as empty, and the refusal is shown even though the client has not been
    // started yet.
    page.input_ad_filter->SetText("   ");
    page.add_filter_button->onClick.Emit();
    EXPECT_EQ(page.action_message->text, "Ad Filter cannot be empty.");
    EXPECT_EQ(page.action_message->color, ContentNorvaAds::error_message_color);
    // The reads wait for the client's start and then answer.
    NorvaAds::instance->InitNativeBridge();
    NorvaAds::instance->Init();
    page.input_ad_filter->SetText("kids");
    page.add_filter_button->onClick.Emit();
    EXPECT_EQ(page.action_message->text, "Successfully added filter.");
    Settle([&] { return page.ad_filters_list_text->text == "kids\n"; });
    EXPECT_EQ(page.ad_filters_list_text->text, "kids\n");
    page.input_target_campaign->SetText("1234");
    page.set_target_button->onClick.Emit();
    Settle([&] { return page.target_campaign_text->text == "1234\n"; });
    EXPECT_EQ(page.target_campaign_text->text, "1234\n");
    page.clear_target_button->onClick.Emit();
    EXPECT_EQ(page.action_message->text, "Cleared target ad campaign.");
    // The list ends each entry with a line break, so a cleared target reads as a lone line break
    // and not as an empty text.
    Settle([&] { return page.target_campaign_text->text == "\n"; });
    EXPECT_EQ(page.target_campaign_text->text, "\n");
    EXPECT_FALSE(page.campaign_capping_toggle->isOn());
}

}  // namespace
