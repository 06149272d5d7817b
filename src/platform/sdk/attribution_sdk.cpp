/*
 * Keeps one registered SDK component and a bounded journal of its events. Awake registers the
 * first component and makes its object outlast scene changes. Credentials must be set before
 * StartSession succeeds, and events are recorded only between that start and a tracking stop. Ad
 * revenue takes the same path as other events.
 */
#include "platform/sdk/attribution_sdk.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"

#include <fmt/format.h>

namespace platform::sdk {
namespace {
constexpr std::size_t kJournalSize = 500;

engine::Ref<AttributionSdk>& Registered() {
    static engine::Ref<AttributionSdk> sdk;
    return sdk;
}
}  // namespace

AttributionSdk* AttributionSdk::Instance() {
    return Registered().get();
}

void AttributionSdk::Awake() {
    // The first component wins; a later one neither replaces it nor is kept across scenes.
    if (Registered()) return;
    Registered() = engine::Ref<AttributionSdk>(*this);
    // The SDK lives as long as the program, as on a phone: the configuration that starts it may come after the
    // scene that placed it is gone.
    engine::Engine::Current().DontDestroyOnLoad(object());
}

void AttributionSdk::OnDestroy() {
    // Destroying an unregistered duplicate must not clear the registered one.
    if (Registered() == this) Registered() = {};
}

void AttributionSdk::SetCredentials(std::string key, std::string secret) {
    key_ = std::move(key);
    secret_ = std::move(secret);
}

bool AttributionSdk::StartSession() {
    started_ = hasCredentials();
    return started_;
}

void AttributionSdk::Event(std::string name, std::vector<std::pair<std::string, std::string>> attributes) {
    // Events outside a running session are dropped, not queued for later.
    if (!started_ || stopped_) return;
    // At 500 entries the oldest makes room for the new one.
    if (journal_.size() == kJournalSize) journal_.erase(journal_.begin());
    journal_.push_back({std::move(name), std::move(attributes)});
}

void AttributionSdk::AdRevenue(const AttributionAdRevenue& revenue) {
    Event("ad_revenue", {{"ad_platform", revenue.network},
                         {"ad_currency", revenue.currency},
                         {"ad_revenue", fmt::format("{}", revenue.revenue)},
                         {"ad_unit_id", revenue.ad_unit_id},
                         {"ad_unit_name", revenue.ad_unit_name},
                         {"ad_impression_id", revenue.impression_id},
                         {"ad_network_name", revenue.network_name},
                         {"ad_placement_name", revenue.placement_name},
                         {"ad_type", revenue.ad_type}});
}

}  // namespace platform::sdk
