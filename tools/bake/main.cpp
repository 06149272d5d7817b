// bake SOURCES OUTPUTS: turns the asset sources into what the game loads, redoing only what changed.
#include "bake/steps/atlas_step.hpp"
#include "bake/steps/bake_step.hpp"
#include "bake/steps/rig_step.hpp"
#include "bake/steps/sound_step.hpp"
#include "engine/io/baked_assets.hpp"

#include <fmt/format.h>

#include <cstdio>

namespace {

struct Step {
    const char* what;
    int (*run)(const std::filesystem::path& sources, const std::filesystem::path& outputs);
};

// In the order they run; each reports how many results it made.
constexpr Step kSteps[] = {
    {"data files", bake::CopyPlainFiles},
    {"atlases", bake::BakeAtlases},
    {"sounds", bake::BakeSounds},
    {"rigs", bake::BakeRigs},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bake SOURCES OUTPUTS\n");
        return 2;
    }
    std::filesystem::path sources = argv[1];
    std::filesystem::path outputs = argv[2];
    auto started = std::filesystem::file_time_type::clock::now();
    try {
        std::filesystem::create_directories(outputs);
        for (const Step& step : kSteps) {
            int made = step.run(sources, outputs);
            if (made > 0) fmt::print("bake: {} {}\n", made, step.what);
        }
        engine::io::MarkBaked(sources, outputs, started);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
