// Reading the ad part of the app configuration into adapters, placements and units, and ordering the candidates of
// a show.
#include "ads/ad_reporting.hpp"
#include "ads/ad_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "framework/config/app_config.hpp"

#include <algorithm>

namespace Norvale {
namespace {
// The lottery draws an integer below this bound.
constexpr int LOTTERY_RANGE = 65535;
// The draw is at most 65534, so its quotient by this scale stays below one and the threshold stays
// below a positive sum.
constexpr double LOTTERY_SCALE = 65536.0;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

bool InterstitialType(std::string_view type) {
    return type == AdData::TYPE_INTERSTITIAL || type == AdData::TYPE_INTERSTITIAL_VIDEO || type == AdData::TYPE_STATIC;
}

// Whether the configuration's switches let this type of unit be offered.
bool TypeSwitchedOn(std::string_view type) {
    // Without settings, interstitials and videos count as switched off. A type with no switch of
    // its own passes.
    const std::optional<AppConfigSettings>& settings = AppConfig::settings;
    if (InterstitialType(type)) return settings && settings->interstitial_ads_enabled;
    if (type == AdData::TYPE_VIDEO) return settings && settings->rewarded_ads_enabled;
    return true;
}

std::shared_ptr<AdService> AdapterFor(int id) {
    for (const std::shared_ptr<AdService>& service : AdServices::ad_services)
        if (service->service_id == id) return service;
    return nullptr;
}

// Adapters that already exist are found by id and only get fresh data, without a second Init, so
// the configuration can be read again. New ones are made by their registered factory.
void ReadAdapters() {
    for (const AppConfigAdNetwork& entry : AppConfig::ad_networks) {
        // An entry without settings reads as the defaults, which leave the network switched off.
        if (!entry.settings.enabled) continue;
        std::shared_ptr<AdService> service = AdapterFor(entry.ad_network_id);
        bool created = false;
        if (!service) {
            std::string key = AdServices::AdapterKey(entry.ad_network_id);
            auto& registry = AdServices::AdapterRegistry();
            auto factory = registry.find(key);
            // A network with no known name or no registered factory is passed over without an
            // error.
            if (key.empty() || factory == registry.end()) continue;
            service = factory->second();
            created = true;
        }
        // While the age flag is false, only networks with allow_no_comp go on. A newly made
        // adapter is dropped here, before it receives data or Init.
        if (AdServices::age_over_kids_protection_limit() && !entry.settings.allow_no_comp) continue;
        // Comes before Init, so a new adapter has its entry's data by then.
        service->SetData(entry);
        if (!created) continue;
        try {
            service->Init();
            // Added only once Init has returned, so an adapter that throws is not bound to units.
            // The loop goes on with the next network, and a later read makes the failed one anew.
            AdServices::ad_services.push_back(service);
        } catch (const std::exception& error) {
            AdReporting::LogError("ads", AdReporting::GetAdNetworkObjectByServiceID(entry.ad_network_id),
                                  "ads_failed_init", error.what());
            engine::log::Info("Failed to add ad service ID: {} with error: {}", entry.title, error.what());
        }
    }
}

void ReadPlacements() {
    // A second read builds the placements afresh and keeps the units it finds again.
    AdServices::ad_locations.clear();
    for (const AppConfigLocation& location : AppConfig::ads) {
        for (const AppConfigAd& entry : location.ad) {
            if (!entry.enabled) continue;
            auto placement = std::make_shared<AdLocation>();
            placement->keyword = AdLocationKeyword(location.keyword);
            placement->location_id = location.location_id;
            placement->campaign_id = entry.campaign_id;
            placement->ad_id = entry.ad_id;
            placement->fill_rate = entry.fill_rate;
            placement->priority = entry.priority;
            AdServices::ad_locations.push_back(placement);
            auto& units = AdServices::unique_ads;
            auto found = std::find_if(units.begin(), units.end(), [&entry](const std::shared_ptr<AdData>& ad) {
                // Network, key and type together identify a unit. Placements that agree in all
                // three share one AdData and with it one loading state.
                return ad->ad_network_id == entry.ad_network_id && ad->key == entry.key && ad->type == entry.type;
            });
            std::shared_ptr<AdData> unit;
            if (found != units.end()) {
                unit = *found;
                // A shared unit points back to the placement read last.
                unit->ad_location = placement;
            } else {
                unit =
                    std::make_shared<AdData>(entry.ad_network_id, entry.key, entry.key_no_comp, entry.type, placement);
                units.push_back(unit);
            }
            placement->ad = unit;
        }
    }
}

// Joins each unit to its adapter, so it has to run after the adapters and placements are read.
// Units left without an adapter are removed from unique_ads; a placement may still hold one, and
// Candidates skips it.
void BindUnits() {
    auto& units = AdServices::unique_ads;
    for (const std::shared_ptr<AdData>& unit : units) {
        std::shared_ptr<AdService> service = AdapterFor(unit->ad_network_id);
        if (!service) continue;
        // Passed as a plain pointer; the shared pointer in ad_services is what keeps the adapter
        // alive.
        unit->SetAdService(service.get());
        // Keeps a repeated read from listing the same unit twice.
        if (std::find(service->ads.begin(), service->ads.end(), unit) == service->ads.end())
            service->ads.push_back(unit);
    }
    std::erase_if(units, [](const std::shared_ptr<AdData>& unit) { return unit->ad_service == nullptr; });
}
}  // namespace

std::map<std::string, AdServices::AdapterFactory, std::less<>>& AdServices::AdapterRegistry() {
    // Built on first use, so adapters may register during static initialisation whatever the order
    // of source files.
    static std::map<std::string, AdapterFactory, std::less<>> registry;
    return registry;
}

std::string AdServices::AdapterName(int _ad_network_id) {
    switch (_ad_network_id) {
        case 1:
            return "Chartboost";
        case 3:
            return "SuperAwesome";
        case 4:
            return "Kidoz";
        case 5:
            return "AdMob";
        case 6:
            return "ApplovinMax";
        case 7:
            return "IronSource";
        case 16:
            return "EngineMediation";
        case 17:
            return "NorvaAds";
        case 20:
            return "StartApp";
        case 22:
            return "AddApptrMediation";
        case 23:
            return "Mintegral";
        case 24:
            return "OdeeoPlayOn";
        case 25:
            return "Playwire";
        case AdService::SERVICE_TEST_ADS:
            return AdServices::TEST_ADS_ADAPTER;
        // An unknown id gives an empty name, which AdapterKey passes on as an empty key and
        // ReadAdapters takes as a reason to skip.
        default:
            return {};
    }
}

// Id 5 gives "Norvale.AdMobWrapper"; a factory has to be registered under exactly this string to
// be found.
std::string AdServices::AdapterKey(int _ad_network_id) {
    std::string name = AdapterName(_ad_network_id);
    if (name.empty()) return {};
    return "Norvale." + name + "Wrapper";
}

// The order matters: the privacy overrides come first because ReadAdapters uses the age flag, and
// units are bound last because they need both adapters and placements. The state is settled at the
// end from what was actually built.
void AdServices::ReadAppConfig() {
    ad_services_initialized = true;
    if (!AppConfig::settings) {
        state = STATE_DISABLED;
        return;
    }
    const AppConfigSettings& settings = *AppConfig::settings;
    // The overrides work in one direction: they can clear the age flag and the consent but do not
    // grant either.
    if (settings.override_privacy_comp) {
        if (settings.override_age_settings) {
            age_over_kids_protection_limit_ = false;
            user_age_ = 1;
        }
        if (settings.override_data_settings) consent_to_collect_data_ = false;
    }
    // Consent does not stand while the age flag is false, so it is withdrawn here and the refusal
    // is passed on, before adapters are read.
    if (!age_over_kids_protection_limit_ && consent_to_collect_data_) {
        consent_to_collect_data_ = false;
        SetDataCollectionConsent(false);
    }
    engine::log::Info("Initializing AdServices with age over {}, age {}, data {}",
                      TrueFalse(age_over_kids_protection_limit_), user_age_, TrueFalse(consent_to_collect_data_));
    if (!settings.ads_enabled) {
        state = STATE_DISABLED;
        return;
    }
    // SelectLocations uses these lists up, so a new read refills them. Types that are not in the
    // configuration keep the list they had.
    for (const AppConfigAdPriorities& entry : settings.ad_priorities)
        ad_priorities[entry.type] = entry.ad_networks;
    ReadAdapters();
    ReadPlacements();
    BindUnits();
    forced_ads_timeout = settings.first_ad_delay;
    next_ad_delay = settings.next_ad_delay;
    forced_location_delay = settings.forced_video_ad_interval;
    forced_location_branch_end_timeout = settings.forced_video_ad_interval;
    if (!ad_services.empty() && !unique_ads.empty()) {
        // A disabled state is not lifted here: after one read has switched ads off, a later one
        // with usable adapters leaves them off.
        if (state != STATE_DISABLED) {
            engine::log::Info("AdServices.ReadAppConfig 3");
            state = STATE_ENABLED;
        }
    } else {
        state = STATE_DISABLED;
    }
}

// Collects the placements of a keyword that could show right now, in configuration order. The unit
// and its adapter are tested for null before their states are read.
std::vector<std::shared_ptr<AdLocation>> AdServices::Candidates(const std::string& _location_keyword) {
    std::vector<std::shared_ptr<AdLocation>> found;
    for (const std::shared_ptr<AdLocation>& location : ad_locations) {
        const std::shared_ptr<AdData>& ad = location->ad;
        if (location->keyword.keyword() != _location_keyword || !ad || ad->state != AdData::STATE_LOADED) continue;
        if (!ad->ad_service || ad->ad_service->state != AdService::STATE_ENABLED) continue;
        if (!TypeSwitchedOn(ad->type)) continue;
        found.push_back(location);
    }
    return found;
}

// Returns all candidates with the one to try first in front. Priority sorts them, a lottery
// weighted by fill rate picks a front, and the network list for that ad type may then replace it.
// A call can use up an entry of ad_priorities, so it is more than a query.
std::vector<std::shared_ptr<AdLocation>> AdServices::SelectLocations(const std::string& _location_keyword) {
    // The same switches as CanShowAd, so that a switched-off type is never among the candidates.
    std::vector<std::shared_ptr<AdLocation>> list = Candidates(_location_keyword);
    if (list.size() <= 1) return list;
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < list.size(); ++i)
            if (list[i + 1]->priority < list[i]->priority) {
                std::swap(list[i], list[i + 1]);
                swapped = true;
            }
    }
    double sum = 0;
    for (const auto& location : list)
        sum += location->fill_rate;
    int r = engine::random::Range(0, LOTTERY_RANGE);
    // With fill rates 30 and 10 the sum is 40: a draw of 49152 gives 30 and picks the first, while
    // 50000 gives about 30.5 and picks the second. The first thus wins about three times in four.
    double threshold = sum * r / LOTTERY_SCALE;
    double running = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        running += list[i]->fill_rate;
        if (threshold <= running) {
            // A swap, not a shift: if C wins in A, B, C, the list becomes C, B, A, so the rest may
            // no longer be in priority order.
            if (i != 0) std::swap(list[0], list[i]);
            break;
        }
    }
    // The winner's type selects the network list, but the match below is sought among all
    // candidates, whatever their type.
    auto priorities = ad_priorities.find(list.front()->ad->type);
    if (priorities == ad_priorities.end()) return list;
    std::vector<int>& networks = priorities->second;
    for (auto id = networks.begin(); id != networks.end(); ++id) {
        auto match = std::find_if(list.begin(), list.end(), [id](const std::shared_ptr<AdLocation>& location) {
            return location->ad->ad_network_id == *id;
        });
        // An id with no candidate now stays in the list for a later call.
        if (match == list.end()) continue;
        // Using up the id gives the next network its turn: with 5 and 6 listed and both available
        // for this type, successive calls put 5 in front, then 6, then leave the choice to the
        // lottery. Erasing invalidates `id`, so the loop has to end in this pass.
        networks.erase(id);
        if (match != list.begin()) std::iter_swap(list.begin(), match);
        break;
    }
    return list;
}

}  // namespace Norvale
