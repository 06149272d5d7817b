// `relaunch` and `closed S`: the game quits as closing its window does, and the program starts again from the top, on
// the same data folder, with the steps after this one. A new process is a true relaunch: nothing of the first run is
// left in memory. The virtual wall clock goes on where the last run left it (and S seconds later after `closed S`), so
// that what one run saved never lies in the next run's future.
#include "playtest/runner/runner.hpp"

#include "playtest/runner/runner_record.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/io/files.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace playtest {

namespace {
// Beside the saves, the virtual wall clock's time when the last run on the folder ended, in seconds since the epoch.
constexpr const char* kClockFile = ".playtest-clock";
}  // namespace

std::optional<double> Runner::LastClock(const std::filesystem::path& data) {
    std::ifstream file(data / kClockFile);
    double seconds = 0;
    if (file >> seconds) return seconds;
    return std::nullopt;
}

void Runner::KeepClock(double later) const {
    // A game without saves (the engine's test room) has no folder to keep it in.
    std::filesystem::path data;
    try {
        data = engine::io::DataFolder();
    } catch (const std::exception&) {
        return;
    }
    std::ofstream(data / kClockFile) << fmt::format("{:.3f}\n", engine::WallClock::NowSeconds() + later);
}

void Runner::Relaunch(double away) {
    engine_->Quit();
    Tick();
    CheckErrors();
    KeepClock(away);
    std::filesystem::path data = engine::io::DataFolder();
    std::filesystem::path script =
        std::filesystem::temp_directory_path() / fmt::format("norvale-playtest-relaunch-{}.play", ::getpid());
    std::ofstream(script) << options_.scriptText;
    // The first run ends here, with everything it started.
    recorder_.reset();
    engine_.reset();
    std::vector<std::string> words = {"playtest",
                                      "--data-dir",
                                      data.string(),
                                      "--seed",
                                      std::to_string(options_.seed),
                                      "--size",
                                      fmt::format("{}x{}", options_.width, options_.height),
                                      "--from-line",
                                      std::to_string(line_ + 1)};
    if (!options_.settings.empty()) words.insert(words.end(), {"--settings", options_.settings.string()});
    words.push_back(script.string());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    ::execv("/proc/self/exe", argv.data());
    throw StepFailed(fmt::format("could not start the game again: {}", std::strerror(errno)));
}

}  // namespace playtest
