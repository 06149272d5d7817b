// The program's settings: the packaged assets/settings.json, with a file given on the command line laid over it.
// Hosts, app ids, keys and salts live here rather than in code; empty hosts mean nothing leaves the machine.
// Values are found by dotted paths, as "config.primary_host".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Norvale {

class Settings {
public:
    // Reads the packaged file and then the override, whose values win key by key. A missing packaged file gives
    // empty settings; a broken file throws with its name and place.
    static void Load(const std::filesystem::path& packaged, const std::filesystem::path& override_file = {});
    // Settings from a JSON text, for tests.
    static void LoadText(std::string_view packaged, std::string_view override_text = {});

    static std::string String(std::string_view path, std::string fallback = {});
    static double Number(std::string_view path, double fallback = 0);
    static bool Bool(std::string_view path, bool fallback = false);
    static bool Has(std::string_view path);
};

}  // namespace Norvale
