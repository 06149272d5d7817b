/*
 * Every test runs on a temporary data folder of its own, with the process-wide services pointed at
 * it and reset before the test and put back after it. The hits held in url_stack are split into
 * parameter maps and filtered by their "t" value, and Events and Pageviews build from those maps
 * what a test compares. NextRun saves and reloads the store and preferences inside one process, so
 * persistence can be tested without a real restart. Since the services share global state and the
 * folder, the order of the steps in SetUp and TearDown matters.
 */
#include "framework/support/framework_fixture.hpp"

#include "engine/io/files.hpp"
#include "engine/io/network.hpp"
#include "engine/io/preferences.hpp"
#include "engine/io/tasks.hpp"
#include "engine/io/uri.hpp"
#include "framework/analytics/google_analytics.hpp"
#include "framework/config/framework_links.hpp"
#include "framework/core/time_utils.hpp"
#include "framework/persistence/saved_data.hpp"
#include "framework/settings.hpp"

#include <chrono>
#include <map>
#include <thread>

namespace framework_testing {
namespace {
// The process id keeps parallel runs apart and the counter keeps calls apart: in process 4321 the
// first call with "data" ends in data-4321-1, the next with "assets" in assets-4321-2. Removing
// first clears what an earlier process with the same id left.
std::filesystem::path FreshFolder(const char* kind) {
    static int counter = 0;
    auto folder = std::filesystem::temp_directory_path() /
                  ("norvale-" + std::string(kind) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The parameters of a held hit, unescaped.
std::map<std::string, std::string> HitParameters(const std::string& url) {
    std::map<std::string, std::string> parameters;
    std::size_t start = 0;
    while (start < url.size()) {
        std::size_t end = url.find('&', start);
        if (end == std::string::npos) end = url.size();
        std::string part = url.substr(start, end - start);
        // Only the first '=' splits, a part without one is dropped, and a repeated name keeps its
        // last value: "t=event&flag&el=a=b" gives t as "event" and el as "a=b".
        if (auto equals = part.find('='); equals != std::string::npos)
            parameters[part.substr(0, equals)] = engine::io::Unescape(part.substr(equals + 1), false);
        start = end + 1;
    }
    return parameters;
}

std::vector<std::map<std::string, std::string>> HeldHits(const std::string& type) {
    std::vector<std::map<std::string, std::string>> hits;
    if (!Norvale::GoogleAnalytics::url_stack) return hits;
    for (const auto& item : *Norvale::GoogleAnalytics::url_stack) {
        auto parameters = HitParameters(item.url);
        if (parameters["t"] == type) hits.push_back(std::move(parameters));
    }
    return hits;
}

std::optional<std::string> Optional(const std::map<std::string, std::string>& parameters, const std::string& name) {
    auto found = parameters.find(name);
    if (found == parameters.end()) return std::nullopt;
    return found->second;
}
}  // namespace

void FrameworkTest::SetUp() {
    EngineTest::SetUp();
    data_ = FreshFolder("data");
    // The empty folder goes in before the preferences and the store load, so what they find in the
    // data folder belongs to this test alone.
    engine::io::SetDataFolder(data_);
    engine::io::Preferences::Reload();
    engine::io::SetNetworkReachable(true);
    Norvale::ResetLinks();
    UseSettings("{}");
    Norvale::SavedData::Init();
    Norvale::GoogleAnalytics::ResetForTests();
    Norvale::GoogleAnalytics::Init();
}

void FrameworkTest::TearDown() {
    // Saves and background tasks must end before the folder goes, or a late write could land in a
    // path that is being removed.
    Norvale::SavedData::WaitForPendingSaves();
    engine::io::Tasks::WaitIdle();
    Norvale::ResetLinks();
    Norvale::GoogleAnalytics::ResetForTests();
    Norvale::Utils::TimeUtils::SetUnscaledDeltaTimeCap(std::nullopt);
    engine::io::SetNetworkReachable(std::nullopt);
    EngineTest::TearDown();
    std::filesystem::remove_all(data_);
    if (!assets_.empty()) std::filesystem::remove_all(assets_);
}

void FrameworkTest::NextRun() {
    // Both saves come before both loads; reloading first would lose what is still only in memory.
    Norvale::SavedData::OnApplicationQuit();
    engine::io::Preferences::Save();
    engine::io::Preferences::Reload();
    Norvale::SavedData::Init();
}

void FrameworkTest::UseSettings(const std::string& json) {
    Norvale::Settings::LoadText(json);
}

void FrameworkTest::UseOwnAssets(const std::optional<std::string>& packaged_config) {
    assets_ = FreshFolder("assets");
    engine::io::SetAssetsFolder(assets_);
    if (packaged_config) engine::io::AtomicWrite(assets_ / "data" / "app_config.android", *packaged_config);
}

bool FrameworkTest::FramesUntil(const std::function<bool()>& done) {
    // The condition is checked before the first frame, so one that already holds plays none.
    while (!done()) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::vector<SentEvent> FrameworkTest::Events() const {
    std::vector<SentEvent> events;
    for (const auto& hit : HeldHits("event")) {
        // A hit without "ev" gets NO_VALUE, while "ec" is required and at() throws when it is
        // absent.
        auto value = Optional(hit, "ev");
        events.push_back({hit.at("ec"), Optional(hit, "ea"), Optional(hit, "el"),
                          value ? std::stoi(*value) : Norvale::GoogleAnalytics::NO_VALUE});
    }
    return events;
}

std::vector<std::string> FrameworkTest::Pageviews() const {
    std::vector<std::string> pages;
    for (const auto& hit : HeldHits("screenview"))
        pages.push_back(hit.at("cd"));
    return pages;
}

void FrameworkTest::ClearHits() {
    if (Norvale::GoogleAnalytics::url_stack) Norvale::GoogleAnalytics::url_stack->clear();
}

std::string FrameworkTest::ReadData(const std::string& name) const {
    return engine::io::TryReadFile(data_ / name).value_or("<missing>");
}

void FrameworkTest::WriteData(const std::string& name, const std::string& text) const {
    engine::io::AtomicWrite(data_ / name, text);
}

std::string ConfigDocument(const std::string& production_app_id, const std::string& settings) {
    // The settings text is spliced in unescaped, so it must be valid JSON members: "a": 1 becomes
    // {"a": 1}, and an empty text gives {}.
    return R"({"info": {"bundle_id": "com.norvale.app.pets.free", "production_app_id": ")" + production_app_id +
           R"(", "country": "DE"}, "ads": [], "settings": {)" + settings + R"(}, "ad_networks": []})";
}

}  // namespace framework_testing
