/*
 * Records what the game tells the SDK and answers each start-up from a new thread, following the
 * scripted answer and delay. One mutex guards the script, the records and the thread list; the
 * callbacks run without it.
 */
#include "platform/ads/ad_quality_sdk.hpp"

namespace platform::ads {
namespace {
constexpr const char* FAILURE_NAME = "INIT_FAILED";
constexpr const char* FAILURE_MESSAGE = "the ad-quality service could not start";
}  // namespace

AdQualitySdk& AdQualitySdk::Get() {
    static AdQualitySdk sdk;
    return sdk;
}

// Destroying a std::thread that is still joinable ends the program, so the answers are joined
// first.
AdQualitySdk::~AdQualitySdk() {
    Reset();
}

void AdQualitySdk::Script(Answer _answer, std::chrono::milliseconds _delay) {
    std::lock_guard lock(mutex_);
    answer_ = _answer;
    delay_ = _delay;
}

void AdQualitySdk::SetUserConsent(bool _consent) {
    std::lock_guard lock(mutex_);
    consent_ = _consent;
}

void AdQualitySdk::Initialize(const std::string& _app_key, AdQualityStart _start) {
    std::lock_guard lock(mutex_);
    keys_.push_back(_app_key);
    user_ids_.push_back(_start.user_id);
    if (answer_ == Answer::Silent) return;
    // Answer and delay are copied now, so a later Script doesn't change a start-up already under
    // way.
    answers_.emplace_back([answer = answer_, delay = delay_, start = std::move(_start)] {
        std::this_thread::sleep_for(delay);
        if (answer == Answer::Success && start.on_success) start.on_success();
        if (answer == Answer::Failure && start.on_failure) start.on_failure(FAILURE_NAME, FAILURE_MESSAGE);
    });
}

std::optional<bool> AdQualitySdk::consent() const {
    std::lock_guard lock(mutex_);
    return consent_;
}

std::vector<std::string> AdQualitySdk::keys() const {
    std::lock_guard lock(mutex_);
    return keys_;
}

std::vector<std::string> AdQualitySdk::user_ids() const {
    std::lock_guard lock(mutex_);
    return user_ids_;
}

void AdQualitySdk::Reset() {
    std::vector<std::thread> running;
    {
        std::lock_guard lock(mutex_);
        // The threads are taken out under the lock but joined without it, because a callback that
        // calls back into this object needs the mutex to finish. A callback must not call Reset
        // itself, since its thread would be joining itself.
        running.swap(answers_);
    }
    for (std::thread& thread : running)
        thread.join();
    std::lock_guard lock(mutex_);
    answer_ = Answer::Success;
    delay_ = std::chrono::milliseconds(50);
    consent_.reset();
    keys_.clear();
    user_ids_.clear();
}

}  // namespace platform::ads
