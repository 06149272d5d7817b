// Steps for long runs: wall-clock jumps while the game plays, and the process's memory.
#include "playtest/runner/runner.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace playtest {
namespace {
constexpr double kKibPerMib = 1024.0;

// A "Name:   1234 kB" line of the process's status, in MiB; 0 when the system does not say.
double StatusMib(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name + ":", 0) != 0) continue;
        std::istringstream words(line.substr(name.size() + 1));
        double kib = 0;
        words >> kib;
        return kib / kKibPerMib;
    }
    return 0;
}
}  // namespace

void Runner::JumpClock(double seconds) {
    engine::WallClock::Advance(seconds);
    Tick();
}

void Runner::PrintMemory() const {
    int opened = 0;
    for (const auto& [scene, times] : sceneOpenings_)
        opened += times;
    fmt::print("playtest: memory rss_mib={:.1f} peak_mib={:.1f} scene={} scenes_opened={}\n", StatusMib("VmRSS"),
               StatusMib("VmHWM"), engine_->activeScene().name(), opened);
    std::fflush(stdout);
}

}  // namespace playtest
