/*
 * Counts finished ads and passes each one on to the attribution and analytics wrappers.
 * TrackAdImpressions is the entry point: it filters the event, raises the saved total and hands
 * that total as text to the two other methods. One sends the impression itself, the other the
 * events that depend on days since the first launch.
 */
#include "framework/analytics/analytics_helper.hpp"

#include "framework/analytics/singular_wrapper.hpp"
#include "framework/persistence/saved_data.hpp"

#include "platform/sdk/mobile_analytics.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace Norvale {
namespace {
constexpr double kSecondsPerDay = 86400;
}  // namespace

void AnalyticsHelper::TrackAdImpressions(const std::string& ad_network_title,
                                         const std::optional<std::string>& ad_event_type, const std::string&,
                                         const std::string& ad_type,
                                         const std::optional<ImpressionData>& impression_data) {
    // Panel ads and calls without an event type leave the total untouched.
    if (ad_type == "panel" || !ad_event_type) return;
    if (*ad_event_type != "show") return;
    try {
        int total = SavedData::GetInt(TOTAL_ADS_FINISHED, 0) + 1;
        // Saved before anything is sent, so an exception from a wrapper does not make the next ad
        // reuse this number.
        SavedData::SetInt(TOTAL_ADS_FINISHED, total);
        std::string count = std::to_string(total);
        TrackAdImpressionEvent(ad_network_title, ad_type, count, impression_data);
        TrackAdDayImpressionEvents(ad_network_title, ad_type, count);
    } catch (const std::exception& error) {
        // Tracking must not disturb the ad flow, so the exception ends here; events already sent
        // stay sent.
        engine::log::Warning("AnalyticsHelper: an ad impression was not tracked: {}", error.what());
    }
}

void AnalyticsHelper::TrackAdImpressionEvent(const std::string& ad_network_title, const std::string& ad_type,
                                             const std::string& ad_impression_count,
                                             const std::optional<ImpressionData>& impression_data) {
    SingularWrapper::TrackAdImpressionEvent(ad_network_title, ad_type, ad_impression_count);
    FirebaseWrapper::TrackAdImpressionEvent(ad_network_title, ad_type, ad_impression_count, impression_data);
    // The detailed event needs revenue data; without it the two wrapper events above are all that
    // is sent.
    if (!impression_data) return;
    platform::sdk::MobileAnalytics::LogEvent("ad_impression", {{"ad_platform", impression_data->ad_platform},
                                                               {"ad_source", impression_data->ad_source},
                                                               {"ad_unit_name", impression_data->ad_unit_name},
                                                               {"ad_format", impression_data->ad_format},
                                                               {"currency", std::string("USD")},
                                                               {"value", impression_data->value}});
}

void AnalyticsHelper::TrackAdDayImpressionEvents(const std::string&, const std::string&,
                                                 const std::string& ad_impression_count) {
    double launched = SavedData::first_launch_timestamp;
    // Zero or less means that no first launch time is known, so no day can be worked out.
    if (launched <= 0) return;
    // Whole days, cut towards zero: 80000 seconds is day 0 and 100000 seconds is day 1.
    int days = int((engine::WallClock::NowSeconds() - launched) / kSecondsPerDay);
    // Reached when the clock stands a full day or more before the first launch; a smaller step
    // back is cut to day 0.
    if (days < 0) return;
    SingularWrapper::TrackAdFirst24hImpressions(days, ad_impression_count);
    FirebaseWrapper::TrackAdImpressionDay(std::to_string(days));
    FirebaseWrapper::TrackAdFirst24hImpressions(days, ad_impression_count);
}

}  // namespace Norvale
