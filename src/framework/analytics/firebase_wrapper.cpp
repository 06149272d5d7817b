/*
 * Checks once per placed component whether the mobile analytics SDK can be used, then sends ad
 * events to it. Start asks for the check, and its callback sets the static firebase_initialized
 * that the static tracking methods test first. Events that come before that are dropped, not
 * queued. Counts arrive as text and are parsed where a milestone has to be recognised.
 */
#include "framework/analytics/firebase_wrapper.hpp"

#include "platform/sdk/mobile_analytics.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/io/format.hpp"

#include <algorithm>
#include <array>

namespace Norvale {
namespace {
using platform::sdk::AnalyticsParameter;
using platform::sdk::MobileAnalytics;

constexpr std::array<int, 5> kMilestones = {10, 20, 30, 40, 50};
constexpr std::array<int, 8> kFirstDayMilestones = {2, 4, 6, 8, 10, 15, 20, 25};
}  // namespace

bool IsAdMilestone(int count) {
    // Exact matches count, not thresholds: 20 is a milestone, 21 is not, and nothing above 50 is.
    return std::find(kMilestones.begin(), kMilestones.end(), count) != kMilestones.end();
}

bool IsFirst24hMilestone(int count) {
    return std::find(kFirstDayMilestones.begin(), kFirstDayMilestones.end(), count) != kFirstDayMilestones.end();
}

std::optional<int> ParseCount(const std::string& count) {
    return engine::io::ParseInt(count);
}

void FirebaseWrapper::Start() {
    // Keeps the object, and with it the status and app name, across scene changes.
    engine::Engine::Current().DontDestroyOnLoad(object());
    engine::log::Info("Initializing Firebase Analytics");
    // The callback may come later, so it holds a Ref to the component instead of a bare this.
    engine::Ref<FirebaseWrapper> self(*this);
    MobileAnalytics::CheckAndFixDependenciesAsync(id(), [self](platform::sdk::DependencyStatus status) {
        // Stored before the test, so the status can be read after a failure too.
        self->dependency_status = int(status);
        if (status != platform::sdk::DependencyStatus::Available) {
            engine::log::Error("Could not resolve all Firebase dependencies: {}",
                               platform::sdk::DependencyStatusName(status));
            // The flag stays as it was, so if no other check succeeds, the events stay silent.
            return;
        }
        self->app = MobileAnalytics::DefaultApp();
        // The flag is shared by every instance: a second component records its own status and app
        // but does not switch collection on again.
        if (firebase_initialized) return;
        firebase_initialized = true;
        MobileAnalytics::SetAnalyticsCollectionEnabled(true);
        engine::log::Info("Firebase Analytics initialized");
    });
}

void FirebaseWrapper::TrackEvent(const std::string& category, const std::string& action, const std::string& label,
                                 double value) {
    if (!firebase_initialized) return;
    // The category serves as the event's name; action, label and value become its parameters.
    MobileAnalytics::LogEvent(category, {{"action", action}, {"label", label}, {"value", value}});
}

void FirebaseWrapper::TrackGenericEvent(const std::string& name) {
    if (!firebase_initialized) return;
    MobileAnalytics::LogEvent(name);
}

void FirebaseWrapper::TrackAdImpressionEvent(const std::string& ad_network, const std::string& ad_type,
                                             const std::string& count,
                                             const std::optional<ImpressionData>& impression_data) {
    if (!firebase_initialized) return;
    std::vector<AnalyticsParameter> parameters = {
        {"ad_network", ad_network}, {"ad_type", ad_type}, {"finished_count", count}};
    // Revenue details are added just when the ad service gave them; the event is sent either way.
    if (impression_data) {
        parameters.push_back({"ad_platform", impression_data->ad_platform});
        parameters.push_back({"ad_source", impression_data->ad_source});
        parameters.push_back({"ad_unit_name", impression_data->ad_unit_name});
        parameters.push_back({"ad_format", impression_data->ad_format});
        parameters.push_back({"currency", std::string("USD")});
        parameters.push_back({"revenue", impression_data->value});
    }
    MobileAnalytics::LogEvent("ad_finished", std::move(parameters));
    // Adds a second event at a milestone: count "20" sends ad_finished and then ad_finished_20,
    // while "21" sends the first alone.
    TrackAdImpressionMilestoneEvents(count);
}

void FirebaseWrapper::TrackAdImpressionMilestoneEvents(const std::string& count) {
    // Tested here as well, because this method is public and can be called on its own.
    if (!firebase_initialized) return;
    auto parsed = ParseCount(count);
    // Text that is not a number gives no milestone and no error.
    if (parsed && IsAdMilestone(*parsed)) MobileAnalytics::LogEvent("ad_finished_" + std::to_string(*parsed));
}

void FirebaseWrapper::TrackAdImpressionDay(const std::string& day) {
    if (!firebase_initialized) return;
    MobileAnalytics::LogEvent("ad_impression_day", {{"day", day}});
}

void FirebaseWrapper::TrackAdFirst24hImpressions(int days_since_install, const std::string& ad_impression_count) {
    if (!firebase_initialized) return;
    auto parsed = ParseCount(ad_impression_count);
    // Counts on day 0 alone: "4" on day 0 sends ad_finished_24h_4, on day 1 nothing. 10 and 20 are
    // in both lists, so on day 0 they send both kinds of milestone.
    if (days_since_install <= 0 && parsed && IsFirst24hMilestone(*parsed))
        MobileAnalytics::LogEvent("ad_finished_24h_" + std::to_string(*parsed));
}

}  // namespace Norvale
