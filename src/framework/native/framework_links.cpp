#include "framework/native/framework_links.hpp"

#include "framework/core/system_utils.hpp"
#include "framework/core/time_utils.hpp"

#include "framework/settings.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/io/crypto.hpp"
#include "engine/io/preferences.hpp"

#include <algorithm>

namespace Norvale {
namespace {
using engine::io::Preferences;

constexpr std::size_t kPlayerIdBytes = 16;
constexpr std::string_view kPlayerIdKey = "player_id";
constexpr std::string_view kTestModeSwitch = "SDKDebugging_{}_enabled";

FrameworkLinks Defaults() {
    FrameworkLinks links;
    links.has_key = [](std::string_view key) { return Preferences::HasKey(key); };
    links.get_number = [](std::string_view key, double fallback) {
        return double(Preferences::GetFloat(key, float(fallback)));
    };
    links.set_number = [](std::string_view key, double value) { Preferences::SetFloat(key, float(value)); };
    links.get_int = [](std::string_view key, int fallback) { return Preferences::GetInt(key, fallback); };
    links.set_int = [](std::string_view key, int value) { Preferences::SetInt(key, value); };
    links.player_id = [] {
        if (!Preferences::HasKey(kPlayerIdKey)) {
            auto bytes = engine::io::RandomBytes(kPlayerIdBytes);
            std::string hex;
            for (auto byte : bytes)
                hex += fmt::format("{:02x}", byte);
            Preferences::SetString(kPlayerIdKey, hex);
        }
        return Preferences::GetString(kPlayerIdKey);
    };
    links.first_run = [] { return false; };
    links.config_state = [] { return 0; };
    links.config_text = [](std::string_view) { return std::optional<std::string>(); };
    links.config_number = [](std::string_view) { return std::optional<double>(); };
    links.config_bool = [](std::string_view) { return std::optional<bool>(); };
    links.production_app_id = [] { return std::string("0"); };
    links.ab_state = [] { return 0; };
    links.ab_test_id = [] { return std::string(); };
    links.ab_variant_id = [] { return 0; };
    links.init_debug_service = [](std::string_view) {};
    links.sdk_log = [](std::string_view service, std::string_view message) {
        engine::log::Info("[{}] {}", service, message);
    };
    links.service_in_test_mode = [](std::string_view service) {
        return Preferences::GetInt(fmt::format(fmt::runtime(kTestModeSwitch), service), 0) == 1;
    };
    return links;
}
}  // namespace

FrameworkLinks& FrameworkLinks::Get() {
    static FrameworkLinks links = Defaults();
    return links;
}

void FrameworkLinks::Reset() {
    Get() = Defaults();
}

std::string PlatformName() {
    return Settings::String("app.platform_name", "android");
}

std::string BundleId() {
    return SystemUtils::GetBundleID();
}

std::string AppVersion() {
    return SystemUtils::ApplicationVersion();
}

std::string DeviceModel() {
    return Settings::String("app.device_model", "Desktop");
}

float CappedUnscaledDeltaTime() {
    return float(Utils::TimeUtils::capped_unscaled_delta_time());
}

}  // namespace Norvale
