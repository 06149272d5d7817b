// Starts the ad-quality service once the app configuration has been read, and releases the configuration: it stays
// LOADING after its parse until the service reports that it started or failed, until 5 s have passed whatever the
// service did, or at once when the configuration carries no ad-quality key. The release may come from any thread
// and happens once.
#pragma once

#include <chrono>
#include <string>

namespace Norvale {

class SoomlaWrapper {
public:
    static constexpr const char* USER_ID_KEY = "soomla_uid";
    static constexpr int USER_ID_LENGTH = 10;
    static constexpr std::chrono::milliseconds START_TIMEOUT{5000};

    static void Init();
    static bool is_initialized();
    // The fallback release, 5 s after the start.
    static void TimeOut();
    static std::string RandomString(int _length);
    // Stops a fallback still waiting and forgets the start (tests).
    static void Reset();
};

// The ad-quality service's start-up callbacks.
class SoomlaCallback {
public:
    void adQualitySdkInitSuccess();
    void adQualitySdkInitFailed(const std::string& adQualityInitError, const std::string& errorMessage);
    // Marks a LOADING configuration LOADED once, from any thread.
    static void SetAppConfigLoaded();
};

}  // namespace Norvale
