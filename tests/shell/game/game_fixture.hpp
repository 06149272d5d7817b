// A fresh run of the game's shell in a test engine: the game's scenes registered as empty rooms, a data folder of
// the test's own, the scene changer with its wipe, and the analytics events that were sent, read back whole.
#pragma once

#include "shell/scenes/scenes_management.hpp"
#include "shell/shell_fixture.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game_testing {

struct SentEvent {
    std::string category;
    std::string action;
    std::string label;
    // None for an event sent without a value.
    std::optional<int> value;
};

class GameTest : public shell_testing::ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The scene changer with its fade and mask, kept across loads as in the game.
    ScenesManagement& Changer();
    // Replaces the active scene at once, outside the scene changer.
    void Open(Scenes scene);
    std::string Active() { return engine().activeScene().name(); }
    // Whatever `build` adds, in every scene of that name loaded from now on.
    void Furnish(Scenes scene, std::function<void(engine::Scene&)> build);

    std::vector<SentEvent> Events() const;
    std::vector<std::string> Labels(std::string_view category) const;
    // A record file that the save orchestration wrote.
    bool Saved(std::string_view type, std::string_view key) const;

    std::filesystem::path dataFolder;

private:
    std::map<Scenes, std::function<void(engine::Scene&)>> furniture_;
};

}  // namespace game_testing
