// The desktop's stand-in for the ad-quality SDK. It takes the consent flag and a start-up with an app key, a user id
// and two callbacks, and answers success (or, when scripted, failure or nothing) from a thread of its own after a
// short delay, as the real SDK may answer on any thread.
#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform::ads {

struct AdQualityStart {
    std::string user_id;
    bool test_mode = false;
    std::function<void()> on_success;
    // The error's name and message.
    std::function<void(const std::string&, const std::string&)> on_failure;
};

class AdQualitySdk {
public:
    enum class Answer { Success, Failure, Silent };

    static AdQualitySdk& Get();
    ~AdQualitySdk();

    void Script(Answer _answer, std::chrono::milliseconds _delay);
    void SetUserConsent(bool _consent);
    void Initialize(const std::string& _app_key, AdQualityStart _start);

    // What the SDK was told.
    std::optional<bool> consent() const;
    std::vector<std::string> keys() const;
    std::vector<std::string> user_ids() const;
    // Waits for every answer on its way, then forgets everything.
    void Reset();

private:
    mutable std::mutex mutex_;
    Answer answer_ = Answer::Success;
    std::chrono::milliseconds delay_{50};
    std::optional<bool> consent_;
    std::vector<std::string> keys_;
    std::vector<std::string> user_ids_;
    std::vector<std::thread> answers_;
};

}  // namespace platform::ads
