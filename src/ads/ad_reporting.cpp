/*
 * Hands the ad layer's reports on to replaceable callbacks. Links and Console each keep one table
 * for the whole program, so a callback assigned through the returned reference serves later calls.
 * Log bypasses these tables and goes to the framework's event log, so Reset does not touch its
 * target.
 */
#include "ads/ad_reporting.hpp"

#include "engine/io/uri.hpp"
#include "framework/analytics/analytics_helper.hpp"
#include "framework/analytics/stats_tracker.hpp"
#include "framework/analytics/verbena_wrapper.hpp"
#include "framework/config/framework_links.hpp"

namespace Norvale {
namespace {
AdReportingLinks DefaultLinks() {
    AdReportingLinks links;
    links.call_url = [](const std::string& url) { StatsTracker::CallUrl(url); };
    links.track_ad_impressions = [](const std::string& title, const std::string& event, const std::string& location,
                                    const std::string& type, const std::optional<ImpressionData>& impression) {
        AnalyticsHelper::TrackAdImpressions(title, event, location, type, impression);
    };
    return links;
}
}  // namespace

// Built on the first call and kept in place: Reset assigns into the same object, so references
// held by callers stay valid.
AdReportingLinks& AdReporting::Links() {
    static AdReportingLinks links = DefaultLinks();
    return links;
}

AdConsoleLinks& AdReporting::Console() {
    static AdConsoleLinks links;
    return links;
}

void AdReporting::Reset() {
    Links() = DefaultLinks();
    Console() = {};
}

void AdReporting::Log(const std::string& _category, const std::string& _object, const std::string& _type,
                      const std::string& _message, double _value) {
    // The full qualification is needed: inside this struct a plain Links() would name
    // AdReporting::Links, which has no event_log.
    CallLink(::Norvale::Links().event_log.record, _category, _object, _type, _message, _value);
}

void AdReporting::LogError(const std::string& _category, const std::string& _object, const std::string& _type,
                           const std::string& _message) {
    Log(_category, _object, _type, _message, 0);
}

std::string AdReporting::GetAdNetworkObjectByServiceID(int _id) {
    return VerbenaWrapper::GetAdNetworkObjectByServiceID(_id);
}

void AdReporting::CallUrl(const std::string& _url) {
    CallLink(Links().call_url, _url);
}

void AdReporting::TrackAdImpressions(const std::string& _title, const std::string& _event, const std::string& _location,
                                     const std::string& _type, const std::optional<ImpressionData>& _impression) {
    CallLink(Links().track_ad_impressions, _title, _event, _location, _type, _impression);
}

// Meant for one value at a time, since it would also encode the separators: "a b&c" becomes
// "a%20b%26c" and stays one parameter.
std::string AdReporting::EscapeValue(std::string_view _value) {
    return engine::io::EscapeDataString(_value);
}

}  // namespace Norvale
