// The desktop's copy of the engine vendor's services and their analytics: a start-up answered in a later frame, the
// consents the service requires where the player lives (none on the desktop unless a test sets them), opt-in
// answers and custom events kept in a journal. Nothing leaves the machine.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace platform::sdk {

using EventValue = std::variant<std::string, double, std::int64_t, bool>;
using EventParameters = std::map<std::string, EventValue>;

struct CustomEvent {
    std::string name;
    EventParameters parameters;
};

struct EngineServices {
    static bool initialized();
    // `done` runs on the main thread in a later frame, with an error text when the start-up failed.
    static void Initialize(std::function<void(std::string error)> done);
};

struct EngineAnalytics {
    static std::vector<std::string> RequiredConsents();
    static void ProvideOptInConsent(const std::string& consent, bool given);
    // The answer given for a consent; nothing when none was.
    static std::map<std::string, bool> Consents();
    static void CustomEvent(std::string name, EventParameters parameters);
    static std::vector<struct CustomEvent> Journal();

    // Tests.
    static void SetRequiredConsents(std::vector<std::string> consents);
    static void Reset();
};

}  // namespace platform::sdk
