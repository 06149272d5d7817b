/*
 * Covers the integration tests that ship with the game, the controller that runs them and the
 * console page that shows them. A test returns a list of results whose first entry is the
 * headline; the page finds a row by that headline and colours each line by its result. The
 * controller builds its tests from JSON data, runs them on a timer and reports to the page, which
 * therefore has to exist before the runs begin. Some tests read the shared application
 * configuration, which the fixture restores after each case.
 */
#include "ads/ad_services.hpp"
#include "diagnostics/console/console_tabs.hpp"
#include "diagnostics/console/content_integration_test.hpp"
#include "diagnostics/console/debug_console.hpp"
#include "diagnostics/diagnostics_fixture.hpp"
#include "diagnostics/tests/fixed_tests.hpp"
#include "diagnostics/tests/integration_test_controller.hpp"
#include "diagnostics/tests/service_tests.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/config/app_config.hpp"
#include "platform/sdk/attribution_sdk.hpp"

#include <gmock/gmock.h>

namespace {
using namespace Norvale;
using Utils::Debug::Console::ContentIntegrationTest;
using Utils::Debug::Console::IntegrationTestEntry;
using Result = IntegrationTestResult::Result;
using testing::HasSubstr;

// A test whose checks answer as it is told.
class Scripted : public IntegrationTest {
public:
    // Both checks succeed unless a test changes them, so each case sets only what it wants to go
    // wrong.
    Result packages = Result::Succeeded;
    Result configs = Result::Succeeded;
    std::vector<std::string> ids;
    Result CheckIfPackagesWereAdded() override { return packages; }
    Result CheckIfConfigsWereLoaded() override {
        // The ids are filled in during the check and replaced on every call, so a repeated run
        // neither sees nor adds to those of the run before.
        network_ids = ids;
        return configs;
    }
};

IntegrationTestDataRoot Data(std::vector<IntegrationTestData> entries) {
    return {std::move(entries)};
}

class IntegrationTests : public diagnostics_testing::DiagnosticsTest {
protected:
    // The account and the network list are static and outlive a test. Resetting them here keeps
    // one case from deciding the outcome of the next, even when it stops early at a failed
    // assertion.
    void TearDown() override {
        AppConfig::account = AppConfig::ACCOUNT_NORVALE;
        AppConfig::ad_networks.clear();
        DiagnosticsTest::TearDown();
    }
    ContentIntegrationTest& Page() {
        auto& console = PlaceConsole();
        return *console.console->content_integration_tests;
    }
    // The page owns the entries; these pointers are only borrowed and hold as long as the page
    // keeps its rows. Fetch them again after an update that may add some.
    static std::vector<IntegrationTestEntry*> Rows(ContentIntegrationTest& page) {
        std::vector<IntegrationTestEntry*> rows;
        for (auto& entry : page.integration_test_entries)
            rows.push_back(entry.get());
        return rows;
    }
};

TEST_F(IntegrationTests, TheBaseReportRunsEachCheckOnceWithItsFixedLines) {
    Scripted test;
    test.name = "Kidoz";
    test.ids = {"key-a", "key-b"};
    auto report = test.TestIntegration();
    // With everything succeeding the report has a headline and four lines, the configuration line
    // at index 3 with one id per line below it.
    ASSERT_EQ(report.size(), 5u);
    EXPECT_EQ(report[0].text, "Kidoz");
    EXPECT_EQ(report[0].result, Result::Succeeded);
    EXPECT_EQ(report[3].text, "Configs were loaded\nNetwork Ids:\nkey-a\nkey-b");

    test.packages = Result::Warning;
    test.configs = Result::Failed;
    test.ids = {};
    report = test.TestIntegration();
    // The report is one line shorter now, so the configuration line moves to index 2. The headline
    // takes the worst result: a warning and a failure together make it failed.
    ASSERT_EQ(report.size(), 4u);
    EXPECT_EQ(report[2].text, "Configs were not loaded");
    EXPECT_EQ(report[0].result, Result::Failed);

    IntegrationTest missing;
    missing.name = "Norvale.NoSuchTest";
    missing.class_not_found = true;
    report = missing.TestIntegration();
    // When the class is unknown, no checks run; the report is just the headline and the reason.
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(report[1].text, "Could not find test class");
    EXPECT_EQ(report[0].result, Result::Failed);
}

TEST_F(IntegrationTests, ThePageMatchesRowsByTheirHeadlineAndKeepsThemExpanded) {
    // Seconds are rounded to two decimals, and a negative time stands for no further attempt.
    EXPECT_EQ(ContentIntegrationTest::TimerText(3.456f), "Time till next attempt: 3.46");
    EXPECT_EQ(ContentIntegrationTest::TimerText(-1), "All integration tests passed");
    EXPECT_EQ(ContentIntegrationTest::GetTextWithColor("x", Result::Warning), "<color=#FFEB04FF>x</color>");
    ContentIntegrationTest& page = Page();
    // The detail line of this first report mentions Singular too. If rows were matched on their
    // full text, the next update would overwrite this row instead of adding a second one.
    page.UpdateTestResult(
        {{"Default Packages Test", Result::Failed}, {"Singular package is not added", Result::Warning}});
    page.UpdateTestResult({{"Singular", Result::Failed}, {"Packages were not added", Result::Failed}});
    ASSERT_EQ(Rows(page).size(), 2u);
    IntegrationTestEntry& singular = *Rows(page)[1];
    EXPECT_EQ(singular.short_text, "<color=#FF0000FF>Singular</color>");
    // A click expands the row. The reference taken before is used again after the next update, so
    // the page has to refresh the entry in place; a rebuilt row would lose its expanded state.
    singular.button->onClick.Emit();
    page.UpdateTestResult({{"Singular", Result::Succeeded}, {"Packages were added", Result::Succeeded}});
    ASSERT_EQ(Rows(page).size(), 2u);
    EXPECT_TRUE(singular.show_full);
    EXPECT_EQ(singular.text->text, "<color=#00FF00FF>Singular</color>\n<color=#00FF00FF>Packages were added</color>\n");
    EXPECT_THAT(Rows(page)[0]->full_text, HasSubstr("Default Packages Test"));
}

TEST_F(IntegrationTests, RunsRepeatAtDoublingIntervalsWhileATestFails) {
    ContentIntegrationTest& page = Page();
    engine::Object& holder = scene().Create("IntegrationTestController");
    auto& controller = holder.AddComponent<IntegrationTestController>();
    Frames(1);
    // One class that exists, one that does not and one that is switched off, to cover each way an
    // entry can be handled.
    controller.GetTests(R"({"data": [{"argument": "dummy", "test_class": "Norvale.DummyTest", "enabled": true},
                                     {"argument": "x", "test_class": "Norvale.NoSuchTest", "enabled": true},
                                     {"argument": "y", "test_class": "Norvale.KidozTest", "enabled": false}]})");
    ASSERT_EQ(controller.integration_tests.size(), 7u);
    // Just past the first interval of 5 seconds, so one run has happened. As it failed, the wait
    // doubles to 10; the next run, inside the following 10 seconds, doubles it to 20. The
    // tolerance of 0.2 covers the overshoot and the frame steps.
    Run(5.1);
    // Looks a row up by its uncoloured headline, anew on each call, and gives null if there is
    // none.
    auto row = [&](const std::string& headline) -> IntegrationTestEntry* {
        for (auto* entry : Rows(page))
            if (entry->headline == headline) return entry;
        return nullptr;
    };
    ASSERT_TRUE(row("Dummy Test"));
    EXPECT_THAT(row("Dummy Test")->full_text, HasSubstr("Test exception"));
    EXPECT_THAT(row("Norvale.NoSuchTest")->full_text, HasSubstr("Could not find test class"));
    // A test that raised an error adds no build symbols.
    EXPECT_THAT(row("Scripting Define Symbols")->full_text, testing::Not(HasSubstr("KST_DEBUG")));
    EXPECT_NEAR(controller.timer, 10, 0.2);
    Run(10);
    // The dummy test raises an error on its first run and gives a proper report on its second.
    // Only then does its symbol show up among the scripting symbols.
    EXPECT_THAT(row("Dummy Test")->full_text, HasSubstr("<color=#FF0000FF>Packages were not initialised</color>"));
    EXPECT_THAT(row("Scripting Define Symbols")->full_text, HasSubstr("<color=#00FF00FF>KST_DEBUG</color>"));
    EXPECT_NEAR(controller.timer, 20, 0.2);
    EXPECT_FALSE(controller.all_tests_passed);
}

TEST_F(IntegrationTests, MissingOrBrokenDataIsAFailureNotAPass) {
    ContentIntegrationTest& page = Page();
    engine::Object& holder = scene().Create("IntegrationTestController");
    auto& controller = holder.AddComponent<IntegrationTestController>();
    Frames(1);
    // No data at all, then text that is not valid JSON. Either could leave a list with nothing
    // failing in it, so the problem has to be reported as a failed result of its own.
    for (const std::optional<std::string>& data : {std::optional<std::string>{}, std::optional<std::string>{"{"}}) {
        controller.GetTests(data);
        // Called directly, so the test need not wait for the timer.
        controller.Run();
        EXPECT_FALSE(controller.all_tests_passed);
        EXPECT_NE(page.status->text, "All integration tests passed");
        EXPECT_THAT(Rows(page)[0]->full_text, HasSubstr("<color=#FF0000FF>Integration test data</color>"));
    }
}

TEST_F(IntegrationTests, FixedTestsJudgeTheAccountAndTheSwitches) {
    CompliantIntegrationTest compliant;
    // The configuration still names the Norvale account at this point, and the switch is on, which
    // is the combination the test forbids.
    compliant.integration_data = Data({{"iron_source_mediation_facebook", "", true}});
    EXPECT_EQ(compliant.TestIntegration()[0].text, "Compliant test failed");
    EXPECT_EQ(compliant.TestIntegration()[1].text, "Make sure IS Facebook is only enabled on Brisco games");
    // The Brisco account stays in force for the rest of this test, and the advertising warning at
    // the end depends on it.
    AppConfig::account = AppConfig::ACCOUNT_BRISCO;
    EXPECT_EQ(compliant.TestIntegration()[0].text, "Compliant test passed");

    DefaultPackagesIntegrationTest packages;
    // One package is switched on and one is listed but off. The report has a headline and five
    // lines; a single missing package is enough to change the headline.
    packages.integration_data = Data({{"singular", "", true}, {"chartboost", "", false}});
    auto report = packages.TestIntegration();
    ASSERT_EQ(report.size(), 6u);
    EXPECT_EQ(report[0].text, "Missing required packages");
    EXPECT_EQ(report[5].text, "Chartboost must be added on Norvale games");
    EXPECT_EQ(report[1].result, Result::Succeeded);

    AdvertisingIDIntegrationTest advertising;
    advertising.name = "Advertising ID Test";
    report = advertising.TestIntegration();
    EXPECT_EQ(report[0].result, Result::Warning);
    EXPECT_EQ(report[1].text, "It is recommended to enable Advertising ID in Kestrel settings for Brisco games");
}

TEST_F(IntegrationTests, TheAdNetworksTestFindsTheAdaptersThisBuildRegisters) {
    // The adapters have to be registered first, because the test compares the configured networks
    // with them.
    AdServices::RegisterOutsideAdapters();
    auto network = [](int id, std::string title) {
        AppConfigAdNetwork entry;
        entry.ad_network_id = id;
        entry.title = std::move(title);
        entry.settings.enabled = true;
        return entry;
    };
    AppConfig::ad_networks = {network(17, "Norva Ads"), network(4, "Kidoz")};
    AdNetworkIntegrationTest test;
    auto report = test.TestIntegration();
    // When every network has its adapter, the report is the headline alone; each missing one adds
    // a line with its title and id.
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0].result, Result::Succeeded);

    // A network the build has no adapter for is named, and turns the headline red.
    AppConfig::ad_networks.push_back(network(5, "AdMob"));
    report = test.TestIntegration();
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(report[0].result, Result::Failed);
    EXPECT_EQ(report[1].text, "No adapter in this build for AdMob (5)");
}

TEST_F(IntegrationTests, ServiceTestsReadTheConfigurationAndHideTheAttributionKey) {
    AppConfigAdNetwork kidoz;
    kidoz.ad_network_id = 4;
    // This key is the one expected back in the report, so the test reads its network id from the
    // configuration entry with id 4.
    kidoz.settings.key1_no_comp = "kidoz-child";
    AppConfig::ad_networks = {kidoz};
    KidozTest test;
    auto report = test.TestIntegration();
    EXPECT_THAT(report, testing::Contains(testing::Field(&IntegrationTestResult::text,
                                                         "Configs were loaded\nNetwork Ids:\nkidoz-child")));
    EXPECT_THAT(report,
                testing::Contains(testing::Field(&IntegrationTestResult::text, "Packages were not initialised")));
    // A key of five characters is hidden entirely, though a longer one keeps its last four:
    // "abcdef123456" has twelve, so eight stars come before 3456.
    EXPECT_EQ(SingularTest::MaskKey("short"), "*****");
    auto& sdk = scene().Create("SingularSDKObject").AddComponent<platform::sdk::AttributionSdk>();
    // Wakes the new component before it is given its credentials.
    engine().FlushWakes();
    sdk.SetCredentials("abcdef123456", "secret");
    SingularTest singular;
    EXPECT_THAT(singular.TestIntegration(),
                testing::Contains(
                    testing::Field(&IntegrationTestResult::text, "Configs were loaded\nNetwork Ids:\n********3456")));

    // With no mediation adapter switched on that the build lacks, the symbols pass; one that it lacks fails.
    IronSourceTest mediation;
    mediation.integration_data =
        Data({{"ironsource_mediation_admob", "", true}, {"ironsource_mediation_pangle", "", true}});
    EXPECT_EQ(mediation.CheckIfScriptingSymbolsWereAdded(), Result::Failed);
    auto symbols = mediation.GetScriptingSymbolsResults();
    // There is one result per entry, in the order of the data. The symbol is the argument in
    // capitals with KST_ in front, and a single failed symbol is enough to fail the check as a
    // whole.
    ASSERT_EQ(symbols.size(), 2u);
    EXPECT_EQ(symbols[0].result, Result::Succeeded);
    EXPECT_EQ(symbols[1].text, "KST_IRONSOURCE_MEDIATION_PANGLE");
    EXPECT_EQ(symbols[1].result, Result::Failed);
}

}  // namespace
