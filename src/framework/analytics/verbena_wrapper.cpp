/*
 * Decides once per device whether it belongs to the logging sample, then turns each accepted event
 * into a GET with its fields in the query. Init must find the settings loaded; without them it
 * changes nothing and can be called again later. Log and LogError both end in LogEvent, which
 * holds the gate and the session's count. Failed requests produce a warning and are not sent
 * again.
 */
#include "framework/analytics/verbena_wrapper.hpp"

#include "framework/config/app_config.hpp"
#include "framework/core/system_utils.hpp"
#include "framework/persistence/saved_data.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/io/format.hpp"
#include "engine/io/http.hpp"
#include "engine/io/uri.hpp"

#include <array>

namespace Norvale {
namespace {
using engine::io::EscapeUriString;

constexpr int kValueDecimals = 2;

// By ad network id, from 1.
constexpr std::array<std::string_view, 20> kAdNetworkObjects = {
    "ads_chartboost", "ads_inmobi",  "ads_superawesome", "ads_kidoz",  "ads_admob",    "ads_applovin", "ads_ironsource",
    "ads_fyber",      "ads_aerserv", "ads_ad_colony",    "ads_heyzap", "ads_ogury",    "ads_flymob",   "ads_revmob",
    "ads_vungle",     "ads_engine",  "ads_norvale",      "ads_popjam", "ads_playable", "ads_startapp"};
}  // namespace

void VerbenaWrapper::Init() {
    if (!AppConfig::settings) return;
    const AppConfigSettings& settings = *AppConfig::settings;
    logging_url = settings.verbena_url;
    max_events_per_session = settings.verbena_max_events;
    double amount = 0;
    // The draw is saved on first use, so a device stays on the same side of the threshold from run
    // to run instead of being sampled afresh at each start.
    if (SavedData::HasKey(VERBENA_TRACK_AMOUNT)) {
        amount = SavedData::GetDouble(VERBENA_TRACK_AMOUNT, 0);
    } else {
        amount = engine::random::Value();
        SavedData::SetDouble(VERBENA_TRACK_AMOUNT, amount);
        engine::log::Info("Initializing verbena with track amount {}", amount);
    }
    // With an init amount of 0.1, a device that drew 0.07 logs and one that drew 0.35 does not.
    // Raising the amount to 0.5 adds the second and keeps the first.
    enabled = amount <= settings.verbena_init_amount && settings.verbena_enabled;
    initialized = true;
}

void VerbenaWrapper::Log(std::string_view category, std::string_view object, std::string_view type,
                         std::string_view message, double value) {
    if (type == LOG_TYPE_AD_LOADED) return;
    LogEvent(category, object, type, message, value);
}

void VerbenaWrapper::LogError(std::string_view category, std::string_view object, std::string_view type,
                              std::string_view message) {
    LogEvent(category, object, type, message, 0);
}

void VerbenaWrapper::LogEvent(std::string_view category, std::string_view object, std::string_view type,
                              std::string_view message, double value) {
    // The count is compared before it is raised: with a maximum of 3, events pass at counts 0, 1
    // and 2, and the fourth is dropped.
    if (!enabled || events_logged >= max_events_per_session || logging_url.empty() || !initialized) return;
    // Counted before the request is made, so a request that fails still uses up one of the
    // session's events.
    ++events_logged;
    // Category, object and type go in as they are, so they must already be plain URL text, as the
    // LOG_ constants are.
    std::string url = logging_url + "?category=" + std::string(category) + "&object=" + std::string(object) +
                      "&type=" + std::string(type);
    // Zero stands for "no value" and leaves the parameter out, which is what LogError relies on.
    if (value != 0) url += "&value=" + EscapeUriString(engine::io::FormatFixed(value, kValueDecimals));
    // Reserved characters stay as they are in URI text, so the message's own "&", "#" and "=" are escaped too.
    auto escape = [](std::string_view text) {
        std::string escaped = EscapeUriString(text);
        std::string out;
        // Runs after the URI escaping and leaves "%" alone, so an earlier "%20" is not escaped
        // twice; "a&b" becomes "a%26b".
        for (char c : escaped) {
            if (c == '&' || c == '#' || c == '+' || c == '=' || c == '?')
                out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
            else
                out += c;
        }
        return out;
    };
    url += "&msg=" + escape(message);
    url += "&plaform=" + escape(AppConfig::platform_name);
    url += "&bundle_id=" + escape(SystemUtils::GetBundleID());
    url += "&app_version=" + escape(SystemUtils::ApplicationVersion());
    url += "&production_app_id=" + escape(AppConfig::production_app_id);
    engine::io::HttpGet(url, {}, [url](const engine::io::HttpResponse& response) {
        if (!response.error.empty())
            engine::log::Warning("Error while requesting url: {} with error: {}", url, response.error);
    });
}

std::string VerbenaWrapper::GetAdNetworkObjectByServiceID(int ad_network_id) {
    // Ids count from 1 and the table from 0: id 1 gives "ads_chartboost", id 20 gives
    // "ads_startapp", while 0 and 21 give "none". An entry's position is its id, so new names
    // belong at the end.
    if (ad_network_id < 1 || ad_network_id > int(kAdNetworkObjects.size())) return std::string(LOG_OBJECT_NONE);
    return std::string(kAdNetworkObjects[std::size_t(ad_network_id - 1)]);
}

// The saved track amount is not cleared, so the next Init reuses the earlier draw.
void VerbenaWrapper::ResetForTests() {
    logging_url.clear();
    enabled = false;
    max_events_per_session = DEFAULT_MAX_EVENTS;
    events_logged = 0;
    initialized = false;
}

}  // namespace Norvale
