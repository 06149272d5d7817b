// The base of every ad-network adapter. It keeps the adapter's state and units, the bookkeeping of the ad being
// shown, the 5 s show lock, the rule that decides whether a show counts as completed, and the tracking of ad events
// (the GET request to the ad tracker, the run's show counters, impression analytics). Adapters turn their SDK's
// events into the operations below and answer false instead of failing.
#pragma once

#include "ads/ad_data.hpp"
#include "framework/config/app_config_records.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale {

class AdLocation;

class AdService {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_ENABLED = 1;
    static constexpr int STATE_SHOWING_AD = 2;

    // Network ids; they equal the configuration's `ad_network_id` values.
    static constexpr int SERVICE_CHARTBOOST = 1;
    static constexpr int SERVICE_INMOBI = 2;
    static constexpr int SERVICE_SUPER_AWESOME = 3;
    static constexpr int SERVICE_KIDOZ = 4;
    static constexpr int SERVICE_AD_MOB = 5;
    static constexpr int SERVICE_APP_LOVIN = 6;
    static constexpr int SERVICE_IRONSOURCE = 7;
    static constexpr int SERVICE_FYBER = 8;
    static constexpr int SERVICE_AERSERV = 9;
    static constexpr int SERVICE_AD_COLONY = 10;
    static constexpr int SERVICE_HEYZAP = 11;
    static constexpr int SERVICE_OGURY = 12;
    static constexpr int SERVICE_FLYMOB = 13;
    static constexpr int SERVICE_REVMOB = 14;
    static constexpr int SERVICE_VUNGLE = 15;
    static constexpr int SERVICE_ENGINE = 16;
    static constexpr int SERVICE_NORVAADS = 17;
    static constexpr int SERVICE_POPJAM = 18;
    static constexpr int SERVICE_PLAYABLE = 19;
    static constexpr int SERVICE_STARTAPP = 20;
    static constexpr int SERVICE_HUAWEI = 21;
    static constexpr int SERVICE_ADDAPPTR = 22;
    static constexpr int SERVICE_MINTEGRAL = 23;
    static constexpr int SERVICE_ODEEO_PLAYON = 24;
    static constexpr int SERVICE_PLAYWIRE = 25;
    static constexpr int SERVICE_TEST_ADS = 100;

    // Seconds a show may run, in frames the game runs, before it is ended as completed.
    static constexpr float AD_FAILED_TIMEOUT_ANDROID = 5.0f;

    // The tracked events' names; the adapters track "load", "show", "click" and "finished".
    static constexpr const char* EVENT_INITIALIZED = "initialized";
    static constexpr const char* EVENT_REQUEST = "request";
    static constexpr const char* EVENT_LOADED = "load";
    static constexpr const char* EVENT_SHOW = "show";
    static constexpr const char* EVENT_CLICK = "click";
    static constexpr const char* EVENT_FINISHED = "finished";

    // Adapters report their SDK versions (LogSDKVersions) from their own constructors, once their fields exist.
    AdService() = default;
    virtual ~AdService() = default;
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    int state = STATE_DISABLED;
    std::string title;
    int service_id = 0;
    std::vector<std::shared_ptr<AdData>> ads;
    std::shared_ptr<AdLocation> location_showing;
    std::shared_ptr<AdData> ad_showing;
    bool ad_started = false;
    bool ad_completed = false;
    float ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
    int max_interstitial_attempts = -1;
    int max_interstitial_video_attempts = -1;
    int max_rewarded_video_attempts = -1;
    int max_panel_attempts = -1;
    int max_banner_attempts = -1;
    bool test_mode = false;
    // Wall-clock seconds at which the last show began.
    double ad_show_start = 0;

    // Takes the title, the attempt limits and the test mode; the derived class sets `service_id`.
    virtual void SetData(const AppConfigAdNetwork& _data);
    virtual void LogSDKVersions() {}
    virtual void OnApplicationPause(bool /*_paused*/) {}
    virtual std::vector<std::string> GetVersions() { return {}; }
    // Starts the SDK; `state` becomes ENABLED once the adapter can serve.
    virtual void Init() {}
    // False, doing nothing, for a unit that is not EMPTY or of a type the adapter does not serve.
    virtual bool LoadAd(const std::shared_ptr<AdData>& /*_ad*/,
                        const std::optional<AdPreferences>& /*_ad_load_preferences*/) {
        return true;
    }
    virtual void HidePanelAd(bool /*show_animation*/) {}
    virtual void HideBannerAd() {}
    // Records the unit, its placement and the start, and re-arms the show lock. Adapters call it first.
    virtual bool ShowAd(const std::shared_ptr<AdData>& _ad);
    // The show lock; called every frame by the mediation service once its configuration has been read.
    virtual void Update();

    // Unit matching: the type must equal `_type`; no key matches every key.
    void SetAdLoaded(const std::optional<std::string>& _key, std::string_view _type);
    void SetAdEmpty(const std::optional<std::string>& _key, std::string_view _type);
    void SetAdFailedToLoad(const std::optional<std::string>& _key, std::string_view _type);
    void SetAdShown(const std::optional<std::string>& /*_key*/, std::string_view /*_type*/) {}
    // The state of the first matching unit, -1 when none matches.
    int GetAdState(const std::optional<std::string>& _key, std::string_view _type) const;
    void UpdateSessionAdStats(std::string_view _event_type, std::string_view _ad_type);
    void TrackEvent(std::string_view _event_type, const std::shared_ptr<AdLocation>& _location,
                    std::string_view _ad_type, const std::optional<ImpressionData>& _impression_data);
    void AdStarted();
    // Ends the show: ENABLED again, completed as reported or when it outlasted the configured reward time.
    void AdCompleted(bool _completed);
    bool CanShowAd(const std::shared_ptr<AdData>& /*_ad*/) const { return state == STATE_ENABLED; }

    // The tracking URL of one event, before the platform, bundle and version parameters are added.
    std::string BuildTrackingUrl(std::string_view _event_type, const std::shared_ptr<AdLocation>& _location,
                                 std::string_view _ad_type) const;
};

// Attribution hooks that this platform leaves empty.
struct AdNetworksAttribution {
    static void Register() {}
    static void UpdateConversionValue(int /*_conversion_value*/) {}
};

}  // namespace Norvale
