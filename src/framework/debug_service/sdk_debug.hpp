// The debug facade of the outside services: each wrapper registers itself with the debug console's service page,
// writes timestamped lines for the console's service log, and asks whether a developer switched it to test mode.
// The lists live here for the console to read; the test-mode switches are saved integers.
#pragma once

#include "engine/core/signal.hpp"
#include "engine/io/format.hpp"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale::Utils::Debug {

class SDKDebug {
public:
    enum class ServiceName {
        NorvaAds = 0,
        Chartboost = 1,
        SuperAwesome = 2,
        Kidoz = 3,
        IronSourceMediation = 4,
        AdMobMediation = 5,
        ApplovinMAX = 6,
        StatsTracker = 7,
        HuaweiAds = 8,
        NorvaTools = 10,
        EngineMediation = 12,
        IronSourceAnalytics = 13,
        DeepLinking = 14,
        AddApptrMediation = 15,
        EngineAnalytics = 16,
        Mintegral = 17,
        OdeeoPlayOn = 18,
        Playwire = 19,
    };

    // One line of the service log.
    struct SDKLog {
        ServiceName service_name;
        std::string message;
        engine::io::DateTime date;
    };

    static void InitDebugService(ServiceName _service_name);
    // Newest first: the console takes entries from the back, oldest first, and removes them as it shows them.
    static void Log(ServiceName _service_name, std::string _message);
    static bool IsServiceInTestMode(ServiceName _service_name);

    static std::string_view Name(ServiceName _service_name);
    // The saved switch: "SDKDebugging_" + the service's name + "_enabled".
    static std::string TestModeKey(ServiceName _service_name);

    // What the console shows.
    static std::vector<ServiceName>& activated_debug_services();
    static std::deque<SDKLog>& logQueue();
    // Raised for each registered service, so that an open service page can add its toggle row.
    static engine::Signal<ServiceName>& serviceActivated();
};

}  // namespace Norvale::Utils::Debug
