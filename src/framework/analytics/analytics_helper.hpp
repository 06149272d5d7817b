// The fan-out of ad impressions from the ad services to the attribution wrapper and the mobile analytics service,
// with the count of ads ever shown kept in saved data. It swallows every failure.
#pragma once

#include "framework/analytics/firebase_wrapper.hpp"

#include <optional>
#include <string>

namespace Norvale {

class AnalyticsHelper {
public:
    static constexpr std::string_view TOTAL_ADS_FINISHED = "total_ads_finished";
    static constexpr std::string_view FIRST_LAUNCH_TIMESTAMP = "first_launch_timestamp";

    static void TrackAdImpressions(const std::string& ad_network_title, const std::optional<std::string>& ad_event_type,
                                   const std::string& ad_location, const std::string& ad_type,
                                   const std::optional<ImpressionData>& impression_data = std::nullopt);
    static void TrackAdImpressionEvent(const std::string& ad_network_title, const std::string& ad_type,
                                       const std::string& ad_impression_count,
                                       const std::optional<ImpressionData>& impression_data);
    static void TrackAdDayImpressionEvents(const std::string& ad_network_title, const std::string& ad_type,
                                           const std::string& ad_impression_count);
};

}  // namespace Norvale
