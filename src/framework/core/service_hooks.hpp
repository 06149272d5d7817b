// Where the services that sit beside the framework plug in: the ad services, which the root starts and ticks and
// which release an applied configuration through their ad-quality step, and the debug console. Each provider sets
// its hooks once at start; a hook left empty is skipped, so that the framework runs the same without them.
#pragma once

#include <functional>

namespace Norvale {

struct AdServicesHooks {
    std::function<void()> init;
    std::function<void()> update;
    // True while an ad is on screen.
    std::function<bool()> showing_ad;
    std::function<void(bool paused)> on_application_pause;
    // The ad-quality step that releases an applied configuration. Without it the configuration is released at once.
    std::function<void()> ad_quality_init;
};

struct ConsoleHooks {
    // True while the debug console is open.
    std::function<bool()> is_open;
};

struct ServiceHooks {
    AdServicesHooks ads;
    ConsoleHooks console;

    static ServiceHooks& Get();
    // Every hook empty again.
    static void Reset();
};

}  // namespace Norvale
