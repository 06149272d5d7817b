/*
 * Judges the build from its configuration, bundle id and switches rather than from a running
 * service. Four of the five tests build a report whose entry 0 is the headline, append one line
 * per finding, then settle the headline's verdict from those lines; the API level test returns a
 * single fixed line. The switches come from `integration_data`, which must be filled before
 * `TestIntegration` is called, while accounts and networks are read live from `AppConfig`.
 */
#include "diagnostics/tests/fixed_tests.hpp"

#include "ads/ad_services.hpp"
#include "framework/config/app_config.hpp"
#include "framework/core/system_utils.hpp"
#include "framework/native/norva_tools.hpp"

#include <fmt/format.h>

namespace Norvale {
namespace {
using Result = IntegrationTestResult::Result;
constexpr std::string_view MAKER_BUNDLE = "com.norvale";
constexpr const char* ENGINE_ANALYTICS = "Engine Analytics";
constexpr const char* ENGINE_ANALYTICS_SWITCH = "engine_analytics";

bool Brisco() {
    return AppConfig::account == AppConfig::ACCOUNT_BRISCO;
}

// Matches the text anywhere in the bundle id, so "com.norvale.game" counts and so would an id that
// only contains it further in.
bool MakersBundle() {
    return SystemUtils::GetBundleID().find(MAKER_BUNDLE) != std::string::npos;
}

// Relies on the numeric order of the enum, Succeeded 0, Warning 1, Failed 2. Reordering those
// values would change which verdict wins.
Result Worst(Result _a, Result _b) {
    return int(_a) > int(_b) ? _a : _b;
}
}  // namespace

std::vector<IntegrationTestResult> CompliantIntegrationTest::TestIntegration() {
    // The blank entry holds the headline's place at the front; its text and verdict are known only
    // after the checks below.
    std::vector<IntegrationTestResult> report{{"", Result::Succeeded}};
    // Norvale's exemption for Pangle needs both the account and the iOS platform; on another
    // platform the same account gets the failure line.
    bool norvale_ios =
        AppConfig::account == AppConfig::ACCOUNT_NORVALE && AppConfig::platform_name == AppConfig::PLATFORM_NAME_IOS;
    if (integration_data.FirstEnabled("ironsource_mediation_pangle") && !Brisco() && !norvale_ios)
        report.push_back(
            {"Make sure IS Pangle is only allowed on Brisco games and Norvale games for iOS", Result::Failed});
    if (integration_data.FirstEnabled("iron_source_mediation_facebook") && !Brisco())
        report.push_back({"Make sure IS Facebook is only enabled on Brisco games", Result::Failed});
    // Only failures are appended above, so any entry beyond the headline means the test failed,
    // and a compliant build reports the headline alone.
    report.front() = report.size() > 1 ? IntegrationTestResult{"Compliant test failed", Result::Failed}
                                       : IntegrationTestResult{"Compliant test passed", Result::Succeeded};
    return report;
}

std::vector<IntegrationTestResult> DefaultPackagesIntegrationTest::TestIntegration() {
    std::vector<IntegrationTestResult> report{{"", Result::Succeeded}};
    // Uses `AnyEnabled`, so with repeated entries for a switch one enabled entry is enough. The
    // caller picks how bad an absence is: a warning for a default package, a failure for one that
    // is required.
    auto line = [&](const char* _switch, std::string _on, std::string _off, Result _off_result) {
        if (integration_data.AnyEnabled(_switch))
            report.push_back({std::move(_on), Result::Succeeded});
        else
            report.push_back({std::move(_off), _off_result});
    };
    line("singular", "Singular package is added", "Singular package is not added", Result::Warning);
    line("firebase_analytics", "Firebase Analytics is added", "Firebase Analytics package is not added",
         Result::Warning);
    line(ENGINE_ANALYTICS_SWITCH, fmt::format("{} is added", ENGINE_ANALYTICS),
         fmt::format("{} package is not added", ENGINE_ANALYTICS), Result::Warning);
    line("google_analytics", "Google Analytics is added", "Google Analytics package is not added", Result::Warning);
    // Chartboost is the one package whose absence can fail this test, and only under the maker's
    // bundle id; elsewhere it warns like the others.
    if (MakersBundle())
        line("chartboost", "Chartboost package is added", "Chartboost must be added on Norvale games", Result::Failed);
    else
        line("chartboost", "Chartboost package is added", "Chartboost is not added", Result::Warning);
    Result worst = Result::Succeeded;
    // Starts at 1 to leave out the headline. One warning and one failure give Failed, and with it
    // the "Missing required packages" text.
    for (std::size_t i = 1; i < report.size(); ++i)
        worst = Worst(worst, report[i].result);
    const char* headline = worst == Result::Failed    ? "Missing required packages"
                           : worst == Result::Warning ? "Missing some default packages"
                                                      : "All default packages are added";
    report.front() = {headline, worst};
    return report;
}

std::vector<IntegrationTestResult> AdNetworkIntegrationTest::TestIntegration() {
    std::vector<IntegrationTestResult> report{{"Correct Ad Networks added", Result::Succeeded}};
    for (const AppConfigAdNetwork& network : AppConfig::ad_networks) {
        if (!network.settings.enabled) continue;
        // A network is reported in two cases: its id maps to no adapter key, or the key is not in
        // this build's registry. The empty key is tested first so it is never looked up.
        std::string adapter = AdServices::AdapterKey(network.ad_network_id);
        if (!adapter.empty() && AdServices::AdapterRegistry().contains(adapter)) continue;
        report.push_back({fmt::format("No adapter in this build for {} ({})", network.title, network.ad_network_id),
                          Result::Failed});
        report.front().result = Result::Failed;
    }
    return report;
}

void AdvertisingIDIntegrationTest::TestWithGeneratorSettings(bool _brisco) {
    // The switch should equal `_brisco`. Off in a Brisco game is only a warning, while on in any
    // other game is a failure. A missing entry reads as off, which suits the other games.
    if (integration_data.FirstEnabled("advertising_id") == _brisco)
        _results.push_back({"Advertising ID setting is set correctly in Kestrel settings", Result::Succeeded});
    else if (_brisco)
        _results.push_back(
            {"It is recommended to enable Advertising ID in Kestrel settings for Brisco games", Result::Warning});
    else
        _results.push_back({"Advertising ID setting should be disabled in Kestrel settings", Result::Failed});
}

void AdvertisingIDIntegrationTest::TestWithAndroidManifest(bool _brisco) {
    // Without a tools instance the permission counts as absent, so a Brisco game gets the warning
    // and any other game passes this line.
    bool permission = NorvaTools::instance && NorvaTools::instance->ContainsDataInPackage(AD_ID_PERMISSION);
    if (permission == _brisco)
        _results.push_back({"AD_ID permission is set correctly in Android Manifest settings", Result::Succeeded});
    else if (_brisco)
        _results.push_back(
            {"It is recommended to add AD_ID permission in Android Manifest for Brisco games", Result::Warning});
    else
        _results.push_back({"AD_ID permission should not be present in Android Manifest", Result::Failed});
}

std::vector<IntegrationTestResult> AdvertisingIDIntegrationTest::TestIntegration() {
    // `_results` is a member that outlives the run, so it is replaced here; otherwise a repeated
    // run would pile its lines onto the earlier ones.
    _results = {{name, Result::Succeeded}};
    bool brisco = Brisco();
    TestWithGeneratorSettings(brisco);
    TestWithAndroidManifest(brisco);
    for (std::size_t i = 1; i < _results.size(); ++i) {
        if (_results[i].result == Result::Warning) _results.front().result = Result::Warning;
        // A failure is final, so the loop stops there and a later warning cannot lower the
        // headline from Failed to Warning.
        if (_results[i].result == Result::Failed) {
            _results.front().result = Result::Failed;
            break;
        }
    }
    return _results;
}

std::vector<IntegrationTestResult> AndroidApiLevelTest::TestIntegration() {
    return {{"Must target Android API Level 33", Result::Failed}};
}

}  // namespace Norvale
