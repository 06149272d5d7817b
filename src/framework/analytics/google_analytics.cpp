/*
 * Builds hits as URLs and sends them over HTTP for a sampled share of devices. Init loads or draws
 * the device's sampling number and enters the initializing state, in which hits are queued with
 * placeholders for what is not known yet. Update waits there for the app config, then settles on
 * enabled, skipped or disabled; when enabled, it fills in the queued hits and sends them. In the
 * enabled state TrackPageview and TrackEvent go through SendData to CallURL at once, and in the
 * skipped and disabled states they do nothing.
 */
#include "framework/analytics/google_analytics.hpp"

#include "framework/config/ab_testing.hpp"
#include "framework/config/app_config.hpp"
#include "framework/core/system_utils.hpp"
#include "framework/core/time_utils.hpp"
#include "framework/persistence/saved_data.hpp"
#include "framework/settings.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/io/http.hpp"
#include "engine/io/uri.hpp"
#include "engine/render/camera.hpp"

#include <algorithm>

namespace Norvale {
namespace {
using engine::io::EscapeDataString;

constexpr double kMillisecondsPerSecond = 1000;

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

std::string ScreenSize() {
    return std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
}

// The device's model in the user agent.
std::string DeviceModel() {
    return Settings::String("app.device_model", "Desktop");
}

std::string AppVersion() {
    return SystemUtils::ApplicationVersion();
}

std::string BuildTag() {
    return Settings::String("analytics.build_platform", "android") + "_" +
           std::string(GoogleAnalytics::PACKAGE_VERSION);
}
}  // namespace

std::string GoogleAnalytics::URL_BASE() {
    std::string host = Settings::String("analytics.collect_host");
    // An empty result tells callers that no collect host is set.
    if (host.empty()) return {};
    return Settings::String("analytics.collect_scheme", "https") + "://" + host + "/collect?v=1&ds=app&tid=";
}

void GoogleAnalytics::Init() {
    // The number is drawn once and kept, so a device does not move in and out of the sample
    // between runs.
    if (SavedData::HasKey(GA_TRACK_AMOUNT)) {
        device_track_amount = SavedData::GetDouble(GA_TRACK_AMOUNT, 0);
    } else {
        device_track_amount = engine::random::Value();
        SavedData::SetDouble(GA_TRACK_AMOUNT, device_track_amount);
        // Written just with the first draw, so a 0 stored later by Update outlives restarts.
        SavedData::SetInt(GA_TRACK_ENABLED, 1);
        engine::log::Info("Initializing google analytics with track amount {}", device_track_amount);
    }
    state = STATE_INITIALIZING;
    time_from_last_call = 0;
}

void GoogleAnalytics::Update() {
    float delta = float(Utils::TimeUtils::capped_unscaled_delta_time());
    // Keeps running in every state; CallURL sets it back to zero.
    time_from_last_call += delta;
    if (state != STATE_INITIALIZING) return;
    if (url_stack)
        for (auto& item : *url_stack)
            item.time += delta * kMillisecondsPerSecond;
    // Stays in the initializing state, with hits still queueing, until the config has loaded.
    if (AppConfig::state != AppConfig::STATE_LOADED || !AppConfig::settings) return;
    const AppConfigSettings& settings = *AppConfig::settings;
    std::string country = AppConfig::info ? AppConfig::info->country : std::string();
    if (std::find(excluded_countries.begin(), excluded_countries.end(), country) != excluded_countries.end()) {
        state = STATE_SKIPPED;
        return;
    }
    // Comes before the sampling tests, so first runs are reported for devices outside the sample
    // too, though not for excluded countries.
    if (SavedData::first_run) TrackGlobalSession();
    // A device ruled out in an earlier run stays out, even if the configured share has grown
    // since.
    if (SavedData::GetInt(GA_TRACK_ENABLED, 0) <= 0) {
        state = STATE_SKIPPED;
        return;
    }
    // The device's number must not exceed the configured share: with a share of 0.25, a device at
    // 0.3 is skipped and one at 0.2 is tracked.
    if (settings.ga_track_amount < device_track_amount) {
        state = STATE_SKIPPED;
        url_stack.reset();
        SavedData::SetInt(GA_TRACK_ENABLED, 0);
        return;
    }
    engine::log::Info("Google analytics enabled");
    const std::string& id = settings.ga_id;
    if (id.empty()) {
        state = STATE_DISABLED;
        return;
    }
    ga_id = id;
    // Set before the queue is handled, so new hits carry the real id.
    state = STATE_ENABLED;
    auto queued = std::move(url_stack);
    // Moving from an optional leaves it holding an emptied list, so it is cleared explicitly.
    url_stack.reset();
    if (!queued) return;
    for (auto& item : *queued) {
        // The values are escaped here because the placeholders went into the URL unescaped.
        ReplaceAll(item.url, GA_ID_PLACEHOLDER, EscapeDataString(ga_id));
        ReplaceAll(item.url, APP_VERSION_PLACEHOLDER, EscapeDataString(AppVersion()));
        // The queue time tells the service how long ago the hit happened: 1.5 seconds of waiting
        // gives &qt=1500.
        item.url += "&qt=" + std::to_string(static_cast<long long>(item.time));
        CallURL(item.url);
    }
}

void GoogleAnalytics::TrackPageview(std::string_view _page) {
    if (state != STATE_INITIALIZING && state != STATE_ENABLED) return;
    std::string params = "cd=" + EscapeDataString(_page) + "&an=app";
    // While initializing, the version is left as a placeholder, which Update fills in before
    // sending.
    params += "&av=" + (state == STATE_ENABLED ? EscapeDataString(AppVersion()) : std::string(APP_VERSION_PLACEHOLDER));
    SendData("screenview", params);
}

void GoogleAnalytics::TrackEvent(std::string_view _category, std::optional<std::string_view> _action,
                                 std::optional<std::string_view> _label, int _value) {
    if (state != STATE_INITIALIZING && state != STATE_ENABLED) return;
    std::string params = "ec=" + EscapeDataString(_category);
    if (_action) params += "&ea=" + EscapeDataString(*_action);
    if (_label) params += "&el=" + EscapeDataString(*_label);
    // NO_VALUE marks a missing value, so an ordinary 0 is still sent.
    if (_value != NO_VALUE) params += "&ev=" + std::to_string(_value);
    SendData("event", params);
}

void GoogleAnalytics::SendData(std::string_view _type, const std::string& _params) {
    std::string url = URL_BASE();
    // The base is only a prefix: a hit made while no host is set keeps its place in the queue all the same.
    url += (state == STATE_ENABLED ? EscapeDataString(ga_id) : std::string(GA_ID_PLACEHOLDER));
    url += "&t=" + std::string(_type);
    url += "&cid=" + EscapeDataString(SavedData::player_id);
    url += "&" + _params;
    url += "&ua=" + EscapeDataString(GenerateUserAgent());
    url += "&sr=" + ScreenSize();
    url += "&vp=" + ScreenSize();
    if (state == STATE_ENABLED) {
        CallURL(std::move(url));
        return;
    }
    if (state != STATE_INITIALIZING) return;
    // The list is created with the first queued hit; an unset list means there is nothing to send.
    if (!url_stack) url_stack.emplace();
    url_stack->push_back({std::move(url), 0});
}

std::string GoogleAnalytics::GenerateUserAgent() {
    return "Norvale/1 (Android; " + DeviceModel() + ")";
}

void GoogleAnalytics::CallURL(std::string _url) {
    // Added at sending time, so queued hits carry the test and variant in force when they leave,
    // not when they were made.
    if (ABTesting::state == ABTesting::STATE_ENABLED)
        _url += "&xid=" + std::to_string(ABTesting::test_id) + "&xvar=" + std::to_string(ABTesting::variant_id);
    // Counts as a call even if the missing host stops the request below.
    time_from_last_call = 0;
    // Without a collect host a hit has nowhere to go.
    if (URL_BASE().empty()) return;
    engine::io::HttpGet(std::move(_url));
}

void GoogleAnalytics::TrackGlobalSession() {
    std::string global = AppConfig::settings ? AppConfig::settings->global_ga_id : std::string();
    std::string base = URL_BASE();
    // Never queued: without a global id or a host this session report is simply left out.
    if (global.empty() || base.empty()) return;
    std::string url = base + EscapeDataString(global) +
                      "&ds=app&t=event&cid=" + EscapeDataString(SavedData::player_id) +
                      "&ec=App&ea=Version&el=" + EscapeDataString(BuildTag()) +
                      "&an=" + EscapeDataString(SystemUtils::GetBundleID()) + "&sr=" + ScreenSize();
    engine::io::HttpGet(std::move(url));
}

void GoogleAnalytics::ResetForTests() {
    time_from_last_call = 0;
    state = STATE_DISABLED;
    // Back to the placeholder, as no real id is known until Update reads one from the config.
    ga_id = std::string(GA_ID_PLACEHOLDER);
    url_stack.reset();
    device_track_amount = 0;
}

}  // namespace Norvale
