// The framework's web-analytics client: screen views and events sent as GET hits to the collect endpoint. Hits made
// before the configuration has decided whether this device is tracked wait in a queue and go out, with the time
// they waited, once tracking is on; sampled-out devices and excluded countries send nothing. Values are
// percent-encoded, so a space, "&" or "#" in a page or label stays inside its own parameter. With no collect host
// set nothing is sent at all. Main thread only; the framework root calls Init once and Update every frame.
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale {

struct URLStackItem {
    std::string url;
    // Milliseconds spent in the queue.
    double time = 0;
};

class GoogleAnalytics {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_INITIALIZING = 1;
    static constexpr int STATE_ENABLED = 2;
    static constexpr int STATE_SKIPPED = 3;
    static constexpr std::string_view GA_TRACK_AMOUNT = "google_analytics_track_amount";
    static constexpr std::string_view GA_TRACK_ENABLED = "google_analytics_tracking_enabled";
    static constexpr std::string_view GA_ID_PLACEHOLDER = "*ga_id*";
    static constexpr std::string_view APP_VERSION_PLACEHOLDER = "*app_version*";
    static constexpr int NO_VALUE = INT_MIN;
    // The framework package version in the build tag.
    static constexpr std::string_view PACKAGE_VERSION = "2021-02-25";

    static inline double time_from_last_call = 0;
    static inline int state = STATE_DISABLED;
    static inline std::string ga_id = std::string(GA_ID_PLACEHOLDER);
    static inline std::optional<std::vector<URLStackItem>> url_stack;
    static inline double device_track_amount = 0;
    static inline const std::vector<std::string> excluded_countries = {"AT", "IT", "FR"};

    // "scheme://host/collect?v=1&ds=app&tid=" from the settings; empty while no host is set.
    static std::string URL_BASE();

    static void Init();
    static void Update();
    static void TrackPageview(std::string_view _page);
    static void TrackEvent(std::string_view _category, std::optional<std::string_view> _action = std::nullopt,
                           std::optional<std::string_view> _label = std::nullopt, int _value = NO_VALUE);
    static void TrackGlobalSession();

    static void SendData(std::string_view _type, const std::string& _params);
    static std::string GenerateUserAgent();
    static void CallURL(std::string _url);

    // Back to the start of a run. Tests.
    static void ResetForTests();
};

}  // namespace Norvale
