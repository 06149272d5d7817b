// How the configuration, the A/B tests, the frame-rate trackers, the debug facade and the framework root reach the
// services that other parts of the game provide: the framework store, web analytics, the in-house event log,
// attribution, the ad services with their ad-quality step, and the debug console. Each provider plugs its calls in
// once at start; a link left empty is skipped. The framework store starts out on the engine's preferences, so that
// what is stored here lasts across runs even before the saved-data store is plugged in.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Norvale {

// The web-analytics value that means "no value".
inline constexpr int NO_EVENT_VALUE = std::numeric_limits<int>::min();

struct StoreLink {
    std::function<void()> init;
    std::function<void()> update;
    std::function<bool()> save;
    // True during the first run of the store on this install.
    std::function<bool()> first_run;
    std::function<bool(std::string_view)> has_key;
    std::function<int(std::string_view, int)> get_int;
    std::function<void(std::string_view, int)> set_int;
    std::function<std::string(std::string_view, std::string_view)> get_string;
    std::function<void(std::string_view, std::string_view)> set_string;
};

struct AnalyticsLink {
    std::function<void()> init;
    std::function<void()> update;
    std::function<void(const std::string& page)> track_pageview;
    // Category, action and label (the last two may be absent) and a value (NO_EVENT_VALUE for none).
    std::function<void(const std::string&, const std::optional<std::string>&, const std::optional<std::string>&, int)>
        track_event;
    // Seconds since the client last sent a hit.
    std::function<double()> time_from_last_call;
};

struct EventLogLink {
    std::function<void()> init;
    // Category, object, type, message and value of one record.
    std::function<void(const std::string&, const std::string&, const std::string&, const std::string&, double)> record;
};

struct AttributionLink {
    // The service's key and secret from the applied configuration.
    std::function<void(const std::string&, const std::string&)> init;
};

struct AdServicesLink {
    std::function<void()> init;
    std::function<void()> update;
    // True while the ad services report that an ad is on screen.
    std::function<bool()> showing_ad;
    std::function<void(bool)> on_application_pause;
    // The ad-quality step that releases an applied configuration. Without it the configuration is released at once.
    std::function<void()> ad_quality_init;
};

struct ConsoleLink {
    // True while the debug console is open.
    std::function<bool()> is_open;
};

struct FrameworkLinks {
    StoreLink store;
    AnalyticsLink analytics;
    EventLogLink event_log;
    AttributionLink attribution;
    AdServicesLink ad_services;
    ConsoleLink console;
};

FrameworkLinks& Links();
// Puts every link back as it is at start: the store on the preferences, everything else empty.
void ResetLinks();

// Calls a link when it is plugged in; otherwise gives the fallback.
template <class R, class... Params, class... Args>
R CallLink(const std::function<R(Params...)>& link, R fallback, Args&&... args) {
    return link ? link(std::forward<Args>(args)...) : fallback;
}
template <class... Params, class... Args>
void CallLink(const std::function<void(Params...)>& link, Args&&... args) {
    if (link) link(std::forward<Args>(args)...);
}

}  // namespace Norvale
