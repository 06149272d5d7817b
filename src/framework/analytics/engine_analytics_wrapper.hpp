// The engine vendor's analytics service: started once on first use (the required consents are checked and the
// "PIPL" consent refused), then custom events once the start-up has completed.
#pragma once

#include "platform/sdk/engine_analytics.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Norvale {

class EngineAnalyticsWrapper {
public:
    static EngineAnalyticsWrapper& instance();
    // Completed with true once the start-up has run.
    static inline std::optional<bool> initialized_source;

    void TrackCustomEvent(const std::string& event_name,
                          const std::optional<platform::sdk::EventParameters>& parameters = std::nullopt);

    static void ResetForTests();

private:
    void Init();
    void Finish(const std::string& error);
    std::vector<std::function<void()>> waiting_;
};

}  // namespace Norvale
