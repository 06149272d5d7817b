#include "framework/config/framework_links.hpp"

#include "engine/io/preferences.hpp"

namespace Norvale {
namespace {
using engine::io::Preferences;

// Counts the runs of the store, so that the first one can be told apart.
constexpr std::string_view RUNS_KEY = "framework_runs";

bool& FirstRun() {
    static bool first_run = true;
    return first_run;
}

StoreLink PreferencesStore() {
    StoreLink store;
    store.init = [] {
        FirstRun() = !Preferences::HasKey(RUNS_KEY);
        Preferences::SetInt(RUNS_KEY, Preferences::GetInt(RUNS_KEY) + 1);
        Preferences::Save();
    };
    store.save = [] { return Preferences::Save(); };
    store.first_run = [] { return FirstRun(); };
    store.has_key = [](std::string_view key) { return Preferences::HasKey(key); };
    store.get_int = [](std::string_view key, int fallback) { return Preferences::GetInt(key, fallback); };
    store.set_int = [](std::string_view key, int value) {
        Preferences::SetInt(key, value);
        Preferences::Save();
    };
    store.get_string = [](std::string_view key, std::string_view fallback) {
        return Preferences::GetString(key, fallback);
    };
    store.set_string = [](std::string_view key, std::string_view value) {
        Preferences::SetString(key, value);
        Preferences::Save();
    };
    return store;
}

FrameworkLinks Fresh() {
    FrameworkLinks links;
    links.store = PreferencesStore();
    return links;
}
}  // namespace

FrameworkLinks& Links() {
    static FrameworkLinks links = Fresh();
    return links;
}

void ResetLinks() {
    Links() = Fresh();
}

}  // namespace Norvale
