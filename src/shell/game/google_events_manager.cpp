/*
 * Logs analytics events, forwards them to the tracker and counts them. Both SendCustomEvent
 * overloads end in Send, which calls CheckEventCounter after tracking. When the count first passes
 * the limit, that check sends one more event along the same path, so the two call each other, and
 * sessionEventsHitMaximum ends the recursion. The counter and the flag are static and keep their
 * state until ResetForNewRun.
 */
#include "shell/game/google_events_manager.hpp"

#include "framework/analytics/google_analytics.hpp"
#include "framework/logging/custom_colors.hpp"
#include "framework/logging/log.hpp"
#include "framework/persistence/saved_data.hpp"
#include "shell/game/game_manager.hpp"

#include <fmt/format.h>

#include <limits>

namespace {
// The web-analytics client's "no value".
constexpr int kNoValue = std::numeric_limits<int>::min();
}  // namespace

void GoogleEventsManager::SendCustomEvent(std::string_view _category, std::string_view _subCategory,
                                          std::string_view _statName, int _value) {
    Send(_category, _subCategory, _statName, _value);
}

void GoogleEventsManager::SendCustomEvent(std::string_view _category, std::string_view _subCategory,
                                          std::string_view _statName) {
    Send(_category, _subCategory, _statName, std::nullopt);
}

void GoogleEventsManager::Send(std::string_view _category, std::string_view _subCategory, std::string_view _statName,
                               std::optional<int> _value) {
    std::string prefix;
    // The variant is joined to the category without a space, so "Misc" under variant 2 is tracked
    // as "(Variant 2)Misc". The log line shows the category without this prefix.
    if (GameManager::AbTestVariantSet()) prefix = fmt::format("(Variant {})", GameManager::GetAbTestVariant());
    std::string statName = Log::ColorTag(_statName, CustomColors::red);
    std::string category = Log::ColorTag(_category, CustomColors::red);
    std::string subCategory = Log::ColorTag(_subCategory, CustomColors::red);
    if (_value)
        Log::MessageFormat(LogArea::GoogleEvents,
                           "Sending event {0} in {1} category, {2} sub category with value of {3}.", statName, category,
                           subCategory, Log::ColorTag(std::to_string(*_value), CustomColors::red));
    else
        Log::MessageFormat(LogArea::GoogleEvents, "Sending event {0} in {1} category, {2} sub category without value.",
                           statName, category, subCategory);
    Norvale::GoogleAnalytics::TrackEvent(prefix + std::string(_category), _subCategory, _statName,
                                         _value.value_or(kNoValue));
    CheckEventCounter();
}

void GoogleEventsManager::CheckEventCounter() {
    ++sessionEventsCounter;
    // The 450th event passes quietly. The 451st triggers the report, which is itself counted as
    // the 452nd.
    if (sessionEventsCounter <= MAX_EVENTS_PER_SESSION || sessionEventsHitMaximum) return;
    // Set before sending, because the report comes back here through Send; with the flag still
    // false, each nested call would report again without end.
    sessionEventsHitMaximum = true;
    SendCustomEvent("Misc", "Events", "max_events_per_session_reached", PlayTimeSeconds());
}

int GoogleEventsManager::PlayTimeSeconds() {
    return static_cast<int>(Norvale::SavedData::total_play_time);
}

void GoogleEventsManager::ResetForNewRun() {
    sessionEventsCounter = 0;
    sessionEventsHitMaximum = false;
}
