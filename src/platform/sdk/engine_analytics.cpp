/*
 * Holds the services' start-up flag, the consents and the custom events in one shared state behind
 * one mutex. Initialize posts its work to the main thread, so the flag stays false until that task
 * runs. Consent answers and events are recorded without looking at the flag or at each other.
 * Readers get copies, which later changes don't touch.
 */
#include "platform/sdk/engine_analytics.hpp"

#include "engine/io/tasks.hpp"

#include <mutex>

namespace platform::sdk {
namespace {
constexpr std::size_t kJournalSize = 500;

struct Services {
    std::mutex mutex;
    bool initialized = false;
    std::vector<std::string> required;
    std::map<std::string, bool> consents;
    std::vector<CustomEvent> journal;
};

Services& State() {
    static Services services;
    return services;
}
}  // namespace

bool EngineServices::initialized() {
    std::lock_guard lock(State().mutex);
    return State().initialized;
}

void EngineServices::Initialize(std::function<void(std::string)> done) {
    engine::io::MainThread::Here().Post([done = std::move(done)] {
        {
            // The inner scope releases the mutex before the callback, which may then call
            // initialized() or log events; std::mutex can't be locked twice by one thread.
            std::lock_guard lock(State().mutex);
            State().initialized = true;
        }
        // The empty text reports success.
        if (done) done({});
    });
}

std::vector<std::string> EngineAnalytics::RequiredConsents() {
    std::lock_guard lock(State().mutex);
    return State().required;
}

void EngineAnalytics::ProvideOptInConsent(const std::string& consent, bool given) {
    std::lock_guard lock(State().mutex);
    // A second answer for the same consent replaces the first.
    State().consents[consent] = given;
}

std::map<std::string, bool> EngineAnalytics::Consents() {
    std::lock_guard lock(State().mutex);
    return State().consents;
}

void EngineAnalytics::CustomEvent(std::string name, EventParameters parameters) {
    std::lock_guard lock(State().mutex);
    auto& journal = State().journal;
    // The journal holds the latest 500 events; the 501st pushes out the oldest.
    if (journal.size() == kJournalSize) journal.erase(journal.begin());
    journal.push_back({std::move(name), std::move(parameters)});
}

std::vector<CustomEvent> EngineAnalytics::Journal() {
    std::lock_guard lock(State().mutex);
    return State().journal;
}

void EngineAnalytics::SetRequiredConsents(std::vector<std::string> consents) {
    std::lock_guard lock(State().mutex);
    State().required = std::move(consents);
}

void EngineAnalytics::Reset() {
    std::lock_guard lock(State().mutex);
    State().initialized = false;
    State().required.clear();
    State().consents.clear();
    State().journal.clear();
}

}  // namespace platform::sdk
