// The desktop's attribution SDK: a scene component that must stand in the first scene for the SDK to work and then
// lives as long as the program, with its session time-out, credentials, the child-audience switches, a tracking stop,
// and events with attributes. Started events go to a journal that tests and the diagnostics read; nothing leaves the
// machine.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform::sdk {

struct AttributionEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
};

struct AttributionAdRevenue {
    std::string network;
    std::string currency;
    double revenue = 0;
    std::string ad_unit_id;
    std::string ad_unit_name;
    std::string impression_id;
    std::string network_name;
    std::string placement_name;
    std::string ad_type;
};

class AttributionSdk : public engine::Component {
public:
    // The SDK's own object in the scene, if there is one.
    static AttributionSdk* Instance();

    void Awake() override;
    void OnDestroy() override;

    void SetSessionTimeout(std::int64_t seconds) { session_timeout_ = seconds; }
    std::int64_t sessionTimeout() const { return session_timeout_; }
    void SetCredentials(std::string key, std::string secret);
    bool hasCredentials() const { return !key_.empty() && !secret_.empty(); }
    // The API key, for the self-tests, which show it masked.
    const std::string& apiKey() const { return key_; }
    void LimitDataSharing(bool limited) { limited_data_sharing_ = limited; }
    bool limitedDataSharing() const { return limited_data_sharing_; }
    void TrackingUnder13() { under13_ = true; }
    bool under13() const { return under13_; }
    void StopAllTracking() { stopped_ = true; }
    void ResumeAllTracking() { stopped_ = false; }
    bool IsAllTrackingStopped() const { return stopped_; }
    // Starting needs credentials; false without them.
    bool StartSession();
    bool started() const { return started_; }

    // Kept while started and not stopped.
    void Event(std::string name, std::vector<std::pair<std::string, std::string>> attributes = {});
    const std::vector<AttributionEvent>& journal() const { return journal_; }
    // The revenue of one shown ad, kept in the journal as the event "ad_revenue" with the ad's attributes.
    void AdRevenue(const AttributionAdRevenue& revenue);

    // The SDK's conversion-value callback.
    engine::Signal<int> conversionValueUpdated;

private:
    std::int64_t session_timeout_ = 0;
    std::string key_;
    std::string secret_;
    bool limited_data_sharing_ = false;
    bool under13_ = false;
    bool stopped_ = false;
    bool started_ = false;
    std::vector<AttributionEvent> journal_;
};

}  // namespace platform::sdk
