#include "framework/config/app_config.hpp"
#include "framework/core/time_utils.hpp"

#include "engine/core/log.hpp"
#include "engine/io/network.hpp"
#include "engine/io/uri.hpp"
#include "framework/analytics/singular_wrapper.hpp"
#include "framework/analytics/verbena_wrapper.hpp"
#include "framework/config/framework_links.hpp"
#include "framework/config/system_info.hpp"
#include "framework/core/system_utils.hpp"
#include "framework/settings.hpp"

#include <fmt/format.h>

namespace Norvale {
namespace {
constexpr std::string_view DEFAULT_SCHEME = "https";

std::string BaseUrl(std::string_view host_setting) {
    std::string host = Settings::String(host_setting);
    if (host.empty()) return {};
    return Settings::String("config.scheme", std::string(DEFAULT_SCHEME)) + "://" + host + "/";
}

// The publishing account that a bundle id belongs to.
int AccountOf(std::string_view bundle_id) {
    if (bundle_id.starts_with(AppConfig::BUNDLE_ID_NORVALE)) return AppConfig::ACCOUNT_NORVALE;
    if (bundle_id.starts_with(AppConfig::BUNDLE_ID_SMALLWOOD)) return AppConfig::ACCOUNT_SMALLWOOD;
    if (bundle_id.starts_with(AppConfig::BUNDLE_ID_CORVANE)) return AppConfig::ACCOUNT_CORVANE;
    if (bundle_id.starts_with(AppConfig::BUNDLE_ID_BRISCO)) return AppConfig::ACCOUNT_BRISCO;
    return AppConfig::ACCOUNT_NORVALE;
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Without an ad-quality service in the build, an applied configuration is released at once.
void ReleaseWithoutAdQuality() {
    const std::string& key = AppConfig::settings->soomla_app_key;
    if (key.empty())
        engine::log::Info("SoomlaWrapper:Init Soomla app key is null or empty, app key: {}", key);
    else
        engine::log::Info("AppConfig: no ad-quality service in this build, the configuration is released");
    AppConfig::SetConfigLoaded();
}
}  // namespace

std::optional<AppConfigInfo> AppConfig::info;
std::vector<AppConfigLocation> AppConfig::ads;
std::optional<AppConfigSettings> AppConfig::settings;
std::vector<AppConfigAdNetwork> AppConfig::ad_networks;
std::string AppConfig::platform_name = std::string(PLATFORM_NAME_ANDROID);
std::string AppConfig::production_app_id = SystemInfo::BuildProductionAppId();
std::string AppConfig::bundle_id_postfix = std::string(BUNDLE_ID_POSTFIX_FREE);
int AppConfig::account = ACCOUNT_NORVALE;
double AppConfig::load_time = 0;
bool AppConfig::using_embeded_config = false;
std::atomic<bool> AppConfig::initializing_app_config_data{false};
std::atomic<int> AppConfig::state{STATE_LOADING};
engine::io::HttpRequest AppConfig::config_loader;
std::optional<engine::io::Task<ParsedAppConfig>> AppConfig::config_parse;
std::vector<std::string> AppConfig::config_urls;
int AppConfig::url_index = 0;
double AppConfig::retry_timeout = 0;

std::string AppConfig::CONFIG_URL_1() {
    return BaseUrl("config.primary_host");
}

std::string AppConfig::CONFIG_URL_2() {
    return BaseUrl("config.secondary_host");
}

void AppConfig::Init() {
    info.reset();
    ads.clear();
    settings.reset();
    ad_networks.clear();
    using_embeded_config = false;
    initializing_app_config_data = false;
    config_parse.reset();
    production_app_id = SystemInfo::BuildProductionAppId();
    platform_name = std::string(PLATFORM_NAME_ANDROID);
    std::string bundle_id = SystemUtils::GetBundleID();
    account = AccountOf(bundle_id);
    bundle_id_postfix = std::string(BUNDLE_ID_POSTFIX_FREE);
    if (auto dot = bundle_id.rfind('.'); dot != std::string::npos) {
        bundle_id_postfix = bundle_id.substr(dot);
        engine::log::Info("Bundle ID postfix: {}", bundle_id_postfix);
    }
    config_urls.clear();
    for (const std::string& base : {CONFIG_URL_1(), CONFIG_URL_2()}) {
        if (base.empty()) {
            config_urls.emplace_back();
            continue;
        }
        std::string url =
            base + bundle_id + "." + platform_name + ".json" + "?lang=" + SystemUtils::GetSystemLanguageISOCode();
        // The id may come from a downloaded document, so it is escaped as a query value.
        if (production_app_id != "0") url += "&production_app_id=" + engine::io::EscapeDataString(production_app_id);
        config_urls.push_back(std::move(url));
    }
    url_index = 0;
    LoadConfig();
}

void AppConfig::LoadConfig() {
    state = STATE_LOADING;
    load_time = 0;
    config_loader.Cancel();
    config_loader = {};
    const std::string& url = config_urls[url_index];
    if (url.empty()) {
        // Nothing leaves the machine for an endpoint whose host is not set; the next frame moves on.
        engine::log::Info("Config endpoint {} has no host set", url_index + 1);
        return;
    }
    if (!engine::io::NetworkReachable()) {
        engine::log::Info("Config not loaded from {}: no internet connection", url);
        return;
    }
    engine::log::Info("Loading config: {}", url);
    engine::io::HttpOptions options;
    options.timeout_seconds = CONFIG_LOAD_TIMEOUT;
    options.max_body_bytes = CONFIG_MAX_BYTES;
    config_loader = engine::io::HttpGet(url, std::move(options));
}

void AppConfig::Update() {
    double frame_time = float(Utils::TimeUtils::capped_unscaled_delta_time());
    int now = state;
    if (now == STATE_FAILED) {
        retry_timeout -= frame_time;
        if (retry_timeout <= 0) LoadConfig();
        return;
    }
    if (now != STATE_LOADING) return;
    load_time += frame_time;
    if (config_parse) {
        if (config_parse->done()) ApplyDownload();
        return;
    }
    if (initializing_app_config_data) return;
    if (!config_loader) {
        FailedToLoad();
        return;
    }
    if (config_loader.done()) {
        engine::io::HttpResponse response = config_loader.response();
        std::string url = config_loader.url();
        config_loader = {};
        if (!response.ok()) {
            engine::log::Info("Config download from {} failed: {}", url,
                              response.error.empty() ? "status " + std::to_string(response.status) : response.error);
            FailedToLoad();
            return;
        }
        config_parse = engine::io::Tasks::Start<ParsedAppConfig>([body = std::move(response.body), url] {
            ParsedAppConfig parsed = Parse(body);
            parsed.url = url;
            return parsed;
        });
        return;
    }
    if (load_time >= CONFIG_LOAD_TIMEOUT || !engine::io::NetworkReachable()) {
        config_loader.Cancel();
        config_loader = {};
        FailedToLoad();
    }
}

ParsedAppConfig AppConfig::Parse(std::string _data) {
    ParsedAppConfig parsed;
    parsed.text = std::move(_data);
    // Anything else is no document: an error page, an empty answer.
    if (parsed.text.empty() || parsed.text.front() != '{') return parsed;
    AppConfigData data;
    try {
        io::FromJson(parsed.text, data);
    } catch (const std::exception& error) {
        parsed.error = error.what();
        return parsed;
    }
    if (!data.info || !data.settings) {
        parsed.error = fmt::format("the document has no {}", data.info ? "settings" : "info");
        return parsed;
    }
    parsed.xml = AppConfigXML(data.info->production_app_id);
    parsed.data = std::move(data);
    return parsed;
}

bool AppConfig::InitData(std::string_view _data, bool _downloaded) {
    ParsedAppConfig parsed = Parse(std::string(_data));
    return InitParsed(parsed, _downloaded);
}

void AppConfig::ApplyDownload() {
    ParsedAppConfig parsed;
    try {
        parsed = std::move(config_parse->result());
    } catch (const std::exception& error) {
        parsed.error = error.what();
    }
    config_parse.reset();
    if (!InitParsed(parsed, true)) return;
    WriteConfigToFile(parsed.text, std::move(parsed.xml));
    engine::log::Info("Config loaded from: {}", parsed.url);
    LogConfigInitData(GetURLSubdomain(parsed.url));
}

bool AppConfig::InitParsed(ParsedAppConfig& _parsed, bool _downloaded) {
    if (initializing_app_config_data.exchange(true)) return false;
    if (!_parsed.data) {
        if (!_parsed.error.empty())
            engine::log::Info("AppConfig: Failed to initialize AppConfig with error: {}", _parsed.error);
        initializing_app_config_data = false;
        if (_downloaded) FailedToLoad();
        return false;
    }
    AppConfigData& data = *_parsed.data;
    info = std::move(data.info);
    ads = std::move(data.ads);
    settings = std::move(data.settings);
    ad_networks = std::move(data.ad_networks);
    production_app_id = info->production_app_id;
    Utils::TimeUtils::SetUnscaledDeltaTimeCap(double(settings->unscaled_delta_time_cap));
    VerbenaWrapper::Init();
    SingularWrapper::Init(settings->singular_api_key, settings->singular_api_secret);
    engine::log::Info("Config loaded: {}", info->bundle_id);
    engine::log::Info("App config rewarded_ads_enabled: {}", TrueFalse(settings->rewarded_ads_enabled));
    engine::log::Info("App config interstitial_ads_enabled: {}", TrueFalse(settings->interstitial_ads_enabled));
    if (const auto& ad_quality_init = Links().ad_services.ad_quality_init)
        ad_quality_init();
    else
        ReleaseWithoutAdQuality();
    return true;
}

bool AppConfig::SetConfigLoaded() {
    int expected = STATE_LOADING;
    if (!state.compare_exchange_strong(expected, STATE_LOADED)) return false;
    initializing_app_config_data = false;
    return true;
}

}  // namespace Norvale
