// The game's one way to send an analytics event: a category, a sub-category, a stat name and perhaps a value. The
// category carries the player's balance-test variant, and the run reports once when it has sent too many events.
#pragma once

#include "framework/core/mono_singleton.hpp"

#include <optional>
#include <string>
#include <string_view>

class GoogleEventsManager : public MonoSingleton<GoogleEventsManager> {
public:
    // Events past this count in one run are still sent, but the run says so once.
    static constexpr int MAX_EVENTS_PER_SESSION = 450;

    static inline int sessionEventsCounter = 0;
    static inline bool sessionEventsHitMaximum = false;

    static void SendCustomEvent(std::string_view _category, std::string_view _subCategory, std::string_view _statName,
                                int _value);
    static void SendCustomEvent(std::string_view _category, std::string_view _subCategory, std::string_view _statName);
    static void CheckEventCounter();
    // The framework's total play time in whole seconds, the value of most progress events.
    static int PlayTimeSeconds();
    // A fresh run: the counters start again.
    static void ResetForNewRun();

private:
    static void Send(std::string_view _category, std::string_view _subCategory, std::string_view _statName,
                     std::optional<int> _value);
};
