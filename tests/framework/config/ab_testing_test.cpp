// A/B tests: the draw among the tests of the player's country, a chosen test without variants, and an assignment
// that holds across runs whatever the configuration says later.
#include "framework/config/ab_testing.hpp"

#include "engine/io/preferences.hpp"
#include "framework/config/app_config.hpp"
#include "framework/support/config_server.hpp"
#include "framework/support/framework_fixture.hpp"

#include <gtest/gtest.h>

#include <map>

using namespace framework_testing;
using Norvale::ABTesting;
using Norvale::AppConfig;

namespace {
// A configuration for country DE with the given "ab_tests" object.
std::string WithTests(const std::string& ab_tests) {
    return ConfigDocument("1", R"("ab_tests": )" + ab_tests);
}

class ABTestingTest : public FrameworkTest {
protected:
    // Assigns once from a freshly applied document, as on a first run.
    void AssignFrom(const std::string& document) {
        AppConfig::Init();
        ASSERT_TRUE(AppConfig::InitData(document));
        ABTesting::state = ABTesting::STATE_INITIALIZING;
        ABTesting::Update();
    }
};

TEST_F(ABTestingTest, TestsAreChosenByTheirShareAmongTheCountrysTests) {
    // The middle test is for other countries: it neither wins nor takes a share.
    std::string document = WithTests(R"({"enabled_countries": "ALL", "tests": [
        {"test_id": 1, "percentage": 0.2, "variants": [{"variant_id": 1}, {"variant_id": 2}]},
        {"test_id": 9, "percentage": 0.5, "enabled_countries": "FR;IT", "variants": [{"variant_id": 1}]},
        {"test_id": 2, "percentage": 0.3, "variants": [{"variant_id": 5, "parameters": "coins=2"}]}]})");
    constexpr int kPlayers = 4000;
    std::map<int, int> chosen;
    std::map<int, int> variants;
    AssignFrom(document);
    for (int i = 0; i < kPlayers; ++i) {
        ABTesting::state = ABTesting::STATE_INITIALIZING;
        ABTesting::Update();
        chosen[ABTesting::test_id] += 1;
        if (ABTesting::test_id == 1) variants[ABTesting::variant_id] += 1;
    }
    EXPECT_EQ(chosen.count(9), 0u);
    EXPECT_NEAR(chosen[1] / double(kPlayers), 0.2, 0.03);
    EXPECT_NEAR(chosen[2] / double(kPlayers), 0.3, 0.03);
    EXPECT_NEAR(chosen[0] / double(kPlayers), 0.5, 0.03);
    EXPECT_NEAR(variants[1] / double(chosen[1]), 0.5, 0.07);
}

TEST_F(ABTestingTest, CountryListsDecide) {
    AppConfig::Init();
    ASSERT_TRUE(AppConfig::InitData(ConfigDocument("1")));
    struct Case {
        const char* list;
        bool matches;
    };
    for (Case c : {Case{"ALL", true}, Case{"DE", true}, Case{"FR;DE;IT", true}, Case{"de", false},
                   Case{"FR; DE", false}, Case{"all", false}, Case{"DEU", false}})
        EXPECT_EQ(ABTesting::CountriesStringHasCurrentCountry(c.list), c.matches) << c.list;
    EXPECT_TRUE(ABTesting::IsTestCountryEnabled("", true));
    EXPECT_FALSE(ABTesting::IsTestCountryEnabled("", false));
    EXPECT_TRUE(ABTesting::IsTestCountryEnabled("DE", false)) << "a test's own list overrides the global switch";

    // Globally off for DE: only the test with its own list can be chosen.
    AssignFrom(WithTests(R"({"enabled_countries": "FR", "tests": [
        {"test_id": 1, "percentage": 1.0, "variants": [{"variant_id": 1}]},
        {"test_id": 2, "percentage": 1.0, "enabled_countries": "DE", "variants": [{"variant_id": 3}]}]})"));
    EXPECT_EQ(ABTesting::test_id, 2);
}

TEST_F(ABTestingTest, AChosenTestWithoutVariantsAssignsNothing) {
    AssignFrom(WithTests(R"({"tests": [{"test_id": 4, "percentage": 1.0, "variants": []}]})"));
    EXPECT_EQ(ABTesting::state, ABTesting::STATE_DISABLED);
    EXPECT_EQ(ABTesting::test_id, 0);
    EXPECT_FALSE(engine::io::Preferences::HasKey(ABTesting::TEST_ID_KEY));

    AssignFrom(ConfigDocument("1"));
    EXPECT_EQ(ABTesting::state, ABTesting::STATE_DISABLED) << "a document without tests";
}

// Through the real start: the first run downloads the tests and is assigned; a later run restores the assignment
// without waiting for the configuration, even when the endpoint now lists other tests.
TEST_F(ABTestingTest, TheVariantHoldsAcrossRuns) {
    ConfigServer server;
    UseSettings(R"({"config": {"scheme": "http", "primary_host": ")" + server.host() + R"("}})");
    auto run = [&](const std::string& served) {
        server.Serve(ConfigServer::Mode::Document, served);
        AppConfig::Init();
        ABTesting::Init();
    };
    run(WithTests(R"({"tests": [{"test_id": 1, "percentage": 1.0,
        "variants": [{"variant_id": 7, "parameters": "balance=2"}]}]})"));
    EXPECT_EQ(ABTesting::state, ABTesting::STATE_INITIALIZING);
    ASSERT_TRUE(FramesUntil([] {
        AppConfig::Update();
        ABTesting::Update();
        return ABTesting::state != ABTesting::STATE_INITIALIZING;
    }));
    EXPECT_EQ(ABTesting::state, ABTesting::STATE_ENABLED);

    NextRun();
    run(WithTests(R"({"tests": [{"test_id": 3, "percentage": 1.0, "variants": [{"variant_id": 1}]}]})"));
    EXPECT_EQ(ABTesting::state, ABTesting::STATE_ENABLED);
    EXPECT_EQ(ABTesting::test_id, 1);
    EXPECT_EQ(ABTesting::variant_id, 7);
    EXPECT_EQ(ABTesting::variant_parameters, "balance=2");
}

TEST_F(ABTestingTest, AFirstRunWithoutAnyConfigurationStaysOutOfTheTestsForGood) {
    UseOwnAssets(std::nullopt);
    AppConfig::Init();
    ABTesting::Init();
    for (int i = 0; i < 120; ++i) {
        AppConfig::Update();
        ABTesting::Update();
    }
    EXPECT_EQ(ABTesting::state, ABTesting::STATE_INITIALIZING);
    NextRun();
    ABTesting::Init();
    EXPECT_EQ(ABTesting::state, ABTesting::STATE_DISABLED);
}

}  // namespace
