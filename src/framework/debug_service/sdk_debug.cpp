/*
 * Keeps the debug state that service wrappers write and the console reads. Registration adds to a
 * list and raises a signal, so a page opened later can read the list while an open one hears the
 * signal. Log lines get the local time and go to the front of a queue. Test mode is read from
 * saved data, under a key built from the service's name.
 */
#include "framework/debug_service/sdk_debug.hpp"

#include "framework/persistence/saved_data.hpp"

#include <fmt/format.h>

namespace Norvale::Utils::Debug {
namespace {
constexpr int TEST_MODE_ON = 1;
}  // namespace

void SDKDebug::InitDebugService(ServiceName _service_name) {
    // Added before the signal is raised, so a handler that reads the list already finds the
    // service in it.
    activated_debug_services().push_back(_service_name);
    serviceActivated().Emit(_service_name);
}

void SDKDebug::Log(ServiceName _service_name, std::string _message) {
    auto now = engine::io::ToDateTime(engine::WallClock::Now(), engine::io::Zone::Local);
    logQueue().push_front(SDKLog{_service_name, std::move(_message), now});
}

bool SDKDebug::IsServiceInTestMode(ServiceName _service_name) {
    // A switch that was never saved reads as 0, which is off, as is any value other than 1.
    return SavedData::GetInt(TestModeKey(_service_name), 0) == TEST_MODE_ON;
}

// These strings are part of the saved keys, so changing one cuts its service off from the switch
// already stored.
std::string_view SDKDebug::Name(ServiceName _service_name) {
    switch (_service_name) {
        case ServiceName::NorvaAds:
            return "NorvaAds";
        case ServiceName::Chartboost:
            return "Chartboost";
        case ServiceName::SuperAwesome:
            return "SuperAwesome";
        case ServiceName::Kidoz:
            return "Kidoz";
        case ServiceName::IronSourceMediation:
            return "IronSourceMediation";
        case ServiceName::AdMobMediation:
            return "AdMobMediation";
        case ServiceName::ApplovinMAX:
            return "ApplovinMAX";
        case ServiceName::StatsTracker:
            return "StatsTracker";
        case ServiceName::HuaweiAds:
            return "HuaweiAds";
        case ServiceName::NorvaTools:
            return "NorvaTools";
        case ServiceName::EngineMediation:
            return "EngineMediation";
        case ServiceName::IronSourceAnalytics:
            return "IronSourceAnalytics";
        case ServiceName::DeepLinking:
            return "DeepLinking";
        case ServiceName::AddApptrMediation:
            return "AddApptrMediation";
        case ServiceName::EngineAnalytics:
            return "EngineAnalytics";
        case ServiceName::Mintegral:
            return "Mintegral";
        case ServiceName::OdeeoPlayOn:
            return "OdeeoPlayOn";
        case ServiceName::Playwire:
            return "Playwire";
    }
    // Reached for a value without an enumerator, such as 9 or 11, which the numbering skips.
    return "Unknown";
}

std::string SDKDebug::TestModeKey(ServiceName _service_name) {
    // Kidoz gives "SDKDebugging_Kidoz_enabled".
    return fmt::format("SDKDebugging_{}_enabled", Name(_service_name));
}

std::vector<SDKDebug::ServiceName>& SDKDebug::activated_debug_services() {
    // Built on the first call, so code that runs during static initialization elsewhere can
    // already use it.
    static std::vector<ServiceName> services;
    return services;
}

std::deque<SDKDebug::SDKLog>& SDKDebug::logQueue() {
    static std::deque<SDKLog> entries;
    return entries;
}

engine::Signal<SDKDebug::ServiceName>& SDKDebug::serviceActivated() {
    static engine::Signal<ServiceName> signal;
    return signal;
}

}  // namespace Norvale::Utils::Debug
