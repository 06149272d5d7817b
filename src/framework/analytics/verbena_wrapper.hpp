// The in-house event log: a few operational events of a session (configuration loaded, ad failures, ads shown,
// exits during an ad), one GET each to the maker's logging service. Sampled per device and capped per run by the
// configuration; events before Init are dropped. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace Norvale {

class VerbenaWrapper {
public:
    static constexpr std::string_view LOG_CATEGORY_NONE = "none";
    static constexpr std::string_view LOG_CATEGORY_APP_CONFIG = "app_config";
    static constexpr std::string_view LOG_CATEGORY_ADS = "ads";
    static constexpr std::string_view LOG_OBJECT_NONE = "none";
    static constexpr std::string_view LOG_OBJECT_APP_CONFIG = "app_config";
    static constexpr std::string_view LOG_TYPE_NONE = "none";
    static constexpr std::string_view LOG_TYPE_ADS_FAILED_INIT = "ads_failed_init";
    static constexpr std::string_view LOG_TYPE_ADS_FAILED_LOAD = "ads_failed_load";
    static constexpr std::string_view LOG_TYPE_ADS_FAILED_SHOW = "ads_failed_show";
    static constexpr std::string_view LOG_TYPE_ADS_REMOVED_SHOW_LOCK = "ads_removed_show_lock";
    static constexpr std::string_view LOG_TYPE_CONFIG_LOADED = "config_loaded";
    static constexpr std::string_view LOG_TYPE_AD_SHOWN = "ads_shown";
    static constexpr std::string_view LOG_TYPE_AD_QUIT = "ads_exit_while_playing";
    static constexpr std::string_view LOG_TYPE_AD_LOADED = "ads_loaded";
    static constexpr std::string_view VERBENA_TRACK_AMOUNT = "verbena_track_amount";
    static constexpr int DEFAULT_MAX_EVENTS = 3;

    static inline std::string logging_url;
    static inline bool enabled = false;
    static inline int max_events_per_session = DEFAULT_MAX_EVENTS;
    static inline int events_logged = 0;
    static inline bool initialized = false;

    static void Init();
    // Every type but "ads_loaded", which is never sent.
    static void Log(std::string_view category, std::string_view object, std::string_view type, std::string_view message,
                    double value);
    static void LogError(std::string_view category, std::string_view object, std::string_view type,
                         std::string_view message);
    static void LogEvent(std::string_view category, std::string_view object, std::string_view type,
                         std::string_view message, double value);
    static std::string GetAdNetworkObjectByServiceID(int ad_network_id);

    static void ResetForTests();
};

}  // namespace Norvale
