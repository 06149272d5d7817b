// The fallbacks after a failed download, and the cache of the last applied download.
#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/tasks.hpp"
#include "framework/analytics/google_analytics.hpp"
#include "framework/analytics/verbena_wrapper.hpp"
#include "framework/config/app_config.hpp"

#include <filesystem>

namespace Norvale {
namespace {
constexpr std::string_view XML_HEADER = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
constexpr std::string_view SOURCE_CACHED = "cached";
constexpr std::string_view SOURCE_EMBEDDED = "embedded";
constexpr std::string_view EMBEDDED_COUNTRY = "XX";
constexpr std::string_view NO_SUBDOMAIN = "undefined";

// Cache writes follow one another, so that a later document never loses to an earlier one.
engine::io::SerialQueue& CacheWrites() {
    // Built on the first call and shared by every AppConfig, so writes from different objects keep
    // one order.
    static engine::io::SerialQueue queue;
    return queue;
}

// A copy larger than any configuration is passed over: reading it would hold the start for seconds.
std::optional<std::string> ReadIfPresent(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    // When the size can't be had, as for a missing file, `size` means nothing, so the limit is
    // skipped and the read below decides.
    if (!error && size > AppConfig::CONFIG_MAX_BYTES) {
        engine::log::Warning("AppConfig: {} is passed over, it is larger than any configuration",
                             std::filesystem::path(path).filename().string());
        return std::nullopt;
    }
    return engine::io::TryReadFile(path);
}

// Goes over the input once, so the '&' of an inserted entity is not escaped again: "a<b" becomes
// "a&lt;b". Quotes pass unchanged, which suits element text but not attribute values.
std::string EscapeXml(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

bool IsLabelCharacter(char c) {
    // Capitals, '-' and '_' are not label characters here.
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
}  // namespace

std::string AppConfig::CachePath(std::string_view _file_name) {
    try {
        return (engine::io::DataFolder() / _file_name).string();
    } catch (const engine::io::IoError&) {
        return {};
    }
}

std::string AppConfig::PackagedPath() {
    return (engine::io::AssetsFolder() / "data" / CONFIG_FILE_NAME_ANDROID).string();
}

// Each failed address moves on by one: with two addresses, the first failure raises `url_index`
// from 0 to 1 and loads again, the second raises it to 2 and falls through to the copies on disk.
void AppConfig::FailedToLoad() {
    engine::log::Info("Config failed to load");
    url_index += 1;
    if (url_index < int(config_urls.size())) {
        LoadConfig();
        return;
    }
    // A copy that InitData refuses counts like a missing one, and the next source is tried.
    if (auto cached = ReadIfPresent(CachePath(CONFIG_FILE_NAME_JSON)); cached && InitData(*cached)) {
        engine::log::Info("Config loaded from: {}", SOURCE_CACHED);
        LogConfigInitData(std::string(SOURCE_CACHED));
        return;
    }
    if (auto packaged = ReadIfPresent(PackagedPath()); packaged && InitData(*packaged)) {
        engine::log::Info("Config loaded from: {}", SOURCE_EMBEDDED);
        // Set after InitData has applied the copy, so this value stands whatever country the
        // packaged document names.
        info->country = std::string(EMBEDDED_COUNTRY);
        LogConfigInitData(std::string(SOURCE_EMBEDDED));
        using_embeded_config = true;
        return;
    }
    // With no source left, the index returns to 0 so that a later attempt starts at the first
    // address again.
    state = STATE_FAILED;
    url_index = 0;
    retry_timeout = CONFIG_LOAD_TIMEOUT;
}

void AppConfig::WriteConfigToFile(const std::string& _data) {
    WriteConfigToFile(_data, GenerateAppConfigXML(_data));
}

void AppConfig::WriteConfigToFile(const std::string& _data, std::string _xml) {
    // The first character must be '{', so even a leading blank keeps a document out of the cache.
    // The size limit matches ReadIfPresent, which would pass over anything larger.
    if (_data.empty() || _data.front() != '{' || _data.size() > CONFIG_MAX_BYTES) return;
    std::string json_path = CachePath(CONFIG_FILE_NAME_JSON);
    std::string xml_path = CachePath(CONFIG_FILE_NAME_XML);
    if (json_path.empty()) return;
    std::string xml = std::move(_xml);
    // The task holds its own copies of the paths and texts, so it doesn't depend on the caller's
    // strings.
    CacheWrites().Enqueue([json_path, xml_path, data = _data, xml = std::move(xml)] {
        try {
            // The JSON goes first because FailedToLoad reads it back. If it fails, the XML is left
            // as it was; if only the XML fails, the new JSON stays.
            engine::io::AtomicWrite(json_path, data);
            engine::io::AtomicWrite(xml_path, xml);
        } catch (const engine::io::IoError& error) {
            engine::log::Warning("AppConfig: the configuration could not be cached: {}", error.what());
        }
    });
}

std::string AppConfig::GenerateAppConfigXML(std::string_view _json_data) {
    AppConfigData data;
    try {
        io::FromJson(_json_data, data);
    } catch (const std::exception& error) {
        engine::log::Info("AppConfig: Failed to generate AppConfig with error: {}", error.what());
        return {};
    }
    return AppConfigXML(data.info ? data.info->production_app_id : std::string());
}

std::string AppConfig::AppConfigXML(std::string_view _production_app_id) {
    return fmt::format("{}<data><settings><production_app_id>{}</production_app_id></settings></data>", XML_HEADER,
                       EscapeXml(_production_app_id));
}

void AppConfig::LogConfigInitData(const std::string& _source) {
    VerbenaWrapper::Log(VerbenaWrapper::LOG_CATEGORY_APP_CONFIG, VerbenaWrapper::LOG_OBJECT_NONE,
                        VerbenaWrapper::LOG_TYPE_CONFIG_LOADED, fmt::format("source {}", _source), load_time);
    GoogleAnalytics::TrackEvent("Config Loaded", _source);
}

std::string AppConfig::GetURLSubdomain(std::string_view _url) {
    // Tries each "//" until a label closed by '.' or '/' follows. In "//eu1.host/" `begin` is 2
    // and `end` stops at 5, giving "eu1"; "//host" runs to the end of the text and gives
    // "undefined".
    for (auto at = _url.find("//"); at != std::string_view::npos; at = _url.find("//", at + 1)) {
        std::size_t begin = at + 2;
        std::size_t end = begin;
        while (end < _url.size() && IsLabelCharacter(_url[end]))
            ++end;
        if (end > begin && end < _url.size() && (_url[end] == '.' || _url[end] == '/'))
            return std::string(_url.substr(begin, end - begin));
    }
    return std::string(NO_SUBDOMAIN);
}

}  // namespace Norvale
