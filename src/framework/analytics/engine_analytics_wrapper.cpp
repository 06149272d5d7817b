/*
 * Starts the analytics service on first use and holds custom events back until the start-up is
 * over. instance() creates the wrapper and runs Init, which leads to Finish either directly or
 * through the services' callback. Finish sets the static initialized_source and sends the waiting
 * events in the order they came; later events are sent straight away.
 */
#include "framework/analytics/engine_analytics_wrapper.hpp"

#include "engine/io/json_tree.hpp"
#include "framework/debug_service/sdk_debug.hpp"

namespace Norvale {
namespace {
using platform::sdk::EngineAnalytics;
using platform::sdk::EngineServices;

using Utils::Debug::SDKDebug;
constexpr SDKDebug::ServiceName kServiceName = SDKDebug::ServiceName::EngineAnalytics;
constexpr std::string_view kTag = "[EngineAnalytics]";
constexpr int kJsonIndent = 4;

std::unique_ptr<EngineAnalyticsWrapper>& Single() {
    static std::unique_ptr<EngineAnalyticsWrapper> wrapper;
    return wrapper;
}

void SdkLog(const std::string& line) {
    SDKDebug::Log(kServiceName, line);
}

std::string ParametersJson(const platform::sdk::EventParameters& parameters) {
    engine::io::JsonNode json = engine::io::JsonNode::object();
    // A parameter value can be one of several types; visiting it stores it in the JSON as its own
    // type.
    for (const auto& [name, value] : parameters)
        std::visit([&](const auto& v) { json[name] = v; }, value);
    return json.dump(kJsonIndent);
}
}  // namespace

EngineAnalyticsWrapper& EngineAnalyticsWrapper::instance() {
    if (!Single()) {
        Single() = std::make_unique<EngineAnalyticsWrapper>();
        // Runs after the pointer is stored, because the start-up callback finds the wrapper
        // through Single().
        Single()->Init();
    }
    return *Single();
}

void EngineAnalyticsWrapper::Init() {
    SDKDebug::InitDebugService(kServiceName);
    // If the services are already running, there is no callback to wait for.
    if (EngineServices::initialized()) {
        Finish({});
        return;
    }
    EngineServices::Initialize([](std::string error) {
        // The wrapper may have been reset before the answer arrives, so it is looked up again and
        // not captured.
        if (Single()) Single()->Finish(error);
    });
}

void EngineAnalyticsWrapper::Finish(const std::string& error) {
    if (!error.empty()) {
        // A failure is logged but still completes the start-up below, so waiting events don't pile
        // up.
        SdkLog(fmt::format("{} {}", kTag, error));
    } else {
        std::string heading = fmt::format("{} Required Consents:", kTag);
        auto consents = EngineAnalytics::RequiredConsents();
        for (const auto& consent : consents)
            heading += fmt::format("\n{}", consent);
        SdkLog(heading);
        for (const auto& consent : consents)
            if (consent == "PIPL") EngineAnalytics::ProvideOptInConsent(consent, false);
    }
    SdkLog(fmt::format("{} SDK Initialized", kTag));
    // Must be set before the queue is sent, since each queued call checks it and would otherwise
    // drop its event.
    initialized_source = true;
    // Moved out first, so the loop does not depend on a member that could change while events are
    // being sent.
    auto waiting = std::move(waiting_);
    for (auto& send : waiting)
        send();
}

void EngineAnalyticsWrapper::TrackCustomEvent(const std::string& event_name,
                                              const std::optional<platform::sdk::EventParameters>& parameters) {
    // Captures copies, because the caller's strings may be gone by the time a queued event is
    // sent.
    auto send = [event_name, parameters] {
        if (!initialized_source.value_or(false) || event_name.empty()) return;
        platform::sdk::EventParameters values = parameters.value_or(platform::sdk::EventParameters{});
        SdkLog(fmt::format("{} Tracking event: {}, with parameters: \n {}", kTag, event_name, ParametersJson(values)));
        EngineAnalytics::CustomEvent(event_name, std::move(values));
    };
    if (initialized_source)
        send();
    else
        waiting_.push_back(std::move(send));
}

void EngineAnalyticsWrapper::ResetForTests() {
    // Events still waiting are dropped with the wrapper.
    Single().reset();
    initialized_source.reset();
}

}  // namespace Norvale
