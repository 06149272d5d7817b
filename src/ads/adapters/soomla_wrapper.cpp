/*
 * Starts the ad-quality SDK under a stored user id and sees to it that the loading configuration
 * is released whatever the SDK does. Success, failure and a timer thread all end in
 * SoomlaCallback::SetAppConfigLoaded, and a missing key goes there directly. The paths may
 * overlap, since a release after the first changes nothing.
 */
#include "ads/adapters/soomla_wrapper.hpp"

#include "engine/core/log.hpp"
#include "framework/config/app_config.hpp"
#include "framework/config/framework_links.hpp"
#include "platform/ads/ad_quality_sdk.hpp"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

namespace Norvale {
namespace {
constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view MISSING_USER_ID = "123";

// Atomic so that other threads can read it, but Init tests and sets it in separate steps, so calls
// to Init must not overlap.
std::atomic<bool> initialized{false};

// The fallback's timer: a thread that waits out the delay unless it is stopped first.
struct Fallback {
    std::mutex mutex;
    std::condition_variable wake;
    bool stopped = false;
    std::thread thread;

    void Start() {
        // An earlier thread has to be joined first, because assigning to a std::thread that is
        // still joinable ends the program.
        Stop();
        stopped = false;
        thread = std::thread([this] {
            std::unique_lock lock(mutex);
            // The wait returns the value of stopped, so false means the full 5000 ms passed
            // without a stop; a spurious wake-up just goes on waiting.
            if (!wake.wait_for(lock, SoomlaWrapper::START_TIMEOUT, [this] { return stopped; })) {
                // The lock is dropped before the release, so Stop can set its flag meanwhile
                // instead of blocking on the mutex.
                lock.unlock();
                SoomlaWrapper::TimeOut();
            }
        });
    }
    void Stop() {
        if (!thread.joinable()) return;
        {
            // Setting the flag under the mutex keeps the wake-up from falling between the thread's
            // check of stopped and its sleep.
            std::lock_guard lock(mutex);
            stopped = true;
        }
        wake.notify_all();
        // This also waits for a TimeOut already under way, so Stop must not be called from the
        // timer thread itself.
        thread.join();
    }
    ~Fallback() { Stop(); }
};

Fallback& TheFallback() {
    static Fallback fallback;
    return fallback;
}

std::mt19937& Generator() {
    static std::mt19937 generator(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}
}  // namespace

void SoomlaWrapper::Init() {
    if (initialized) return;
    std::string key = AppConfig::settings ? AppConfig::settings->soomla_app_key : std::string();
    // This path leaves initialized false, so a later Init with a key can still start the service.
    if (key.empty()) {
        engine::log::Info("SoomlaWrapper:Init Soomla app key is null or empty, app key: {}", key);
        SoomlaCallback::SetAppConfigLoaded();
        return;
    }
    StoreLink& store = Links().store;
    std::string user_id;
    if (CallLink(store.has_key, false, std::string_view(USER_ID_KEY))) {
        user_id =
            CallLink(store.get_string, std::string(MISSING_USER_ID), std::string_view(USER_ID_KEY), MISSING_USER_ID);
    } else {
        user_id = RandomString(USER_ID_LENGTH);
        CallLink(store.set_string, std::string_view(USER_ID_KEY), std::string_view(user_id));
    }
    // Both callbacks share ownership, so the object lives as long as the SDK holds either of them.
    auto callback = std::make_shared<SoomlaCallback>();
    platform::ads::AdQualityStart start;
    start.user_id = user_id;
    start.test_mode = false;
    start.on_success = [callback] { callback->adQualitySdkInitSuccess(); };
    start.on_failure = [callback](const std::string& error, const std::string& message) {
        callback->adQualitySdkInitFailed(error, message);
    };
    platform::ads::AdQualitySdk& sdk = platform::ads::AdQualitySdk::Get();
    sdk.SetUserConsent(false);
    sdk.Initialize(key, std::move(start));
    initialized = true;
    // The SDK's answer does not stop the timer; a timeout after it is simply a repeated release.
    TheFallback().Start();
}

bool SoomlaWrapper::is_initialized() {
    return initialized;
}

void SoomlaWrapper::TimeOut() {
    SoomlaCallback::SetAppConfigLoaded();
}

std::string SoomlaWrapper::RandomString(int _length) {
    // Both bounds are inclusive, hence the minus one: 36 characters give the indices 0 to 35.
    std::uniform_int_distribution<std::size_t> pick(0, ALPHABET.size() - 1);
    std::string text;
    for (int i = 0; i < _length; ++i)
        text += ALPHABET[pick(Generator())];
    return text;
}

void SoomlaWrapper::Reset() {
    TheFallback().Stop();
    initialized = false;
}

void SoomlaCallback::adQualitySdkInitSuccess() {
    SetAppConfigLoaded();
}

void SoomlaCallback::adQualitySdkInitFailed(const std::string& adQualityInitError, const std::string& errorMessage) {
    engine::log::Info("Ad Quality Sdk Init Failed: {}, error: {}", adQualityInitError, errorMessage);
    SetAppConfigLoaded();
}

void SoomlaCallback::SetAppConfigLoaded() {
    // One compare-and-set from LOADING to LOADED; the guard is cleared by the same step.
    AppConfig::SetConfigLoaded();
}

}  // namespace Norvale
