#include "framework/config/system_info.hpp"

#include "engine/core/time.hpp"
#include "framework/settings.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <limits>

namespace Norvale::SystemInfo {
namespace {
constexpr std::string_view AIR_PREFIX = "air.";
constexpr std::string_view FALLBACK_LANGUAGE = "en";
constexpr std::array<std::string_view, 40> KNOWN_LANGUAGES = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
    "pt", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
constexpr std::array<const char*, 4> LOCALE_VARIABLES = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
constexpr std::size_t CODE_LENGTH = 2;
}  // namespace

std::string BundleId() {
    std::string id = Settings::String("framework.bundle_id");
    if (id.starts_with(AIR_PREFIX)) id.erase(0, AIR_PREFIX.size());
    return id;
}

std::string BuildProductionAppId() {
    return Settings::String("framework.production_app_id", "0");
}

std::string LanguageCodeOf(std::string_view locale) {
    // Norwegian Bokmal and Nynorsk are both Norwegian; a simplified or traditional Chinese has no code of its own.
    if (locale.starts_with("nb") || locale.starts_with("nn")) return "no";
    if (locale.starts_with("zh") && locale.size() > CODE_LENGTH) return std::string(FALLBACK_LANGUAGE);
    if (locale.size() < CODE_LENGTH) return std::string(FALLBACK_LANGUAGE);
    if (locale.size() > CODE_LENGTH && std::isalpha(static_cast<unsigned char>(locale[CODE_LENGTH])))
        return std::string(FALLBACK_LANGUAGE);
    std::string_view code = locale.substr(0, CODE_LENGTH);
    bool known = std::find(KNOWN_LANGUAGES.begin(), KNOWN_LANGUAGES.end(), code) != KNOWN_LANGUAGES.end();
    return std::string(known ? code : FALLBACK_LANGUAGE);
}

std::string LanguageCode() {
    for (const char* variable : LOCALE_VARIABLES) {
        const char* value = std::getenv(variable);
        if (value && *value) return LanguageCodeOf(value);
    }
    return std::string(FALLBACK_LANGUAGE);
}

float CappedUnscaledDeltaTime() {
    return std::clamp(engine::Time::unscaledDelta(), std::numeric_limits<float>::min(), engine::Time::maxDelta());
}

}  // namespace Norvale::SystemInfo
