#include "platform/sdk/attribution_sdk.hpp"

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
    if (!Registered()) Registered() = engine::Ref<AttributionSdk>(*this);
}

void AttributionSdk::OnDestroy() {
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
    if (!started_ || stopped_) return;
    if (journal_.size() == kJournalSize) journal_.erase(journal_.begin());
    journal_.push_back({std::move(name), std::move(attributes)});
}

}  // namespace platform::sdk
