/*
 * Passes app events to the attribution SDK, with the static `initialized` flag as the gate: until
 * Init has succeeded an event is dropped, not queued. Init configures the SDK, opens the session
 * and sends the app-open event; after that Update counts down frame time and sends the first-open
 * event on a first run. An ad impression goes out as a general event, followed by a numbered one
 * when its count is a milestone.
 */
#include "framework/analytics/singular_wrapper.hpp"

#include "framework/analytics/firebase_wrapper.hpp"
#include "framework/persistence/saved_data.hpp"

#include "platform/sdk/attribution_sdk.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace Norvale {
namespace {
using platform::sdk::AttributionSdk;

void Send(const std::string& name, std::vector<std::pair<std::string, std::string>> attributes = {}) {
    if (!SingularWrapper::initialized) return;
    if (AttributionSdk* sdk = AttributionSdk::Instance()) sdk->Event(name, std::move(attributes));
}
}  // namespace

void SingularWrapper::Init(const std::string& key, const std::string& secret) {
    if (initialized) return;
    AttributionSdk* sdk = AttributionSdk::Instance();
    if (!sdk) {
        engine::log::Error("SingularWrapper:Init: Singular SDK instance is null");
        return;
    }
    // A missing key or secret stops the SDK's tracking and leaves the flag false, so a later Init
    // with both can still run and resume it below.
    if (key.empty() || secret.empty()) {
        initialized = false;
        sdk->StopAllTracking();
        return;
    }
    sdk->SetSessionTimeout(SESSION_TIMEOUT);
    if (sdk->IsAllTrackingStopped()) sdk->ResumeAllTracking();
    sdk->SetCredentials(key, secret);
    sdk->LimitDataSharing(true);
    sdk->TrackingUnder13();
    // Clears handlers left from an earlier Init, possible once ResetForTests has lowered the flag;
    // otherwise one update would be logged twice.
    sdk->conversionValueUpdated.DisconnectAll();
    sdk->conversionValueUpdated.Connect([](int value) { OnConversionValueUpdated(value); });
    sdk->StartSession();
    // Must come before AppOpenEvent, because Send drops events while the flag is false.
    initialized = true;
    engine::log::Info("Singular initialized");
    AppOpenEvent();
}

void SingularWrapper::Update() {
    if (!initialized) return;
    // With frames of 0.5 s the timeout reads 0 on the eleventh call, which is not yet below zero,
    // and -0.5 on the twelfth, which sends.
    if (!first_open_tracked && SavedData::first_run && first_open_timeout < 0) {
        FirstAppOpenEvent();
        return;
    }
    first_open_timeout -= engine::Time::delta();
}

void SingularWrapper::AppOpenEvent() {
    Send("app_open");
}

void SingularWrapper::FirstAppOpenEvent() {
    if (!initialized) return;
    Send("first_open");
    first_open_tracked = true;
}

void SingularWrapper::TrackEvent(const std::string& event) {
    Send(event);
}

void SingularWrapper::TrackAdImpressionEvent(const std::string& ad_network, const std::string& ad_type,
                                             const std::string& count) {
    if (!initialized) return;
    Send("ad_finished", {{"ad_network", ad_network}, {"ad_type", ad_type}, {"finished_count", count}});
    TrackAdImpressionMilestoneEvents(count);
}

void SingularWrapper::TrackAdImpressionMilestoneEvents(const std::string& count) {
    auto parsed = ParseCount(count);
    if (parsed && IsAdMilestone(*parsed)) Send("ad_finished_" + std::to_string(*parsed));
}

void SingularWrapper::TrackAdFirst24hImpressions(int days_since_install, const std::string& ad_impression_count) {
    auto parsed = ParseCount(ad_impression_count);
    if (days_since_install <= 0 && parsed && IsFirst24hMilestone(*parsed))
        Send("ad_finished_24h_" + std::to_string(*parsed));
}

void SingularWrapper::OnConversionValueUpdated(int value) {
    engine::log::Info("Singular updated conversion value to {}", value);
}

void SingularWrapper::ResetForTests() {
    initialized = false;
    first_open_tracked = false;
}

}  // namespace Norvale
