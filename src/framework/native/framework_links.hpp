// What the bridges, analytics and deep links read from the rest of the framework: saved values, the app
// configuration and its A/B test, the SDK debug log, and the app's identity. The framework root points these at
// its stores when it starts; until then saved values live in the preferences, the configuration counts as still
// loading, no A/B test runs and SDK lines go to the engine's log.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Norvale {

struct FrameworkLinks {
    // Saved data.
    std::function<bool(std::string_view key)> has_key;
    std::function<double(std::string_view key, double fallback)> get_number;
    std::function<void(std::string_view key, double value)> set_number;
    std::function<int(std::string_view key, int fallback)> get_int;
    std::function<void(std::string_view key, int value)> set_int;
    std::function<std::string()> player_id;
    std::function<bool()> first_run;

    // The app configuration: its state (0 loading, 1 loaded, 2 failed, 3 disabled) and its settings by name.
    std::function<int()> config_state;
    std::function<std::optional<std::string>(std::string_view name)> config_text;
    std::function<std::optional<double>(std::string_view name)> config_number;
    std::function<std::optional<bool>(std::string_view name)> config_bool;
    std::function<std::string()> production_app_id;

    // The A/B test service: its state (2 when enabled), the test and the variant.
    std::function<int()> ab_state;
    std::function<std::string()> ab_test_id;
    std::function<int()> ab_variant_id;

    // The SDK debug service, by service name.
    std::function<void(std::string_view service)> init_debug_service;
    std::function<void(std::string_view service, std::string_view message)> sdk_log;
    std::function<bool(std::string_view service)> service_in_test_mode;

    // The links in use; Reset puts the defaults back.
    static FrameworkLinks& Get();
    static void Reset();
};

inline constexpr int kConfigLoaded = 1;
inline constexpr int kAbTestingEnabled = 2;

// The app's identity, from the settings ("app.*"), with the desktop's defaults.
std::string PlatformName();
std::string BundleId();
std::string AppVersion();
std::string DeviceModel();
// The framework's timers count real seconds, capped at the engine's longest frame.
float CappedUnscaledDeltaTime();

}  // namespace Norvale
