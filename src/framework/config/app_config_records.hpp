// The app configuration document as the maker publishes it: info, ad locations, settings and ad networks. Reading
// keeps the default of a member that is absent and ignores members the records lack; a value of the wrong kind is a
// parse error. The ad records are read by the ad services, the A/B records by the A/B tests.
#pragma once

#include "engine/io/json.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Norvale {

namespace io = engine::io;

struct AppConfigInfo {
    std::string bundle_id;
    std::string title;
    std::string updated;
    std::string updated_readable;
    std::string production_app_id;
    std::string app_version;
    std::string platform;
    std::string country;

    static auto JsonFields() {
        return io::Fields(io::Field("bundle_id", &AppConfigInfo::bundle_id), io::Field("title", &AppConfigInfo::title),
                          io::Field("updated", &AppConfigInfo::updated),
                          io::Field("updated_readable", &AppConfigInfo::updated_readable),
                          io::Field("production_app_id", &AppConfigInfo::production_app_id),
                          io::Field("app_version", &AppConfigInfo::app_version),
                          io::Field("platform", &AppConfigInfo::platform),
                          io::Field("country", &AppConfigInfo::country));
    }
};

struct AppConfigAd {
    int campaign_id = 0;
    int ad_id = 0;
    int ad_network_id = 0;
    int fill_rate = 0;
    int priority = 0;
    bool enabled = false;
    std::string key;
    std::string key_no_comp;
    std::string type;

    static auto JsonFields() {
        return io::Fields(io::Field("campaign_id", &AppConfigAd::campaign_id), io::Field("ad_id", &AppConfigAd::ad_id),
                          io::Field("ad_network_id", &AppConfigAd::ad_network_id),
                          io::Field("fill_rate", &AppConfigAd::fill_rate),
                          io::Field("priority", &AppConfigAd::priority), io::Field("enabled", &AppConfigAd::enabled),
                          io::Field("key", &AppConfigAd::key), io::Field("key_no_comp", &AppConfigAd::key_no_comp),
                          io::Field("type", &AppConfigAd::type));
    }
};

// An ad location.
struct AppConfigLocation {
    std::string keyword;
    int location_id = 0;
    std::vector<AppConfigAd> ad;

    static auto JsonFields() {
        return io::Fields(io::Field("keyword", &AppConfigLocation::keyword),
                          io::Field("location_id", &AppConfigLocation::location_id),
                          io::Field("ad", &AppConfigLocation::ad));
    }
};

struct AppConfigAdPriorities {
    std::string type;
    int campaign_id = 0;
    std::string campaign_title;
    int campaign_priority = 0;
    std::vector<int> ad_networks;

    static auto JsonFields() {
        return io::Fields(io::Field("type", &AppConfigAdPriorities::type),
                          io::Field("campaign_id", &AppConfigAdPriorities::campaign_id),
                          io::Field("campaign_title", &AppConfigAdPriorities::campaign_title),
                          io::Field("campaign_priority", &AppConfigAdPriorities::campaign_priority),
                          io::Field("ad_networks", &AppConfigAdPriorities::ad_networks));
    }
};

// Every attempt limit is -1, no limit, unless the document says otherwise.
struct AppConfigAdNetworkSettings {
    bool enabled = false;
    std::string key1;
    std::string key2;
    std::string key3;
    std::string key1_no_comp;
    std::string key2_no_comp;
    std::string key3_no_comp;
    int test_mode = 0;
    bool allow_no_comp = false;
    int max_interstitial_attempts = -1;
    int max_interstitial_video_attempts = -1;
    int max_rewarded_video_attempts = -1;
    int max_panel_attempts = -1;
    int max_banner_attempts = -1;

    static auto JsonFields() {
        return io::Fields(
            io::Field("enabled", &AppConfigAdNetworkSettings::enabled),
            io::Field("key1", &AppConfigAdNetworkSettings::key1), io::Field("key2", &AppConfigAdNetworkSettings::key2),
            io::Field("key3", &AppConfigAdNetworkSettings::key3),
            io::Field("key1_no_comp", &AppConfigAdNetworkSettings::key1_no_comp),
            io::Field("key2_no_comp", &AppConfigAdNetworkSettings::key2_no_comp),
            io::Field("key3_no_comp", &AppConfigAdNetworkSettings::key3_no_comp),
            io::Field("test_mode", &AppConfigAdNetworkSettings::test_mode),
            io::Field("allow_no_comp", &AppConfigAdNetworkSettings::allow_no_comp),
            io::Field("max_interstitial_attempts", &AppConfigAdNetworkSettings::max_interstitial_attempts),
            io::Field("max_interstitial_video_attempts", &AppConfigAdNetworkSettings::max_interstitial_video_attempts),
            io::Field("max_rewarded_video_attempts", &AppConfigAdNetworkSettings::max_rewarded_video_attempts),
            io::Field("max_panel_attempts", &AppConfigAdNetworkSettings::max_panel_attempts),
            io::Field("max_banner_attempts", &AppConfigAdNetworkSettings::max_banner_attempts));
    }
};

struct AppConfigAdNetwork {
    int ad_network_id = 0;
    std::string keyword;
    std::string title;
    AppConfigAdNetworkSettings settings;

    static auto JsonFields() {
        return io::Fields(io::Field("ad_network_id", &AppConfigAdNetwork::ad_network_id),
                          io::Field("keyword", &AppConfigAdNetwork::keyword),
                          io::Field("title", &AppConfigAdNetwork::title),
                          io::Field("settings", &AppConfigAdNetwork::settings));
    }
};

struct AppConfigABTestVariant {
    int variant_id = 0;
    std::string parameters;

    static auto JsonFields() {
        return io::Fields(io::Field("variant_id", &AppConfigABTestVariant::variant_id),
                          io::Field("parameters", &AppConfigABTestVariant::parameters));
    }
};

// A country list is "ALL" or country codes joined with ";"; an absent list reads as none.
struct AppConfigABTest {
    int test_id = 0;
    double percentage = 0.0;
    std::optional<std::string> enabled_countries;
    std::vector<AppConfigABTestVariant> variants;

    static auto JsonFields() {
        return io::Fields(io::Field("test_id", &AppConfigABTest::test_id),
                          io::Field("percentage", &AppConfigABTest::percentage),
                          io::Field("enabled_countries", &AppConfigABTest::enabled_countries),
                          io::Field("variants", &AppConfigABTest::variants));
    }
};

struct AppConfigABTests {
    std::optional<std::string> enabled_countries;
    std::optional<std::vector<AppConfigABTest>> tests;

    static auto JsonFields() {
        return io::Fields(io::Field("enabled_countries", &AppConfigABTests::enabled_countries),
                          io::Field("tests", &AppConfigABTests::tests));
    }
};

struct AppConfigSettings {
    std::vector<AppConfigAdPriorities> ad_priorities;
    std::optional<AppConfigABTests> ab_tests;
    std::string adjust_app_token;
    bool norva_ads_debug_enabled = false;
    int norva_ads_cache_idle_timeout = 0;
    int norva_ads_cache_failed_timeout = 0;
    int norva_ads_cache_handle_timeout = 0;
    int norva_ads_connection_speed_limit = 0;
    int norva_ads_connection_timeout = 0;
    std::string norva_ads_speed_test_packet_url;
    int norva_ads_speed_test_packet_size = 0;
    std::string norva_ads_vast_url;
    int norva_ads_cache_static_limit = 0;
    int norva_ads_cache_video_limit = 0;
    int norva_ads_cache_panel_limit = 0;
    bool norva_ads_auto_cache_static_enabled = false;
    bool norva_ads_auto_cache_video_enabled = false;
    bool norva_ads_auto_cache_panel_enabled = false;
    std::string norva_ads_install_tracking_url;
    bool norva_ads_closable_video_enabled = false;
    int norva_ads_video_interstitial_duration = 0;
    bool norva_ads_capping_campaign_capping_enabled = false;
    bool norva_ads_capping_creative_capping_enabled = false;
    bool norva_ads_capping_game_capping_enabled = false;
    bool norva_ads_campaigns_in_a_row_capping_enabled = false;
    bool norva_ads_capping_creative_in_a_row_capping_enabled = false;
    bool norva_ads_capping_game_in_a_row_capping_enabled = false;
    bool norva_ads_capping_max_campaigns_per_session_capping_enabled = false;
    bool norva_ads_capping_max_creatives_per_session_capping_enabled = false;
    bool norva_ads_capping_max_game_per_session_capping_enabled = false;
    bool norva_ads_capping_campaigns_capped_by_ad_type = false;
    bool norva_ads_capping_creatives_capped_by_ad_type = false;
    bool norva_ads_capping_games_by_ad_type = false;
    int norva_ads_capping_limit_campaigns_in_a_row = 0;
    int norva_ads_capping_limit_creatives_in_a_row = 0;
    int norva_ads_capping_limit_games_in_row = 0;
    int norva_ads_capping_by_campaign_limit = 0;
    int norva_ads_capping_by_creative_limit = 0;
    int norva_ads_capping_by_game_limit = 0;
    std::string norva_ads_shared_data_suite_name;
    bool norva_ads_singular_enabled = false;
    bool ads_enabled = false;
    bool ad_tracker_enabled = false;
    std::string ad_tracker_link;
    int branch_lock_with_video_ad_timeout = 0;
    bool branch_tracker_enabled = false;
    int branch_video_ad_count = 0;
    bool chartboost_restrict_data_collection = false;
    bool disable_external_ads = false;
    int first_ad_delay = 0;
    int first_banner_delay = 0;
    int forced_video_ad_interval = 0;
    std::string gift_box_item_frequent;
    std::string gift_box_item_infrequent;
    std::string gift_box_item_special;
    std::string gift_box_item_very_rare;
    std::string kidoz_app_token;
    bool kidoz_enabled = false;
    int kidoz_publisher_id = 0;
    bool more_apps_enabled = false;
    int next_ad_delay = 0;
    int next_banner_delay = 0;
    int ownership = 0;
    bool players_tracker_enabled = false;
    std::string privacy_policy_link;
    bool promo_tracker_enabled = false;
    int rate_dialog_interval = 0;
    int rewarded_video_reward = 0;
    bool show_privacy_policy = false;
    int show_rate_us = 0;
    bool stats_tracker_enabled = false;
    std::string target_age;
    std::string target_gender;
    bool tracker_enabled = false;
    std::string tracker_link;
    int unlock_all_video_ad_count = 0;
    std::string app_key;
    std::string flurry_app_key;
    std::string flurry_id;
    std::string ga_id;
    double ga_track_amount = 1.0;
    std::string global_ga_id;
    std::string push_notifications;
    bool override_privacy_comp = false;
    bool override_data_settings = false;
    bool override_age_settings = false;
    bool rewarded_ads_enabled = false;
    bool interstitial_ads_enabled = false;
    bool ad_requests_tracker_enabled = false;
    std::string singular_api_key;
    std::string singular_api_secret;
    std::string soomla_app_key;
    bool verbena_enabled = false;
    std::string verbena_url;
    int verbena_max_events = 0;
    bool super_awesome_skipable_ads = false;
    double verbena_init_amount = 0.0;
    std::string fb_app_id;
    std::string app_version_live;
    std::string update_image_live;
    float ad_reward_time = 10.0f;
    int sk_ad_network_controller_type = 0;
    int sk_ad_network_controller_measurement_period = 0;
    float unscaled_delta_time_cap = 5.0f;
    std::string iron_source_analytics_app_key;
    std::string mintegral_api_key;
    std::string mintegral_interstitial_placement_id;
    std::string mintegral_rewarded_placement_id;

    static auto JsonFields() {
        return io::Fields(
            io::Field("ad_priorities", &AppConfigSettings::ad_priorities),
            io::Field("ab_tests", &AppConfigSettings::ab_tests),
            io::Field("adjust_app_token", &AppConfigSettings::adjust_app_token),
            io::Field("norva_ads_debug_enabled", &AppConfigSettings::norva_ads_debug_enabled),
            io::Field("norva_ads_cache_idle_timeout", &AppConfigSettings::norva_ads_cache_idle_timeout),
            io::Field("norva_ads_cache_failed_timeout", &AppConfigSettings::norva_ads_cache_failed_timeout),
            io::Field("norva_ads_cache_handle_timeout", &AppConfigSettings::norva_ads_cache_handle_timeout),
            io::Field("norva_ads_connection_speed_limit", &AppConfigSettings::norva_ads_connection_speed_limit),
            io::Field("norva_ads_connection_timeout", &AppConfigSettings::norva_ads_connection_timeout),
            io::Field("norva_ads_speed_test_packet_url", &AppConfigSettings::norva_ads_speed_test_packet_url),
            io::Field("norva_ads_speed_test_packet_size", &AppConfigSettings::norva_ads_speed_test_packet_size),
            io::Field("norva_ads_vast_url", &AppConfigSettings::norva_ads_vast_url),
            io::Field("norva_ads_cache_static_limit", &AppConfigSettings::norva_ads_cache_static_limit),
            io::Field("norva_ads_cache_video_limit", &AppConfigSettings::norva_ads_cache_video_limit),
            io::Field("norva_ads_cache_panel_limit", &AppConfigSettings::norva_ads_cache_panel_limit),
            io::Field("norva_ads_auto_cache_static_enabled", &AppConfigSettings::norva_ads_auto_cache_static_enabled),
            io::Field("norva_ads_auto_cache_video_enabled", &AppConfigSettings::norva_ads_auto_cache_video_enabled),
            io::Field("norva_ads_auto_cache_panel_enabled", &AppConfigSettings::norva_ads_auto_cache_panel_enabled),
            io::Field("norva_ads_install_tracking_url", &AppConfigSettings::norva_ads_install_tracking_url),
            io::Field("norva_ads_closable_video_enabled", &AppConfigSettings::norva_ads_closable_video_enabled),
            io::Field("norva_ads_video_interstitial_duration",
                      &AppConfigSettings::norva_ads_video_interstitial_duration),
            io::Field("norva_ads_capping_campaign_capping_enabled",
                      &AppConfigSettings::norva_ads_capping_campaign_capping_enabled),
            io::Field("norva_ads_capping_creative_capping_enabled",
                      &AppConfigSettings::norva_ads_capping_creative_capping_enabled),
            io::Field("norva_ads_capping_game_capping_enabled",
                      &AppConfigSettings::norva_ads_capping_game_capping_enabled),
            io::Field("norva_ads_campaigns_in_a_row_capping_enabled",
                      &AppConfigSettings::norva_ads_campaigns_in_a_row_capping_enabled),
            io::Field("norva_ads_capping_creative_in_a_row_capping_enabled",
                      &AppConfigSettings::norva_ads_capping_creative_in_a_row_capping_enabled),
            io::Field("norva_ads_capping_game_in_a_row_capping_enabled",
                      &AppConfigSettings::norva_ads_capping_game_in_a_row_capping_enabled),
            io::Field("norva_ads_capping_max_campaigns_per_session_capping_enabled",
                      &AppConfigSettings::norva_ads_capping_max_campaigns_per_session_capping_enabled),
            io::Field("norva_ads_capping_max_creatives_per_session_capping_enabled",
                      &AppConfigSettings::norva_ads_capping_max_creatives_per_session_capping_enabled),
            io::Field("norva_ads_capping_max_game_per_session_capping_enabled",
                      &AppConfigSettings::norva_ads_capping_max_game_per_session_capping_enabled),
            io::Field("norva_ads_capping_campaigns_capped_by_ad_type",
                      &AppConfigSettings::norva_ads_capping_campaigns_capped_by_ad_type),
            io::Field("norva_ads_capping_creatives_capped_by_ad_type",
                      &AppConfigSettings::norva_ads_capping_creatives_capped_by_ad_type),
            io::Field("norva_ads_capping_games_by_ad_type", &AppConfigSettings::norva_ads_capping_games_by_ad_type),
            io::Field("norva_ads_capping_limit_campaigns_in_a_row",
                      &AppConfigSettings::norva_ads_capping_limit_campaigns_in_a_row),
            io::Field("norva_ads_capping_limit_creatives_in_a_row",
                      &AppConfigSettings::norva_ads_capping_limit_creatives_in_a_row),
            io::Field("norva_ads_capping_limit_games_in_row", &AppConfigSettings::norva_ads_capping_limit_games_in_row),
            io::Field("norva_ads_capping_by_campaign_limit", &AppConfigSettings::norva_ads_capping_by_campaign_limit),
            io::Field("norva_ads_capping_by_creative_limit", &AppConfigSettings::norva_ads_capping_by_creative_limit),
            io::Field("norva_ads_capping_by_game_limit", &AppConfigSettings::norva_ads_capping_by_game_limit),
            io::Field("norva_ads_shared_data_suite_name", &AppConfigSettings::norva_ads_shared_data_suite_name),
            io::Field("norva_ads_singular_enabled", &AppConfigSettings::norva_ads_singular_enabled),
            io::Field("ads_enabled", &AppConfigSettings::ads_enabled),
            io::Field("ad_tracker_enabled", &AppConfigSettings::ad_tracker_enabled),
            io::Field("ad_tracker_link", &AppConfigSettings::ad_tracker_link),
            io::Field("branch_lock_with_video_ad_timeout", &AppConfigSettings::branch_lock_with_video_ad_timeout),
            io::Field("branch_tracker_enabled", &AppConfigSettings::branch_tracker_enabled),
            io::Field("branch_video_ad_count", &AppConfigSettings::branch_video_ad_count),
            io::Field("chartboost_restrict_data_collection", &AppConfigSettings::chartboost_restrict_data_collection),
            io::Field("disable_external_ads", &AppConfigSettings::disable_external_ads),
            io::Field("first_ad_delay", &AppConfigSettings::first_ad_delay),
            io::Field("first_banner_delay", &AppConfigSettings::first_banner_delay),
            io::Field("forced_video_ad_interval", &AppConfigSettings::forced_video_ad_interval),
            io::Field("gift_box_item_frequent", &AppConfigSettings::gift_box_item_frequent),
            io::Field("gift_box_item_infrequent", &AppConfigSettings::gift_box_item_infrequent),
            io::Field("gift_box_item_special", &AppConfigSettings::gift_box_item_special),
            io::Field("gift_box_item_very_rare", &AppConfigSettings::gift_box_item_very_rare),
            io::Field("kidoz_app_token", &AppConfigSettings::kidoz_app_token),
            io::Field("kidoz_enabled", &AppConfigSettings::kidoz_enabled),
            io::Field("kidoz_publisher_id", &AppConfigSettings::kidoz_publisher_id),
            io::Field("more_apps_enabled", &AppConfigSettings::more_apps_enabled),
            io::Field("next_ad_delay", &AppConfigSettings::next_ad_delay),
            io::Field("next_banner_delay", &AppConfigSettings::next_banner_delay),
            io::Field("ownership", &AppConfigSettings::ownership),
            io::Field("players_tracker_enabled", &AppConfigSettings::players_tracker_enabled),
            io::Field("privacy_policy_link", &AppConfigSettings::privacy_policy_link),
            io::Field("promo_tracker_enabled", &AppConfigSettings::promo_tracker_enabled),
            io::Field("rate_dialog_interval", &AppConfigSettings::rate_dialog_interval),
            io::Field("rewarded_video_reward", &AppConfigSettings::rewarded_video_reward),
            io::Field("show_privacy_policy", &AppConfigSettings::show_privacy_policy),
            io::Field("show_rate_us", &AppConfigSettings::show_rate_us),
            io::Field("stats_tracker_enabled", &AppConfigSettings::stats_tracker_enabled),
            io::Field("target_age", &AppConfigSettings::target_age),
            io::Field("target_gender", &AppConfigSettings::target_gender),
            io::Field("tracker_enabled", &AppConfigSettings::tracker_enabled),
            io::Field("tracker_link", &AppConfigSettings::tracker_link),
            io::Field("unlock_all_video_ad_count", &AppConfigSettings::unlock_all_video_ad_count),
            io::Field("app_key", &AppConfigSettings::app_key),
            io::Field("flurry_app_key", &AppConfigSettings::flurry_app_key),
            io::Field("flurry_id", &AppConfigSettings::flurry_id), io::Field("ga_id", &AppConfigSettings::ga_id),
            io::Field("ga_track_amount", &AppConfigSettings::ga_track_amount),
            io::Field("global_ga_id", &AppConfigSettings::global_ga_id),
            io::Field("push_notifications", &AppConfigSettings::push_notifications),
            io::Field("override_privacy_comp", &AppConfigSettings::override_privacy_comp),
            io::Field("override_data_settings", &AppConfigSettings::override_data_settings),
            io::Field("override_age_settings", &AppConfigSettings::override_age_settings),
            io::Field("rewarded_ads_enabled", &AppConfigSettings::rewarded_ads_enabled),
            io::Field("interstitial_ads_enabled", &AppConfigSettings::interstitial_ads_enabled),
            io::Field("ad_requests_tracker_enabled", &AppConfigSettings::ad_requests_tracker_enabled),
            io::Field("singular_api_key", &AppConfigSettings::singular_api_key),
            io::Field("singular_api_secret", &AppConfigSettings::singular_api_secret),
            io::Field("soomla_app_key", &AppConfigSettings::soomla_app_key),
            io::Field("verbena_enabled", &AppConfigSettings::verbena_enabled),
            io::Field("verbena_url", &AppConfigSettings::verbena_url),
            io::Field("verbena_max_events", &AppConfigSettings::verbena_max_events),
            io::Field("super_awesome_skipable_ads", &AppConfigSettings::super_awesome_skipable_ads),
            io::Field("verbena_init_amount", &AppConfigSettings::verbena_init_amount),
            io::Field("fb_app_id", &AppConfigSettings::fb_app_id),
            io::Field("app_version_live", &AppConfigSettings::app_version_live),
            io::Field("update_image_live", &AppConfigSettings::update_image_live),
            io::Field("ad_reward_time", &AppConfigSettings::ad_reward_time),
            io::Field("sk_ad_network_controller_type", &AppConfigSettings::sk_ad_network_controller_type),
            io::Field("sk_ad_network_controller_measurement_period",
                      &AppConfigSettings::sk_ad_network_controller_measurement_period),
            io::Field("unscaled_delta_time_cap", &AppConfigSettings::unscaled_delta_time_cap),
            io::Field("iron_source_analytics_app_key", &AppConfigSettings::iron_source_analytics_app_key),
            io::Field("mintegral_api_key", &AppConfigSettings::mintegral_api_key),
            io::Field("mintegral_interstitial_placement_id", &AppConfigSettings::mintegral_interstitial_placement_id),
            io::Field("mintegral_rewarded_placement_id", &AppConfigSettings::mintegral_rewarded_placement_id));
    }
};

// The whole document. A document without "info" or "settings" is no configuration.
struct AppConfigData {
    std::optional<AppConfigInfo> info;
    std::vector<AppConfigLocation> ads;
    std::optional<AppConfigSettings> settings;
    std::vector<AppConfigAdNetwork> ad_networks;

    static auto JsonFields() {
        return io::Fields(io::Field("info", &AppConfigData::info), io::Field("ads", &AppConfigData::ads),
                          io::Field("settings", &AppConfigData::settings),
                          io::Field("ad_networks", &AppConfigData::ad_networks));
    }
};

}  // namespace Norvale
