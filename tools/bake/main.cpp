// bake SOURCES OUTPUTS: turns the asset sources into what the game loads, redoing only what changed.
#include "bake/steps/bake_step.hpp"
#include "bake/steps/rig_step.hpp"

#include <fmt/format.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bake SOURCES OUTPUTS\n");
        return 2;
    }
    std::filesystem::path sources = argv[1];
    std::filesystem::path outputs = argv[2];
    try {
        std::filesystem::create_directories(outputs);
        int copied = bake::CopyPlainFiles(sources, outputs);
        if (copied > 0) fmt::print("bake: {} data files\n", copied);
        int rigs = bake::BakeRigs(sources, outputs);
        if (rigs > 0) fmt::print("bake: {} rigs\n", rigs);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake: %s\n", error.what());
        return 1;
    }
    return 0;
}
