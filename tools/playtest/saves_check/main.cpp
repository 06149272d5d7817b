// saves-check DATA_DIR: looks at a data folder as the game left it, perhaps killed half-way through a save, and says
// whether every saved record, the saved-data store and the preferences are whole. A file written half-way is never
// acceptable: the game writes each beside its place and renames it over the old one, so it holds the old or the new.
// Exits 1 naming the first file that is not whole, 2 on a bad argument.
#include "engine/io/json.hpp"
#include "framework/persistence/record_file.hpp"
#include "framework/persistence/saved_data_files.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsJson(const std::string& text) {
    try {
        engine::io::json_detail::Holder holder;
        engine::io::json_detail::Parse(text, holder.node);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// What is wrong with the file; empty when it is whole.
std::string Fault(const fs::path& path) {
    std::string bytes = Slurp(path);
    if (path.extension() == ".data") {
        std::optional<std::string> text = Norvale::RecordFile::Decode(bytes);
        if (!text) return "is not a whole record";
        if (!IsJson(*text)) return "holds a record whose text is not JSON";
        return {};
    }
    if (path.filename().string().rfind("saved_data", 0) == 0) {
        try {
            (void)Norvale::saved_data_files::ReadFile(path);
        } catch (const std::exception& error) {
            return fmt::format("does not read as saved data: {}", error.what());
        }
        return {};
    }
    if (path.extension() == ".json" && !IsJson(bytes)) return "is not JSON";
    return {};
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !fs::is_directory(argv[1])) {
        fmt::print(stderr, "usage: saves-check DATA_DIR\n");
        return 2;
    }
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(argv[1])) {
        if (!entry.is_regular_file()) continue;
        // Files being written are hidden beside their place until they are renamed; a kill may leave one behind.
        if (entry.path().filename().string().starts_with(".")) continue;
        ++files;
        if (std::string fault = Fault(entry.path()); !fault.empty()) {
            fmt::print("{} {}\n", entry.path().string(), fault);
            return 1;
        }
    }
    fmt::print("{} files, all whole\n", files);
    return 0;
}
