/*
 * Simulates an analytics SDK in one process-wide Sdk object, and the methods of MobileAnalytics
 * hold its mutex while they touch it. A dependency check is posted to the main thread; when it
 * runs, it turns the status set by SetNextStatus into the available flag, which DefaultApp answers
 * from. Logged events pass the collection switch into a bounded journal. Journal hands out a copy,
 * so ParameterText can read an event from it without the lock.
 */
#include "platform/sdk/mobile_analytics.hpp"

#include "engine/io/format.hpp"
#include "engine/io/tasks.hpp"

#include <array>
#include <deque>
#include <mutex>

namespace platform::sdk {
namespace {
constexpr std::size_t kJournalSize = 500;
constexpr std::string_view kDefaultAppName = "[DEFAULT]";

struct Sdk {
    std::mutex mutex;
    DependencyStatus next = DependencyStatus::Available;
    bool available = false;
    bool collection = true;
    std::deque<AnalyticsEvent> journal;
};

Sdk& State() {
    static Sdk sdk;
    return sdk;
}
}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    // Indexed by the enumerator's value, so the names must stay in the order of DependencyStatus:
    // UnavailableMissing is 3 and picks the fourth name.
    static constexpr std::array<std::string_view, 8> kNames = {"Available",
                                                               "UnavailableDisabled",
                                                               "UnavailableInvalid",
                                                               "UnavailableMissing",
                                                               "UnavailablePermission",
                                                               "UnavailableUpdating",
                                                               "UnavailableUpdaterequired",
                                                               "UnavailableOther"};
    return kNames[std::size_t(status)];
}

void MobileAnalytics::CheckAndFixDependenciesAsync(engine::Id owner, std::function<void(DependencyStatus)> done) {
    engine::io::MainThread::Here().Post(
        [done = std::move(done)] {
            DependencyStatus status;
            {
                std::lock_guard lock(State().mutex);
                // Read when the posted task runs, so a SetNextStatus made after the request but
                // before that frame still decides the answer.
                status = State().next;
                State().available = status == DependencyStatus::Available;
            }
            // Called after the lock is released: std::mutex is not recursive, and a callback that
            // asks for DefaultApp would otherwise block on it.
            done(status);
        },
        owner);
}

std::string MobileAnalytics::DefaultApp() {
    std::lock_guard lock(State().mutex);
    return State().available ? std::string(kDefaultAppName) : std::string();
}

void MobileAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().collection = enabled;
}

void MobileAnalytics::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
    std::lock_guard lock(State().mutex);
    Sdk& sdk = State();
    if (!sdk.collection) return;
    sdk.journal.push_back({std::move(name), std::move(parameters)});
    // Each call adds one event, so dropping one is enough: the 501st pushes out the first.
    if (sdk.journal.size() > kJournalSize) sdk.journal.pop_front();
}

std::vector<AnalyticsEvent> MobileAnalytics::Journal() {
    std::lock_guard lock(State().mutex);
    return {State().journal.begin(), State().journal.end()};
}

void MobileAnalytics::SetNextStatus(DependencyStatus status) {
    std::lock_guard lock(State().mutex);
    State().next = status;
}

void MobileAnalytics::Reset() {
    std::lock_guard lock(State().mutex);
    Sdk& sdk = State();
    sdk.next = DependencyStatus::Available;
    sdk.available = false;
    sdk.collection = true;
    sdk.journal.clear();
}

std::string ParameterText(const AnalyticsEvent& event, std::string_view name) {
    // The first parameter with the name decides, and later duplicates are ignored. An integer 3
    // gives "3"; a value that is neither string nor integer must be the double.
    for (const auto& parameter : event.parameters) {
        if (parameter.name != name) continue;
        if (auto* text = std::get_if<std::string>(&parameter.value)) return *text;
        if (auto* whole = std::get_if<std::int64_t>(&parameter.value)) return std::to_string(*whole);
        return engine::io::FormatRoundTrip(std::get<double>(parameter.value));
    }
    return {};
}

}  // namespace platform::sdk
