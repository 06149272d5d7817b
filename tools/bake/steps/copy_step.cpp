/*
 * Copies settings.json and everything below data/ to the outputs, skipping files whose copy is up
 * to date, and returns how many were copied.
 */
#include "bake/steps/bake_step.hpp"

#include <fmt/format.h>

namespace bake {

namespace fs = std::filesystem;

bool OutOfDate(const fs::path& source, const fs::path& output) {
    std::error_code error;
    // A missing output has no time to compare, so it is settled first. Equal times count as up to
    // date.
    if (!fs::exists(output, error)) return true;
    return fs::last_write_time(source) > fs::last_write_time(output);
}

int CopyPlainFiles(const fs::path& sources, const fs::path& outputs) {
    int copied = 0;
    fs::path settings = sources / "settings.json";
    if (fs::exists(settings) && OutOfDate(settings, outputs / "settings.json")) {
        fs::copy_file(settings, outputs / "settings.json", fs::copy_options::overwrite_existing);
        ++copied;
    }
    for (const char* folder : {"data"}) {
        fs::path from = sources / folder;
        if (!fs::exists(from)) continue;
        for (auto& entry : fs::recursive_directory_iterator(from)) {
            if (!entry.is_regular_file()) continue;
            // The path is taken relative to sources, not to the folder, so data/maps/a.json keeps
            // its leading "data".
            fs::path to = outputs / fs::relative(entry.path(), sources);
            if (!OutOfDate(entry.path(), to)) continue;
            // copy_file does not create missing parent folders.
            fs::create_directories(to.parent_path());
            fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing);
            ++copied;
        }
    }
    return copied;
}

}  // namespace bake
