// Where the code beside the framework meets it. The ad services and the debug console sit in layers that include
// the framework, so the framework cannot call them by name: they register their calls here once at start, and the
// root, the configuration and the frame-rate tracker make them; a call left empty is skipped. The same table hands
// the ad code the framework store and the event log; these start out as the framework's own services, and a test
// may put stand-ins in their place.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Norvale {

struct StoreLink {
    // True during the first run of the store on this install.
    std::function<bool()> first_run;
    std::function<bool(std::string_view)> has_key;
    std::function<int(std::string_view, int)> get_int;
    std::function<void(std::string_view, int)> set_int;
    std::function<std::string(std::string_view, std::string_view)> get_string;
    std::function<void(std::string_view, std::string_view)> set_string;
};

struct EventLogLink {
    // Category, object, type, message and value of one record.
    std::function<void(const std::string&, const std::string&, const std::string&, const std::string&, double)> record;
};

// Registered by the ad services.
struct AdServicesLink {
    std::function<void()> init;
    std::function<void()> update;
    // True while the ad services report that an ad is on screen.
    std::function<bool()> showing_ad;
    std::function<void(bool)> on_application_pause;
    // The ad-quality step that releases an applied configuration. Without it the configuration is released at once.
    std::function<void()> ad_quality_init;
};

// Registered by the debug console.
struct ConsoleLink {
    // True while the debug console is open.
    std::function<bool()> is_open;
};

struct FrameworkLinks {
    StoreLink store;
    EventLogLink event_log;
    AdServicesLink ad_services;
    ConsoleLink console;
};

FrameworkLinks& Links();
// Puts every link back as it is at start: the framework's own services, and nothing registered.
void ResetLinks();

// Calls a link when it is set; otherwise gives the fallback.
template <class R, class... Params, class... Args>
R CallLink(const std::function<R(Params...)>& link, R fallback, Args&&... args) {
    return link ? link(std::forward<Args>(args)...) : fallback;
}
template <class... Params, class... Args>
void CallLink(const std::function<void(Params...)>& link, Args&&... args) {
    if (link) link(std::forward<Args>(args)...);
}

}  // namespace Norvale
