/*
 * Stamps a finished bake's output folder with a mark that holds the absolute source path and
 * carries the bake's start time. The check reads both back and walks the source tree, stopping at
 * the first regular file newer than the mark.
 */
#include "engine/io/baked_assets.hpp"

#include "engine/io/files.hpp"

#include <fmt/format.h>

namespace engine::io {

void MarkBaked(const fs::path& sources, const fs::path& outputs, fs::file_time_type started) {
    fs::path mark = outputs / kBakeMarkName;
    AtomicWrite(mark, fs::absolute(sources).lexically_normal().string() + "\n");
    // AtomicWrite has just given the mark the current time, so the start time must be set after
    // it.
    fs::last_write_time(mark, started);
}

std::string BakedAssetsProblem(const fs::path& assets) {
    constexpr const char* kRemedy = "build the game again (./play does) before starting it";
    fs::path mark = assets / kBakeMarkName;
    std::error_code error;
    fs::file_time_type baked = fs::last_write_time(mark, error);
    if (error)
        return fmt::format("the game's pictures and sounds were never baked into {}: {}", assets.string(), kRemedy);
    std::string sources = TryReadFile(mark).value_or("");
    while (!sources.empty() && (sources.back() == '\n' || sources.back() == '\r'))
        sources.pop_back();
    // A build carried to another machine leaves its sources behind; there is nothing to compare then.
    if (sources.empty() || !fs::is_directory(sources, error)) return {};
    for (auto it = fs::recursive_directory_iterator(sources, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        // A source with exactly the mark's time passes. One whose time cannot be read yields the
        // minimum time, so it is not reported either.
        if (it->last_write_time(error) > baked)
            return fmt::format("the baked assets in {} are older than their source {}: {}", assets.string(),
                               fs::relative(it->path(), sources, error).string(), kRemedy);
    }
    return {};
}

}  // namespace engine::io
