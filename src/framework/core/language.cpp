/*
 * Finds the desktop's language from the process environment and turns it into a two-letter code.
 * The locale's code is first looked up in the table to get a language name, and that name is
 * looked up in the same table to get the code back, so both directions share one list. Whatever
 * matches nothing ends as the fallback.
 */
#include "framework/core/system_utils.hpp"

#include <array>
#include <cstdlib>
#include <utility>

namespace Norvale {
namespace {
// The device languages in the engine's order, with their codes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 40> kLanguages = {{
    {"Afrikaans", "af"},  {"Arabic", "ar"},        {"Basque", "eu"},   {"Belarusian", "be"}, {"Bulgarian", "bg"},
    {"Catalan", "ca"},    {"Chinese", "zh"},       {"Czech", "cs"},    {"Danish", "da"},     {"Dutch", "nl"},
    {"English", "en"},    {"Estonian", "et"},      {"Faroese", "fo"},  {"Finnish", "fi"},    {"French", "fr"},
    {"German", "de"},     {"Greek", "el"},         {"Hebrew", "he"},   {"Hungarian", "hu"},  {"Icelandic", "is"},
    {"Indonesian", "id"}, {"Italian", "it"},       {"Japanese", "ja"}, {"Korean", "ko"},     {"Latvian", "lv"},
    {"Lithuanian", "lt"}, {"Norwegian", "no"},     {"Polish", "pl"},   {"Portuguese", "pt"}, {"Romanian", "ro"},
    {"Russian", "ru"},    {"SerboCroatian", "sr"}, {"Slovak", "sk"},   {"Slovenian", "sl"},  {"Spanish", "es"},
    {"Swedish", "sv"},    {"Thai", "th"},          {"Turkish", "tr"},  {"Ukrainian", "uk"},  {"Vietnamese", "vi"},
}};
constexpr std::string_view kFallback = "en";
constexpr std::size_t kCodeLength = 2;

// The desktop's language, from the locale variables, as a name from the table.
std::string_view DesktopLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string_view locale(value);
        if (locale.size() < kCodeLength) continue;
        std::string_view code = locale.substr(0, kCodeLength);
        // "de_DE.UTF-8" passes with "de", which the table names "German". "C" was too short above,
        // and "POSIX" has an 'S' where '_' or '.' must stand, so both leave the choice to the next
        // variable.
        if (locale.size() > kCodeLength && locale[kCodeLength] != '_' && locale[kCodeLength] != '.') continue;
        for (const auto& [name, language_code] : kLanguages)
            if (language_code == code) return name;
        // A well-formed locale whose code is not in the table, such as "nb_NO", ends the search
        // here; the later variables are not tried.
        return {};
    }
    return {};
}
}  // namespace

std::string SystemUtils::LanguageISOCode(std::string_view _language) {
    // The match is exact, so "german" gives the fallback, as does the empty name of an unknown
    // desktop language.
    for (const auto& [name, code] : kLanguages)
        if (name == _language) return std::string(code);
    return std::string(kFallback);
}

std::string SystemUtils::GetSystemLanguageISOCode() {
    return LanguageISOCode(DesktopLanguage());
}

}  // namespace Norvale
