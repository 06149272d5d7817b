// The mobile analytics service: its start-up check on the first frame of a placed object, and the ad events. Every
// operation is silent until the SDK has been found available.
#pragma once

#include "engine/core/component.hpp"
#include "framework/analytics/impression_data.hpp"

#include <optional>
#include <string>

namespace Norvale {

class FirebaseWrapper : public engine::Component {
public:
    static inline bool firebase_initialized = false;
    static bool is_initialized() { return firebase_initialized; }

    // The SDK's answer to the dependency check; unavailable until the check has run.
    int dependency_status = -1;
    std::string app;

    void Start() override;

    static void TrackEvent(const std::string& category, const std::string& action, const std::string& label,
                           double value);
    static void TrackGenericEvent(const std::string& name);
    static void TrackAdImpressionEvent(const std::string& ad_network, const std::string& ad_type,
                                       const std::string& count,
                                       const std::optional<ImpressionData>& impression_data = std::nullopt);
    static void TrackAdImpressionMilestoneEvents(const std::string& count);
    static void TrackAdImpressionDay(const std::string& day);
    static void TrackAdFirst24hImpressions(int days_since_install, const std::string& ad_impression_count);
};

// The counts that send their own milestone events.
bool IsAdMilestone(int count);
bool IsFirst24hMilestone(int count);
// A decimal count; nothing for other text.
std::optional<int> ParseCount(const std::string& count);

}  // namespace Norvale
