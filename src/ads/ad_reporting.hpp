// Where the ad layer reports to, and the registration points of services that sit above or beside it: the in-house
// event log, the ad tracker's GET requests, ad-impression analytics, and the debug console's ads pages. Each is a
// replaceable call; the defaults report through the framework's event log, stats tracker and analytics fan-out, and
// leave the console out.
#pragma once

#include "ads/ad_data.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Norvale {

struct AdReportingLinks {
    // Sends a tracker URL (platform, bundle id and app version are added when missing) without waiting.
    std::function<void(const std::string& url)> call_url;
    // Network title, event, placement keyword, ad type and the impression's revenue when known.
    std::function<void(const std::string&, const std::string&, const std::string&, const std::string&,
                       const std::optional<ImpressionData>&)>
        track_ad_impressions;
};

// What the debug console plugs in when it exists; every call is skipped while it is empty.
struct AdConsoleLinks {
    std::function<void(const std::string& ad_network, const std::string& ad_type, bool reward_given)>
        update_last_ad_info;
    // Rewrites the ads page's privacy lines.
    std::function<void()> update_ads_info;
    // Adds a page made from a packaged resource, as the own network's page.
    std::function<bool(const std::string& name, const std::string& resource)> add_tab;
};

struct AdReporting {
    static AdReportingLinks& Links();
    static AdConsoleLinks& Console();
    // Puts every link back as it is at start.
    static void Reset();

    // One event of the in-house event log.
    static void Log(const std::string& _category, const std::string& _object, const std::string& _type,
                    const std::string& _message, double _value);
    static void LogError(const std::string& _category, const std::string& _object, const std::string& _type,
                         const std::string& _message);
    // The event log's object name of an ad network id.
    static std::string GetAdNetworkObjectByServiceID(int _id);

    static void CallUrl(const std::string& _url);
    static void TrackAdImpressions(const std::string& _title, const std::string& _event, const std::string& _location,
                                   const std::string& _type, const std::optional<ImpressionData>& _impression);
    // "key=value" pairs of a URL's query: a space, "&", "#", "%", "+" and other unsafe characters are
    // percent-encoded, while letters, digits and "-_.~" stay as they are.
    static std::string EscapeValue(std::string_view _value);
};

}  // namespace Norvale
