/*
 * Puts the process-wide ad state back to a known start before and after a test, then hands the ad
 * service a configuration as if it had just been loaded. SetUp resets that state, registers the
 * outside adapters and ties AdServices::Update to the engine's frames. Fill scripts a network's
 * answers, and Configure writes AppConfig's static fields and starts the service on them. Fill has
 * to follow SetUp, because SetUp resets the scripted networks.
 */
#include "ads_fixture.hpp"

#include "ads/ad_reporting.hpp"
#include "ads/adapters/soomla_wrapper.hpp"
#include "framework/config/framework_links.hpp"
#include "platform/ads/ad_quality_sdk.hpp"

namespace ads_testing {
using namespace Norvale;
using platform::ads::ScriptedAdNetwork;

namespace {
void ResetAll() {
    AdServices::Reset();
    AdReporting::Reset();
    SoomlaWrapper::Reset();
    platform::ads::AdQualitySdk::Get().Reset();
    for (ScriptedAdNetwork* sdk :
         {&ScriptedAdNetwork::Mediation(), &ScriptedAdNetwork::Kidoz(), &ScriptedAdNetwork::SuperAwesome()})
        sdk->Reset();
    AppConfig::settings.reset();
    AppConfig::ads.clear();
    AppConfig::ad_networks.clear();
    AppConfig::bundle_id_postfix = ".free";
    AppConfig::state = AppConfig::STATE_LOADING;
    AppConfig::initializing_app_config_data = false;
    ResetLinks();
    // Tests keep the store in memory.
    static std::map<std::string, std::string, std::less<>> values;
    // The map is static so that the captureless functions below can use it after this call
    // returns, which is also why it is emptied by hand.
    values.clear();
    StoreLink& store = Links().store;
    // Set after ResetLinks, so the reset cannot replace these functions.
    store.has_key = [](std::string_view key) { return values.contains(key); };
    store.get_int = [](std::string_view key, int fallback) {
        auto found = values.find(key);
        // Numbers are kept as decimal text: after set_int of 7, get_string gives "7". Reading a
        // key as an int when its text is not a number makes std::stoi throw.
        return found == values.end() ? fallback : std::stoi(found->second);
    };
    store.set_int = [](std::string_view key, int value) { values[std::string(key)] = std::to_string(value); };
    store.get_string = [](std::string_view key, std::string_view fallback) {
        auto found = values.find(key);
        return found == values.end() ? std::string(fallback) : found->second;
    };
    store.set_string = [](std::string_view key, std::string_view value) {
        values[std::string(key)] = std::string(value);
    };
    store.first_run = [] { return false; };
}
}  // namespace

void AdsTest::SetUp() {
    EngineTest::SetUp();
    ResetAll();
    AdServices::RegisterOutsideAdapters();
    // The framework root ticks the service every frame.
    engine().AddHook(engine::Phase::Update, [] { AdServices::Update(); });
}

void AdsTest::TearDown() {
    ResetAll();
    EngineTest::TearDown();
}

AppConfigSettings AdsTest::Settings() {
    AppConfigSettings settings;
    settings.ads_enabled = true;
    settings.interstitial_ads_enabled = true;
    settings.rewarded_ads_enabled = true;
    return settings;
}

AppConfigAdNetwork AdsTest::Network(int id, const std::string& title) {
    AppConfigAdNetwork network;
    network.ad_network_id = id;
    // With no title, id 7 becomes "network7".
    network.title = title.empty() ? "network" + std::to_string(id) : title;
    network.settings.enabled = true;
    network.settings.allow_no_comp = true;
    network.settings.key1 = "child-key1";
    network.settings.key2 = "child-key2";
    network.settings.key1_no_comp = "adult-key1";
    network.settings.key2_no_comp = "adult-key2";
    return network;
}

void AdsTest::Configure(const std::vector<AppConfigAdNetwork>& networks, const std::vector<Placement>& placements,
                        const AppConfigSettings& settings) {
    AppConfig::settings = settings;
    AppConfig::ad_networks = networks;
    AppConfig::ads.clear();
    for (const Placement& placement : placements) {
        // Looked up afresh for each placement, since a push_back may move the vector's elements.
        // Placements with the same keyword share one location.
        AppConfigLocation* location = nullptr;
        for (AppConfigLocation& existing : AppConfig::ads)
            if (existing.keyword == placement.keyword) location = &existing;
        if (!location) {
            // The id is the size before the insertion plus one, so the first location gets 1 and
            // the second 2.
            AppConfig::ads.push_back({placement.keyword, static_cast<int>(AppConfig::ads.size()) + 1, {}});
            location = &AppConfig::ads.back();
        }
        AppConfigAd ad;
        ad.ad_network_id = placement.network;
        ad.type = placement.type;
        // SuperAwesome gets fixed numeric keys whatever the placement says; elsewhere "unit"
        // yields "unit" and "unit-adult".
        ad.key = placement.network == AdService::SERVICE_SUPER_AWESOME ? "101" : placement.key;
        ad.key_no_comp = placement.network == AdService::SERVICE_SUPER_AWESOME ? "201" : placement.key + "-adult";
        ad.priority = placement.priority;
        ad.fill_rate = placement.fill_rate;
        ad.ad_id = placement.ad_id;
        ad.campaign_id = placement.campaign_id;
        ad.enabled = true;
        location->ad.push_back(ad);
    }
    // Marked loaded only once the lists are filled.
    AppConfig::state = AppConfig::STATE_LOADED;
    // A second Configure in the same test swaps the data without another Init.
    if (AdServices::state == AdServices::STATE_DISABLED) AdServices::Init();
    Frames(1);
}

bool AdsTest::FramesUntil(const std::function<bool()>& done, int frames) {
    // Checked before each frame and once after the last, so zero frames still tests the condition.
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

ScriptedAdNetwork& AdsTest::Sdk(int network) {
    if (network == AdService::SERVICE_KIDOZ) return ScriptedAdNetwork::Kidoz();
    if (network == AdService::SERVICE_SUPER_AWESOME) return ScriptedAdNetwork::SuperAwesome();
    // Any other network id ends up here.
    return ScriptedAdNetwork::Mediation();
}

void AdsTest::Fill(int network, const std::string& type, platform::ads::AdScript script) {
    Sdk(network).Script(type, script);
}

}  // namespace ads_testing
