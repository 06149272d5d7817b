/*
 * Holds the settings as one JSON tree and answers typed lookups by dotted path. Loading parses the
 * base, merges the override into it and replaces the shared tree as its last step, so a text that
 * fails to parse leaves the earlier settings in force. The typed getters share one lookup and
 * return their fallback when the path is missing or the value has another type.
 */
#include "framework/settings.hpp"

#include "engine/io/files.hpp"
#include "engine/io/json_tree.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace Norvale {
namespace {
using Json = engine::io::JsonNode;

// Starts as an empty object, so lookups before a load find no keys and give their fallbacks.
Json& Values() {
    static Json values = Json::object();
    return values;
}

Json Parse(std::string_view text, std::string_view source) {
    try {
        Json parsed = Json::parse(text);
        // Caught below, so this message gets the source's name in front just as a parse error
        // does.
        if (!parsed.is_object()) throw std::runtime_error("the settings must be one JSON object");
        return parsed;
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", source, error.what()));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", source, error.what()));
    }
}

// Values of `over` replace those of `base`; objects merge key by key.
void Overlay(Json& base, const Json& over) {
    // With x 1 and y 2 inside an object of the base, an override of x 5 there leaves y at 2. Lists
    // are not merged: the override's list replaces the whole one.
    for (auto& [key, value] : over.items()) {
        if (value.is_object() && base.contains(key) && base[key].is_object())
            Overlay(base[key], value);
        else
            base[key] = value;
    }
}

// Takes one key per step, so a key that itself contains a dot cannot be reached. An empty path
// gives the whole tree.
const Json* Lookup(std::string_view path) {
    const Json* at = &Values();
    while (!path.empty()) {
        auto dot = path.find('.');
        // At the last key there is no dot, and substr then takes all that remains.
        std::string key(path.substr(0, dot));
        if (!at->is_object() || !at->contains(key)) return nullptr;
        at = &(*at)[key];
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return at;
}
}  // namespace

void Settings::Load(const std::filesystem::path& packaged, const std::filesystem::path& override_file) {
    std::string base = std::filesystem::exists(packaged) ? engine::io::ReadFile(packaged) : "{}";
    std::string over = override_file.empty() ? std::string() : engine::io::ReadFile(override_file);
    Json values = Parse(base, packaged.string());
    if (!over.empty()) Overlay(values, Parse(over, override_file.string()));
    Values() = std::move(values);
}

void Settings::LoadText(std::string_view packaged, std::string_view override_text) {
    Json values = Parse(packaged.empty() ? "{}" : packaged, "settings");
    if (!override_text.empty()) Overlay(values, Parse(override_text, "override"));
    Values() = std::move(values);
}

std::string Settings::String(std::string_view path, std::string fallback) {
    const Json* value = Lookup(path);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

double Settings::Number(std::string_view path, double fallback) {
    const Json* value = Lookup(path);
    return value && value->is_number() ? value->get<double>() : fallback;
}

bool Settings::Bool(std::string_view path, bool fallback) {
    const Json* value = Lookup(path);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

bool Settings::Has(std::string_view path) {
    // Also true for a value whose type makes a typed getter fall back.
    return Lookup(path) != nullptr;
}

}  // namespace Norvale
