#include "diagnostics/tests/service_tests.hpp"

#include "ads/ad_services.hpp"
#include "ads/adapters/soomla_wrapper.hpp"
#include "diagnostics/tests/build_facts.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "framework/analytics/singular_wrapper.hpp"
#include "framework/config/app_config.hpp"
#include "framework/core/system_utils.hpp"
#include "platform/sdk/attribution_sdk.hpp"
#include "platform/sdk/engine_analytics.hpp"

#include <algorithm>

namespace Norvale {
namespace {
using Result = IntegrationTestResult::Result;
using Key = std::string AppConfigAdNetworkSettings::*;
// Sets both the length of the visible tail and, doubled, the longest key that is hidden entirely.
constexpr std::size_t KEY_SHOWN = 4;

const std::vector<Key> ALL_KEYS{&AppConfigAdNetworkSettings::key1,         &AppConfigAdNetworkSettings::key2,
                                &AppConfigAdNetworkSettings::key3,         &AppConfigAdNetworkSettings::key1_no_comp,
                                &AppConfigAdNetworkSettings::key2_no_comp, &AppConfigAdNetworkSettings::key3_no_comp};
// Used as needed and listed keys alike, so either of the two being set is enough and only these
// are shown.
const std::vector<Key> CHILD_SAFE_KEYS{&AppConfigAdNetworkSettings::key1, &AppConfigAdNetworkSettings::key1_no_comp};

// The first configured network with the id whose keys `_needed` are not all empty; its keys `_listed` become the ids.
Result NetworkConfigured(int _id, const std::vector<Key>& _needed, const std::vector<Key>& _listed,
                         std::vector<std::string>& _ids) {
    for (const AppConfigAdNetwork& network : AppConfig::ad_networks) {
        // A matching network whose needed keys are all empty is passed over, not failed, so a
        // later entry with the same id can still satisfy the check.
        if (network.ad_network_id != _id) continue;
        const auto& settings = network.settings;
        if (std::all_of(_needed.begin(), _needed.end(), [&](Key _key) { return (settings.*_key).empty(); })) continue;
        // Replaces the ids only on success, and leaves empty keys out. `_listed` may be wider than
        // `_needed`: ironSource requires `key1` but shows whichever of its six keys are set.
        _ids = {};
        for (Key key : _listed)
            if (!(settings.*key).empty()) _ids.push_back(settings.*key);
        return Result::Succeeded;
    }
    return Result::Failed;
}

// An ad or its service may be null and is skipped. The service must have reached the enabled
// state; merely existing with the right id is not enough.
Result NetworkStarted(int _id) {
    for (const auto& ad : AdServices::unique_ads)
        if (ad && ad->ad_service && ad->ad_service->service_id == _id &&
            ad->ad_service->state == AdService::STATE_ENABLED)
            return Result::Succeeded;
    return Result::Failed;
}

Result Started(bool _started) {
    return _started ? Result::Succeeded : Result::Failed;
}
}  // namespace

std::vector<IntegrationTestResult> ServiceTest::TestIntegration() {
    // The checks refill this list on every run, so it is emptied first to avoid repeated warnings.
    stand_ins_.clear();
    std::vector<IntegrationTestResult> report = IntegrationTest::TestIntegration();
    for (const std::string& sdk : stand_ins_)
        report.push_back({sdk + " is the desktop stand-in of the SDK", Result::Warning});
    return report;
}

Result ServiceTest::ClassesPresent(const std::vector<std::string>& _classes, bool _stop_at_missing) {
    Result result = Result::Succeeded;
    for (const std::string& name : _classes) {
        const BuildFacts::BuildClass* found = BuildFacts::FindClass(name);
        if (found && found->stand_in) stand_ins_.push_back(name);
        if (found) continue;
        result = Result::Failed;
        if (!_stop_at_missing) continue;
        engine::log::Info("{}: class {} is not in the build", this->name, name);
        break;
    }
    return result;
}

Result ServiceTest::SymbolsDefined() {
    // Rebuilt from the needed symbols that the build has, so equal sizes mean none is missing.
    // With two needed and one found the sizes are 1 and 2, which fails; with none needed it
    // succeeds.
    scripting_define_symbols.clear();
    for (const std::string& symbol : needed_scripting_symbols)
        if (BuildFacts::HasSymbol(symbol)) scripting_define_symbols.push_back(symbol);
    return scripting_define_symbols.size() == needed_scripting_symbols.size() ? Result::Succeeded : Result::Failed;
}

IronSourceTest::IronSourceTest() {
    name = "Iron Source";
    for (const char* adapter : {"adcolony", "admob", "applovin", "engineads", "vungle", "inmobi", "pangle",
                                "chartboost", "facebook", "superawesome"}) {
        std::string symbol = std::string("KST_IRONSOURCE_MEDIATION_") + adapter;
        // Upper-cases the adapter part, so the switch "ironsource_mediation_admob" maps to
        // "KST_IRONSOURCE_MEDIATION_ADMOB".
        std::transform(symbol.begin(), symbol.end(), symbol.begin(), ::toupper);
        scripting_symbols[std::string("ironsource_mediation_") + adapter] = symbol;
    }
}

Result IronSourceTest::CheckIfPackagesWereAdded() {
    return ClassesPresent({"Norvale.IronSourceWrapper", "IronSource"}, true);
}

// Only enabled switches create a need, and arguments outside the adapter map are ignored. It runs
// from the check, not the constructor, because the data arrives after construction.
void IronSourceTest::GetNeededScriptingSymbols() {
    for (const IntegrationTestData& entry : integration_data.data) {
        auto found = scripting_symbols.find(entry.argument);
        if (entry.enabled && found != scripting_symbols.end()) needed_scripting_symbols.push_back(found->second);
    }
    needed_symbols_updated = true;
}

Result IronSourceTest::CheckIfScriptingSymbolsWereAdded() {
    // The needed list is appended to, so a second pass would double its entries and the summary
    // lines made from them.
    if (!needed_symbols_updated) GetNeededScriptingSymbols();
    scripting_define_symbols.clear();
    // Records every mediation symbol the build has, needed or not; only an absent needed one fails
    // the check.
    for (const auto& [argument, symbol] : scripting_symbols)
        if (BuildFacts::HasSymbol(symbol)) scripting_define_symbols.push_back(symbol);
    for (const std::string& symbol : needed_scripting_symbols)
        if (!BuildFacts::HasSymbol(symbol)) return Result::Failed;
    return Result::Succeeded;
}

Result IronSourceTest::CheckIfConfigsWereLoaded() {
    return NetworkConfigured(AdService::SERVICE_IRONSOURCE, {&AppConfigAdNetworkSettings::key1}, ALL_KEYS, network_ids);
}

Result IronSourceTest::CheckIfPackagesInitialised() {
    return NetworkStarted(AdService::SERVICE_IRONSOURCE);
}

Result KidozTest::CheckIfPackagesWereAdded() {
    return ClassesPresent({"Norvale.KidozWrapper", "Kidoz.KidozSDK"});
}

Result KidozTest::CheckIfConfigsWereLoaded() {
    return NetworkConfigured(AdService::SERVICE_KIDOZ, CHILD_SAFE_KEYS, CHILD_SAFE_KEYS, network_ids);
}

Result KidozTest::CheckIfPackagesInitialised() {
    return NetworkStarted(AdService::SERVICE_KIDOZ);
}

Result SuperAwesomeTest::CheckIfPackagesWereAdded() {
    return ClassesPresent({"Norvale.SuperAwesomeWrapper", "SuperAwesome.AwesomeAds"});
}

Result SuperAwesomeTest::CheckIfConfigsWereLoaded() {
    return NetworkConfigured(AdService::SERVICE_SUPER_AWESOME, CHILD_SAFE_KEYS, CHILD_SAFE_KEYS, network_ids);
}

Result SuperAwesomeTest::CheckIfPackagesInitialised() {
    return NetworkStarted(AdService::SERVICE_SUPER_AWESOME);
}

SingularTest::SingularTest() {
    name = "Singular";
    needed_scripting_symbols = {"KST_SINGULAR"};
}

std::string SingularTest::MaskKey(const std::string& _key) {
    // Keys of up to 8 characters are starred completely, since a tail of 4 would reveal half or
    // more. A key of 12 becomes 8 stars and its last 4 characters.
    if (_key.size() <= KEY_SHOWN * 2) return std::string(_key.size(), '*');
    return std::string(_key.size() - KEY_SHOWN, '*') + _key.substr(_key.size() - KEY_SHOWN);
}

std::vector<IntegrationTestResult> SingularTest::TestIntegration() {
    std::vector<IntegrationTestResult> report = ServiceTest::TestIntegration();
    // Must follow the base run, because it may turn the finished headline to Failed.
    CheckIfAddedToNorvale(report);
    return report;
}

void SingularTest::CheckIfAddedToNorvale(std::vector<IntegrationTestResult>& _report) {
    bool makers = SystemUtils::GetBundleID().find("com.norvale") != std::string::npos;
    _report.push_back(makers ? IntegrationTestResult{"Package added to Norvale game", Result::Succeeded}
                             : IntegrationTestResult{"Package added to non Norvale game", Result::Failed});
    if (!makers) _report.front().result = Result::Failed;
}

Result SingularTest::CheckIfPackagesWereAdded() {
    return ClassesPresent({"Norvale.SingularWrapper", "Singular.SingularSDK"});
}

Result SingularTest::CheckIfConfigsWereLoaded() {
    platform::sdk::AttributionSdk* sdk = platform::sdk::AttributionSdk::Instance();
    // A missing SDK instance and missing credentials give the same failure, and the instance is
    // tested first because the second call goes through it. The key is masked before it enters the
    // report.
    if (!sdk || !sdk->hasCredentials()) return Result::Failed;
    network_ids = {MaskKey(sdk->apiKey())};
    return Result::Succeeded;
}

Result SingularTest::CheckIfPackagesInitialised() {
    return Started(SingularWrapper::initialized);
}

SoomlaTest::SoomlaTest() {
    name = "Soomla";
    needed_scripting_symbols = {"KST_SOOMLA"};
}

Result SoomlaTest::CheckIfPackagesWereAdded() {
    return ClassesPresent({"Norvale.SoomlaWrapper", "Soomla.SoomlaConfig"});
}

Result SoomlaTest::CheckIfConfigsWereLoaded() {
    // The settings pointer may be null, so it is tested before the key is read; either absence
    // fails the check.
    if (!AppConfig::settings || AppConfig::settings->soomla_app_key.empty()) return Result::Failed;
    network_ids = {AppConfig::settings->soomla_app_key};
    return Result::Succeeded;
}

Result SoomlaTest::CheckIfPackagesInitialised() {
    return Started(SoomlaWrapper::is_initialized());
}

FirebaseAnalyticsTest::FirebaseAnalyticsTest() {
    name = "Firebase Analytics";
    needed_scripting_symbols = {"KST_FIREBASE_ANALYTICS"};
}

Result FirebaseAnalyticsTest::CheckIfPackagesWereAdded() {
    return ClassesPresent({"Norvale.FirebaseWrapper", "Firebase.FirebaseApp"});
}

Result FirebaseAnalyticsTest::CheckIfPackagesInitialised() {
    return Started(BuildFacts::FirebaseAnalyticsStarted());
}

Result NorvaAdsTest::CheckIfPackagesWereAdded() {
    return ClassesPresent({"Norvale.NorvaAdsWrapper", "NorvaAds"}, true);
}

Result NorvaAdsTest::CheckIfPackagesInitialised() {
    return NetworkStarted(AdService::SERVICE_NORVAADS);
}

Result NorvaleIntroTest::CheckIfPackagesWereAdded() {
    // Passes only if the scene at index 0 is the intro, so an intro placed later in the scene list
    // does not count.
    return Started(engine::Engine::Current().SceneName(0) == INTRO_SCENE);
}

EngineAnalyticsTest::EngineAnalyticsTest() {
    name = "Engine Analytics Package";
    // Both symbols are required: `SymbolsDefined` fails when the build has just one of them.
    needed_scripting_symbols = {"KST_ENGINE_ANALYTICS", "KST_ENGINE_ANALYTICS_PACKAGE"};
}

Result EngineAnalyticsTest::CheckIfScriptingSymbolsWereAdded() {
    return SymbolsDefined();
}

Result EngineAnalyticsTest::CheckIfPackagesInitialised() {
    return Started(platform::sdk::EngineServices::initialized());
}

}  // namespace Norvale
