// The app configuration: a document the maker publishes for this application, fetched from two endpoints in turn,
// then taken from the copy cached after the last good download, then from the copy packaged with the game, and
// retried every 30 s when all of them fail. An applied configuration counts as loaded once the ad-quality step has
// released it; the A/B tests and the ad services wait for that. Started and ticked by the framework root.
#pragma once

#include "engine/io/http.hpp"
#include "engine/io/tasks.hpp"
#include "framework/config/app_config_records.hpp"

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale {

// A configuration text read into its records, with what is cached beside it; `error` says why it was refused.
struct ParsedAppConfig {
    std::string text;
    std::optional<AppConfigData> data;
    std::string error;
    std::string xml;
    std::string url;
};

class AppConfig {
public:
    static constexpr int STATE_LOADING = 0;
    static constexpr int STATE_LOADED = 1;
    static constexpr int STATE_FAILED = 2;
    static constexpr int STATE_DISABLED = 3;

    static constexpr int version = 1;
    static constexpr std::string_view PACKAGE_VERSION = "2021-02-25";
    static constexpr std::string_view BUNDLE_ID_POSTFIX_FREE = ".free";
    static constexpr std::string_view PLATFORM_NAME_ANDROID = "android";
    static constexpr std::string_view PLATFORM_NAME_IOS = "ios";
    static constexpr std::string_view PLATFORM_NAME_AMAZON = "amazon";
    static constexpr std::string_view PLATFORM_NAME_HUAWEI = "huawei";
    static constexpr std::string_view PLATFORM_NAME_TPAY = "tpay";
    static constexpr std::string_view BUNDLE_ID_NORVALE = "com.norvale.app";
    static constexpr std::string_view BUNDLE_ID_SMALLWOOD = "com.smallwoodgames";
    static constexpr std::string_view BUNDLE_ID_CORVANE = "com.corvane";
    static constexpr std::string_view BUNDLE_ID_BRISCO = "games.brisco";
    static constexpr int ACCOUNT_NORVALE = 0;
    static constexpr int ACCOUNT_SMALLWOOD = 1;
    static constexpr int ACCOUNT_CORVANE = 2;
    static constexpr int ACCOUNT_BRISCO = 3;
    static constexpr std::string_view CONFIG_FILE_NAME = "app_config";
    static constexpr std::string_view CONFIG_FILE_NAME_ANDROID = "app_config.android";
    static constexpr std::string_view CONFIG_FILE_NAME_AMAZON = "app_config.amazon";
    static constexpr std::string_view CONFIG_FILE_NAME_IOS = "app_config.ios";
    static constexpr std::string_view CONFIG_FILE_NAME_HUAWEI = "app_config.huawei";
    static constexpr std::string_view CONFIG_FILE_NAME_TPAY = "app_config.tpay";
    static constexpr std::string_view CONFIG_FILE_NAME_JSON = "app_config.json";
    static constexpr std::string_view CONFIG_FILE_NAME_XML = "app_config.xml";
    static constexpr double CONFIG_LOAD_TIMEOUT = 30.0;
    // The largest configuration taken from an endpoint or from the cache: the published documents are tens of
    // kilobytes, and a larger answer is refused, logged and never cached.
    static constexpr std::size_t CONFIG_MAX_BYTES = 2 * 1024 * 1024;

    // The applied configuration; `info` and `settings` are none until one is applied.
    static std::optional<AppConfigInfo> info;
    static std::vector<AppConfigLocation> ads;
    static std::optional<AppConfigSettings> settings;
    static std::vector<AppConfigAdNetwork> ad_networks;

    static std::string platform_name;
    static std::string production_app_id;
    static std::string bundle_id_postfix;
    static int account;
    static double load_time;
    static bool using_embeded_config;
    // Set while an applied configuration waits for the ad-quality step; it may be cleared from another thread.
    static std::atomic<bool> initializing_app_config_data;
    // May be set to LOADED from another thread by the ad-quality step; readers poll it each frame.
    static std::atomic<int> state;
    static engine::io::HttpRequest config_loader;
    // A downloaded document being read on a pool thread, so that no frame waits for it; applied by a later Update.
    static std::optional<engine::io::Task<ParsedAppConfig>> config_parse;
    static std::vector<std::string> config_urls;
    static int url_index;
    static double retry_timeout;

    // The base URLs of the two endpoints, from the settings; empty when the endpoint's host is not set.
    static std::string CONFIG_URL_1();
    static std::string CONFIG_URL_2();

    static void Init();
    static void Update();
    // Applies the document that the pool thread has read, and caches it when it was taken.
    static void ApplyDownload();
    static void LoadConfig();
    // Applies a configuration text; a downloaded one that is refused moves the chain on to the next source.
    static bool InitData(std::string_view _data, bool _downloaded = false);
    // Reads a text into its records and the XML cached beside it; safe on any thread, it changes nothing.
    static ParsedAppConfig Parse(std::string _data);
    // Applies what Parse read, as InitData does.
    static bool InitParsed(ParsedAppConfig& _parsed, bool _downloaded);
    static void FailedToLoad();
    // Caches a document that was applied: its text and the XML file with its production app id.
    static void WriteConfigToFile(const std::string& _data);
    static void WriteConfigToFile(const std::string& _data, std::string _xml);
    static std::string GenerateAppConfigXML(std::string_view _json_data);
    static std::string AppConfigXML(std::string_view _production_app_id);
    static void LogConfigInitData(const std::string& _source);
    static std::string GetURLSubdomain(std::string_view _url);
    // The ad-quality step's release: LOADING becomes LOADED once, however many threads ask.
    static bool SetConfigLoaded();

    // The cache files and the packaged copy.
    static std::string CachePath(std::string_view _file_name);
    static std::string PackagedPath();
};

}  // namespace Norvale
