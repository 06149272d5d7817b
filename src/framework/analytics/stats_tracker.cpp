/*
 * Fills in the device's parameters on a tracker URL and sends it as one GET. With no settings, or
 * with the ad tracker off, the URL is dropped before anything is built; a failed request is only
 * logged and not repeated.
 */
#include "framework/analytics/stats_tracker.hpp"

#include "framework/config/app_config.hpp"
#include "framework/core/system_utils.hpp"
#include "framework/debug_service/sdk_debug.hpp"

#include "engine/io/http.hpp"
#include "engine/io/uri.hpp"

namespace Norvale {
namespace {
using Utils::Debug::SDKDebug;
constexpr SDKDebug::ServiceName kServiceName = SDKDebug::ServiceName::StatsTracker;

// Adds "&name=value" unless the URL names it after its first character.
void Complete(std::string& url, std::string_view name, const std::string& value) {
    // The "&" and "=" enclose the whole name, so an existing "&my_platform=" is not taken for
    // "platform".
    std::string part = "&" + std::string(name) + "=";
    if (url.find(part, 1) != std::string::npos) return;
    url += part + engine::io::EscapeDataString(value);
}
}  // namespace

void StatsTracker::CallUrl(std::string url) {
    if (!AppConfig::settings || !AppConfig::settings->ad_tracker_enabled) return;
    Complete(url, "platform", AppConfig::platform_name);
    Complete(url, "bundle_id", SystemUtils::GetBundleID());
    Complete(url, "app_version", SystemUtils::ApplicationVersion());
    // The callback holds its own copy of the URL, so it does not depend on this call's local.
    auto request = engine::io::HttpGet(url, {}, [url](const engine::io::HttpResponse& response) {
        if (!response.error.empty())
            SDKDebug::Log(kServiceName, "Error while requesting url: " + url + " with error: " + response.error);
    });
    SDKDebug::Log(kServiceName, "StatsTracker CallUrl (url: " + url + ")");
}

}  // namespace Norvale
