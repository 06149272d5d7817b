// The one service through which the game shows ads. Game code asks `CanShowAd(keyword)`, then calls
// `ShowAd(keyword, callback)`; the callback later says whether the ad counted as completed, which is when a reward is
// granted. It never runs inside `ShowAd`, always in a later frame, and every accepted show delivers it exactly once.
// Behind these calls the service keeps the adapters, the placements and units read from the app configuration,
// preloads units on back-off timers, picks the placement to show, keeps the forced-ad timers, mutes the game's sound
// and holds its time while an ad is up, and ends a show that never finishes after 60 s with false.
#pragma once

#include "ads/ad_location.hpp"
#include "ads/ad_service.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvale {

class AdServices {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_LOADING_CONFIG = 1;
    static constexpr int STATE_WAITING_FOR_PRIVACY_SETTINGS = 2;
    static constexpr int STATE_ENABLED = 3;
    static constexpr int STATE_SHOWING_AD = 4;

    // Gaps and timers until the configuration sets them.
    static constexpr int DEFAULT_NEXT_AD_DELAY = 90;
    static constexpr int DEFAULT_FORCED_LOCATION_DELAY = 600;
    // Seconds of frames after which a show that never ended is given up.
    static constexpr float SHOW_WATCHDOG_SECONDS = 60.0f;

    using OnAdFinished = std::function<void(bool _success)>;

    static inline int state = STATE_DISABLED;
    static inline std::vector<std::shared_ptr<AdData>> unique_ads;
    static inline std::vector<std::shared_ptr<AdService>> ad_services;
    static inline std::vector<std::shared_ptr<AdLocation>> ad_locations;
    // Per ad type, the ordered network ids; selection consumes them.
    static inline std::map<std::string, std::vector<int>, std::less<>> ad_priorities;
    static inline std::optional<AdPreferences> ad_load_preferences;
    static inline std::shared_ptr<AdService> active_service;
    static inline double forced_ads_timeout = 0;
    static inline double forced_location_branch_end_timeout = 0;
    static inline int next_ad_delay = DEFAULT_NEXT_AD_DELAY;
    static inline int forced_location_delay = DEFAULT_FORCED_LOCATION_DELAY;
    static inline bool ad_completed = false;
    static inline bool muted = false;
    static inline int interstitials_shown = 0;
    static inline int interstitial_videos_shown = 0;
    static inline int rewarded_videos_shown = 0;
    static inline int total_shown = 0;
    static inline bool ad_services_initialized = false;
    static inline bool allow_to_change_privacy_settings = false;
    static inline bool is_privacy_settings_collected = false;
    static inline bool is_privacy_init_locked = false;
    static inline float adShowingStateTimer = 0;
    // Wall-clock seconds at which the current show began.
    static inline double start_show_ad = 0;
    static inline OnAdFinished m_onAdFinishedCallback;

    // The privacy state, as the adapters and the console read it.
    static bool age_over_kids_protection_limit() { return age_over_kids_protection_limit_; }
    static bool consent_to_collect_data() { return consent_to_collect_data_; }
    static int user_age() { return user_age_; }

    // Plugs the service into the framework root's start, frame and pause calls, and the ad-quality starter into the
    // configuration's release.
    static void Install();
    // Everything back as at start (the adapters are dropped); the mute and hold are lifted.
    static void Reset();

    // Driven by the framework root.
    static void Init();
    static void Update();
    static void OnApllicationPause(bool _paused);

    // Game-facing.
    static bool CanShowAd(const AdLocationKeyword& _location);
    static bool ShowAd(const AdLocationKeyword& _location, OnAdFinished _onAdFinishedCallback);
    static void HidePanelAd(bool show_animation);
    static void HideBannerAd();
    static bool RewardedAdsEnabled();
    static void SetAdLoadPreferences(const AdPreferences& _preferences) { ad_load_preferences = _preferences; }
    // The test network (id 100), made by the adapter registered under TEST_ADS_ADAPTER: joins the services once, is
    // started, and gets an interstitial, an interstitial video and a rewarded video at the placement
    // TEST_ADS_LOCATION. Nothing happens when no such adapter is registered. The network for the developer: the
    // console calls it on request.
    static constexpr const char* TEST_ADS_ADAPTER = "TestAds";
    static constexpr const char* TEST_ADS_LOCATION = "debug_console";
    static void SetupTestAds();

    // Diagnostics.
    static std::string GetAdsLog();
    static std::string GetAdsLogForLocation(const std::string& _location);

    // Configuration and selection.
    static void ReadAppConfig();
    static std::vector<std::shared_ptr<AdLocation>> SelectLocations(const std::string& _location_keyword);
    // Placements for a keyword whose unit is LOADED, whose adapter is ENABLED and whose type is switched on.
    static std::vector<std::shared_ptr<AdLocation>> Candidates(const std::string& _location_keyword);

    // Privacy.
    static void ReadPrivacySettings();
    static void WaitForPrivacySettings(bool _lock_privacy_init);
    static void UnlockPrivacyInit() { is_privacy_init_locked = false; }
    static void SetAgeOverKidsProtectionLimit(bool _value);
    static void SetDataCollectionConsent(bool _value);
    static void SetUserAge(int _age);
    static void PrivacySettingsCollected();

    static bool CanShowForcedAd(const std::string& _location);
    static void ResetForcedAdTimeout();
    static void ResetForcedLocationBranchEndTimeout();
    // Mutes the game's sound and holds its time while the active adapter shows; restores both after.
    static void HandleAudio();

    // Adapter classes by name ("Norvale." + name + "Wrapper"); tests may add their own.
    using AdapterFactory = std::function<std::shared_ptr<AdService>()>;
    static std::map<std::string, AdapterFactory, std::less<>>& AdapterRegistry();
    // Registers the outside networks' adapters; the own network's adapter registers itself beside them.
    static void RegisterOutsideAdapters();
    // The adapter name of a network id, empty for ids without one.
    static std::string AdapterName(int _ad_network_id);
    // The registry key of a network id's adapter ("Norvale." + name + "Wrapper"), empty for ids without one.
    static std::string AdapterKey(int _ad_network_id);

private:
    static void Preload(double _dt);
    static void FinishShow();
    static void DeliverPending(bool _success);

    static inline bool age_over_kids_protection_limit_ = false;
    static inline bool consent_to_collect_data_ = false;
    static inline int user_age_ = 1;
    static inline bool holding_ = false;
    static inline float held_time_scale_ = 1;
    static inline float held_volume_ = 1;
};

}  // namespace Norvale
