// The attribution service: started by the configuration loader with its key and secret, set up for a child audience
// (limited data sharing, under-13 tracking), then the app-open event, a one-off first-open event on the first run
// and the ad impression events. The SDK's own object must stand beside this one. The key and secret are never
// logged.
#pragma once

#include "engine/core/component.hpp"

#include <cstdint>
#include <string>

namespace Norvale {

class SingularWrapper : public engine::Component {
public:
    static constexpr std::int64_t SESSION_TIMEOUT = 43200;
    static inline bool initialized = false;
    static inline bool first_open_tracked = false;
    static bool is_initialized() { return initialized; }

    double first_open_timeout = 5.0;

    void Update() override;

    static void Init(const std::string& key, const std::string& secret);
    static void AppOpenEvent();
    static void FirstAppOpenEvent();
    static void TrackEvent(const std::string& event);
    static void TrackAdImpressionEvent(const std::string& ad_network, const std::string& ad_type,
                                       const std::string& count);
    static void TrackAdImpressionMilestoneEvents(const std::string& count);
    static void TrackAdFirst24hImpressions(int days_since_install, const std::string& ad_impression_count);
    static void OnConversionValueUpdated(int value);

    static void ResetForTests();
};

}  // namespace Norvale
