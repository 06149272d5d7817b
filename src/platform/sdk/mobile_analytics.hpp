// The desktop's mobile analytics SDK: a dependency check answered in a later frame, a default app, a collection
// switch and logged events. Events are kept in a journal (the most recent ones) that tests and the diagnostics read;
// nothing leaves the machine.
#pragma once

#include "engine/core/handle.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther
};
std::string_view DependencyStatusName(DependencyStatus status);

using ParameterValue = std::variant<std::string, double, std::int64_t>;
struct AnalyticsParameter {
    std::string name;
    ParameterValue value;
};
struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

struct MobileAnalytics {
    // `done` runs on the main thread in a later frame while `owner` lives.
    static void CheckAndFixDependenciesAsync(engine::Id owner, std::function<void(DependencyStatus)> done);
    // The name of the default app; empty until the dependencies were found available.
    static std::string DefaultApp();
    static void SetAnalyticsCollectionEnabled(bool enabled);
    // Kept only while collection is enabled.
    static void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters = {});

    static std::vector<AnalyticsEvent> Journal();
    // Tests: the next check's answer, and a fresh SDK.
    static void SetNextStatus(DependencyStatus status);
    static void Reset();
};

// The value of a parameter of a journalled event as text, for tests and the diagnostics; empty when absent.
std::string ParameterText(const AnalyticsEvent& event, std::string_view name);

}  // namespace platform::sdk
