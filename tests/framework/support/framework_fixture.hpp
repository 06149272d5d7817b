// A fresh engine with the framework's folders in a new temporary place, a started framework store, web analytics
// holding its hits (so that a test reads what would have been sent), no ad services or console plugged in, and
// helpers that play frames until a condition holds while real downloads run beside them.
#pragma once

#include "support/engine_test.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace framework_testing {

struct SentEvent {
    std::string category;
    std::optional<std::string> action;
    std::optional<std::string> label;
    int value;
};

class FrameworkTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The framework store saved as at quit and started again as the next launch sees the disk.
    void NextRun();
    // Settings from a JSON text; hosts and ids as a test wants them.
    void UseSettings(const std::string& json);
    // An assets folder of the test's own, with or without a packaged configuration.
    void UseOwnAssets(const std::optional<std::string>& packaged_config);
    // Plays frames until `done` holds, however long a busy machine takes (the test's own time limit ends one that
    // never does); true once it holds, so that callers read as assertions.
    bool FramesUntil(const std::function<bool()>& done);

    std::filesystem::path data() const { return data_; }
    std::string ReadData(const std::string& name) const;
    void WriteData(const std::string& name, const std::string& text) const;

    // The web-analytics events and page views held since the last ClearHits, oldest first.
    std::vector<SentEvent> Events() const;
    std::vector<std::string> Pageviews() const;
    void ClearHits();

private:
    std::filesystem::path data_;
    std::filesystem::path assets_;
};

// A small whole configuration; `settings` is the text of the settings object's members.
std::string ConfigDocument(const std::string& production_app_id, const std::string& settings = "");

}  // namespace framework_testing
