#include "framework/analytics/stats_tracker.hpp"

#include "framework/native/framework_links.hpp"

#include "engine/io/http.hpp"
#include "engine/io/uri.hpp"

namespace Norvale {
namespace {
constexpr std::string_view kServiceName = "StatsTracker";

// Adds "&name=value" unless the URL names it after its first character.
void Complete(std::string& url, std::string_view name, const std::string& value) {
    std::string part = "&" + std::string(name) + "=";
    if (url.find(part, 1) != std::string::npos) return;
    url += part + engine::io::EscapeDataString(value);
}
}  // namespace

void StatsTracker::CallUrl(std::string url) {
    auto& links = FrameworkLinks::Get();
    if (!links.config_bool("ad_tracker_enabled").value_or(false)) return;
    Complete(url, "platform", PlatformName());
    Complete(url, "bundle_id", BundleId());
    Complete(url, "app_version", AppVersion());
    auto request = engine::io::HttpGet(url, {}, [url](const engine::io::HttpResponse& response) {
        if (!response.error.empty())
            FrameworkLinks::Get().sdk_log(kServiceName,
                                          "Error while requesting url: " + url + " with error: " + response.error);
    });
    links.sdk_log(kServiceName, "StatsTracker CallUrl (url: " + url + ")");
}

}  // namespace Norvale
