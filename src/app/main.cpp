// The game's program: reads the command line, takes the data folder, opens the window and runs the frame loop.
#include "app/data_folder.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/io/baked_assets.hpp"
#include "engine/io/files.hpp"
#include "engine/render/app_loop.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/window.hpp"
#include "platform/app_links.hpp"
#include "scenes/game.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>
#include <regex>

namespace {
constexpr int kMinSide = 100;
constexpr int kMaxSide = 16384;
constexpr int kBadArgument = 2;
constexpr int kCannotStart = 1;

struct Options {
    std::optional<std::filesystem::path> data_dir;
    std::string size = "1280x720";
    bool fullscreen = false;
    std::optional<std::filesystem::path> settings;
    std::string link;
    int width = 1280;
    int height = 720;
};

// "1280x720" into its two sides; an empty string when it fits, otherwise what is wrong.
std::string ParseSize(const std::string& text, int& width, int& height) {
    static const std::regex kPattern("([0-9]{1,5})x([0-9]{1,5})");
    std::smatch match;
    if (!std::regex_match(text, match, kPattern)) return "--size wants WIDTHxHEIGHT in pixels, as 1280x720";
    width = std::stoi(match[1]);
    height = std::stoi(match[2]);
    if (width < kMinSide || height < kMinSide || width > kMaxSide || height > kMaxSide)
        return "--size must be between " + std::to_string(kMinSide) + " and " + std::to_string(kMaxSide) +
               " pixels a side";
    return {};
}

int Fail(const std::string& line, int code) {
    std::fprintf(stderr, "norvale-pets: %s\n", line.c_str());
    return code;
}

// The game cannot start, or cannot go on: said on standard error and, for a player who started it from the desktop's
// menu, in a message box too.
int Stop(const std::string& line, bool started = false) {
    Fail(line, kCannotStart);
    std::string what = started ? "Norvale Pets had to stop" : "Norvale Pets cannot start";
    engine::ShowErrorBox(what, what + ": " + line);
    return kCannotStart;
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli("Norvale Pets: look after your pets and play with them.", "norvale-pets");
    cli.set_version_flag("--version", std::string("norvale-pets ") + NORVALE_VERSION);
    cli.add_option("--data-dir", options.data_dir, "Folder for saves (default: $XDG_DATA_HOME/norvale-pets)");
    cli.add_option("--size", options.size, "Window size in pixels, as 1280x720");
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    cli.add_option("--settings", options.settings, "Settings file that overrides the packaged one")
        ->check(CLI::ExistingFile);
    cli.add_option("LINK", options.link,
                   "A link into the game, as a phone passes one: scheme://authority/route?name=value, for example "
                   "appdl://mylink/shop?id=5. A link the game does not open is ignored with one line in the log");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return cli.exit(done);
    } catch (const CLI::ParseError& error) {
        return Fail(std::string(error.what()) + " (see --help)", kBadArgument);
    }
    if (std::string wrong = ParseSize(options.size, options.width, options.height); !wrong.empty())
        return Fail(wrong, kBadArgument);

    // A build that skipped the bake would open a window with nothing in it.
    if (std::string stale = engine::io::BakedAssetsProblem(engine::io::AssetsFolder()); !stale.empty())
        return Stop(stale);

    bool started = false;
    try {
        app::DataFolder data(options.data_dir);
        engine::Engine engine;
        auto& render = engine.Get<engine::RenderService>();
        engine::WindowOptions window;
        window.width = options.width;
        window.height = options.height;
        window.fullscreen = options.fullscreen;
        render.Open(window);
        engine::io::SetDataFolder(data.path());
        platform::AppLinks::SetLaunchUrl(options.link);
        engine::log::Info("saves in {}", data.path().string());
        scenes::StartGame(engine, render, options.settings.value_or(std::filesystem::path()));
        started = true;
        engine::RunAppLoop(engine, render);
    } catch (const std::exception& error) {
        // A data folder in use, a missing display, a broken atlas: each says what is wrong in one line.
        return Stop(error.what(), started);
    }
    return 0;
}
