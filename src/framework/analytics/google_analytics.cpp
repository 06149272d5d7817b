#include "framework/analytics/google_analytics.hpp"

#include "framework/native/framework_links.hpp"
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
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

std::string ScreenSize() {
    return std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
}

std::string BuildTag() {
    return Settings::String("analytics.build_platform", "android") + "_" +
           std::string(GoogleAnalytics::PACKAGE_VERSION);
}
}  // namespace

std::string GoogleAnalytics::URL_BASE() {
    std::string host = Settings::String("analytics.collect_host");
    if (host.empty()) return {};
    return Settings::String("analytics.collect_scheme", "https") + "://" + host + "/collect?v=1&ds=app&tid=";
}

void GoogleAnalytics::Init() {
    auto& links = FrameworkLinks::Get();
    if (links.has_key(GA_TRACK_AMOUNT)) {
        device_track_amount = links.get_number(GA_TRACK_AMOUNT, 0);
    } else {
        device_track_amount = engine::random::Value();
        links.set_number(GA_TRACK_AMOUNT, device_track_amount);
        links.set_int(GA_TRACK_ENABLED, 1);
        engine::log::Info("Initializing google analytics with track amount {}", device_track_amount);
    }
    state = STATE_INITIALIZING;
    time_from_last_call = 0;
}

void GoogleAnalytics::Update() {
    float delta = CappedUnscaledDeltaTime();
    time_from_last_call += delta;
    if (state != STATE_INITIALIZING) return;
    if (url_stack)
        for (auto& item : *url_stack)
            item.time += delta * kMillisecondsPerSecond;
    auto& links = FrameworkLinks::Get();
    if (links.config_state() != kConfigLoaded) return;
    std::string country = links.config_text("country").value_or("");
    if (std::find(excluded_countries.begin(), excluded_countries.end(), country) != excluded_countries.end()) {
        state = STATE_SKIPPED;
        return;
    }
    if (links.first_run()) TrackGlobalSession();
    if (links.get_int(GA_TRACK_ENABLED, 0) <= 0) {
        state = STATE_SKIPPED;
        return;
    }
    if (links.config_number("ga_track_amount").value_or(1) < device_track_amount) {
        state = STATE_SKIPPED;
        url_stack.reset();
        links.set_int(GA_TRACK_ENABLED, 0);
        return;
    }
    engine::log::Info("Google analytics enabled");
    std::string id = links.config_text("ga_id").value_or("");
    if (id.empty()) {
        state = STATE_DISABLED;
        return;
    }
    ga_id = id;
    state = STATE_ENABLED;
    auto queued = std::move(url_stack);
    url_stack.reset();
    if (!queued) return;
    for (auto& item : *queued) {
        ReplaceAll(item.url, GA_ID_PLACEHOLDER, EscapeDataString(ga_id));
        ReplaceAll(item.url, APP_VERSION_PLACEHOLDER, EscapeDataString(AppVersion()));
        item.url += "&qt=" + std::to_string(static_cast<long long>(item.time));
        CallURL(item.url);
    }
}

void GoogleAnalytics::TrackPageview(std::string_view _page) {
    if (state != STATE_INITIALIZING && state != STATE_ENABLED) return;
    std::string params = "cd=" + EscapeDataString(_page) + "&an=app";
    params += "&av=" + (state == STATE_ENABLED ? EscapeDataString(AppVersion()) : std::string(APP_VERSION_PLACEHOLDER));
    SendData("screenview", params);
}

void GoogleAnalytics::TrackEvent(std::string_view _category, std::optional<std::string_view> _action,
                                 std::optional<std::string_view> _label, int _value) {
    if (state != STATE_INITIALIZING && state != STATE_ENABLED) return;
    std::string params = "ec=" + EscapeDataString(_category);
    if (_action) params += "&ea=" + EscapeDataString(*_action);
    if (_label) params += "&el=" + EscapeDataString(*_label);
    if (_value != NO_VALUE) params += "&ev=" + std::to_string(_value);
    SendData("event", params);
}

void GoogleAnalytics::SendData(std::string_view _type, const std::string& _params) {
    std::string url = URL_BASE();
    // The base is only a prefix: a hit made while no host is set keeps its place in the queue all the same.
    url += (state == STATE_ENABLED ? EscapeDataString(ga_id) : std::string(GA_ID_PLACEHOLDER));
    url += "&t=" + std::string(_type);
    url += "&cid=" + EscapeDataString(FrameworkLinks::Get().player_id());
    url += "&" + _params;
    url += "&ua=" + EscapeDataString(GenerateUserAgent());
    url += "&sr=" + ScreenSize();
    url += "&vp=" + ScreenSize();
    if (state == STATE_ENABLED) {
        CallURL(std::move(url));
        return;
    }
    if (state != STATE_INITIALIZING) return;
    if (!url_stack) url_stack.emplace();
    url_stack->push_back({std::move(url), 0});
}

std::string GoogleAnalytics::GenerateUserAgent() {
    return "Norvale/1 (Android; " + DeviceModel() + ")";
}

void GoogleAnalytics::CallURL(std::string _url) {
    auto& links = FrameworkLinks::Get();
    if (links.ab_state() == kAbTestingEnabled)
        _url += "&xid=" + EscapeDataString(links.ab_test_id()) + "&xvar=" + std::to_string(links.ab_variant_id());
    time_from_last_call = 0;
    // Without a collect host a hit has nowhere to go.
    if (URL_BASE().empty()) return;
    engine::io::HttpGet(std::move(_url));
}

void GoogleAnalytics::TrackGlobalSession() {
    std::string global = FrameworkLinks::Get().config_text("global_ga_id").value_or("");
    std::string base = URL_BASE();
    if (global.empty() || base.empty()) return;
    std::string url = base + EscapeDataString(global) +
                      "&ds=app&t=event&cid=" + EscapeDataString(FrameworkLinks::Get().player_id()) +
                      "&ec=App&ea=Version&el=" + EscapeDataString(BuildTag()) + "&an=" + EscapeDataString(BundleId()) +
                      "&sr=" + ScreenSize();
    engine::io::HttpGet(std::move(url));
}

void GoogleAnalytics::ResetForTests() {
    time_from_last_call = 0;
    state = STATE_DISABLED;
    ga_id = std::string(GA_ID_PLACEHOLDER);
    url_stack.reset();
    device_track_amount = 0;
}

}  // namespace Norvale
