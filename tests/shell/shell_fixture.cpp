/*
 * Puts the saved stats back to a new run around every shell test and builds the audio objects such
 * tests share. The stats are reset and initialised after the engine is up, and reset again once it
 * is down.
 */
#include "shell_fixture.hpp"

#include "framework/persistence/saved_stats.hpp"

namespace shell_testing {

void ShellTest::SetUp() {
    EngineTest::SetUp();
    SavedStats::ResetForNewRun();
    SavedStats{}.InitializeStats();
}

void ShellTest::TearDown() {
    EngineTest::TearDown();
    SavedStats::ResetForNewRun();
}

engine::AudioSource& ShellTest::Source(const std::string& name) {
    return scene().Create(name).AddComponent<engine::AudioSource>();
}

Sounds::SoundsController& ShellTest::Sounds(const std::vector<std::string>& clips) {
    engine::AudioSource& main = Source("Main source");
    engine::Object& holder = scene().Create("Sounds");
    // Kept inactive until source and clips are set, so the manager wakes with both.
    holder.SetActive(false);
    auto& sounds = holder.AddComponent<Sounds::SoundsController>();
    sounds.mainSource = main;
    sounds.allClips = Sounds::SoundsController::LoadClips(clips);
    holder.SetActive(true);
    engine().FlushWakes();
    return sounds;
}

}  // namespace shell_testing
