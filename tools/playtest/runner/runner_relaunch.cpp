// `relaunch`: the game quits as closing its window does, and the program starts again from the top, on the same data
// folder, with the steps after this one. A new process is a true relaunch: nothing of the first run is left in memory.
#include "playtest/runner/runner.hpp"

#include "engine/core/engine.hpp"
#include "engine/io/files.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace playtest {

void Runner::Relaunch() {
    engine_->Quit();
    Tick();
    CheckErrors();
    std::filesystem::path data = engine::io::DataFolder();
    std::filesystem::path script =
        std::filesystem::temp_directory_path() / fmt::format("norvale-playtest-relaunch-{}.play", ::getpid());
    std::ofstream(script) << options_.scriptText;
    // The first run ends here, with everything it started.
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
