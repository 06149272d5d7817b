/*
 * Compares file times and a remembered list of names to tell whether outputs can be kept, and
 * holds the file helpers this needs. Remember must be given the same sources in the same order as
 * Fresh, because the two lists are compared as text.
 */
#include "bake/steps/fresh.hpp"

#include "bake/steps/bake_step.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

namespace fs = std::filesystem;

namespace {

// The running program's own time, read once. If it cannot be read, the earliest possible time is
// returned, so the tool never makes an output stale.
fs::file_time_type ToolTime() {
    std::error_code error;
    static const fs::file_time_type kTime = fs::last_write_time("/proc/self/exe", error);
    return error ? fs::file_time_type::min() : kTime;
}

std::string ListOf(const std::vector<fs::path>& sources) {
    std::string list;
    for (const fs::path& source : sources)
        list += source.filename().string() + "\n";
    return list;
}

}  // namespace

bool Fresh(const std::vector<fs::path>& sources, const std::vector<fs::path>& outputs, const fs::path& record) {
    std::error_code error;
    // The oldest output decides, so one that was left behind makes the whole set stale. Equal
    // times still count as fresh.
    fs::file_time_type oldest_output = fs::file_time_type::max();
    for (const fs::path& output : outputs) {
        fs::file_time_type time = fs::last_write_time(output, error);
        if (error) return false;
        oldest_output = std::min(oldest_output, time);
    }
    if (ToolTime() > oldest_output) return false;
    for (const fs::path& source : sources) {
        if (fs::last_write_time(source) > oldest_output) return false;
    }
    std::ifstream in(record);
    std::stringstream remembered;
    remembered << in.rdbuf();
    // A record that cannot be opened fails the stream and counts as stale.
    return in && remembered.str() == ListOf(sources);
}

void Remember(const std::vector<fs::path>& sources, const fs::path& record) {
    fs::create_directories(record.parent_path());
    WriteText(record, ListOf(sources));
}

std::vector<fs::path> FilesIn(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    std::error_code error;
    // A folder that is missing gives an empty list.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) continue;
        if (!extension.empty() && entry.path().extension() != extension) continue;
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void WriteText(const fs::path& file, const std::string& text) {
    fs::path temporary = file;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Also catches a file that could not be opened, since the stream is then already failed.
        if (!out.flush()) throw BakeError(temporary, "", "cannot be written");
    }
    fs::rename(temporary, file);
}

}  // namespace bake
