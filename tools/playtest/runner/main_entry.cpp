/*
 * Turns the command line and the script into Options and steps, then lets one Runner play them.
 * Size, script text and steps are all checked before the Runner exists, because its constructor
 * already opens the engine and starts the game. Exit code 2 means the size or script was unusable,
 * 1 that the run failed, and 0 that it passed.
 */
#include "playtest/runner/runner.hpp"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace playtest {

int Main(int argc, char** argv, Game game) {
    CLI::App app{"Plays a script against the game off screen."};
    Options options;
    std::string size = "1280x720";
    std::string script;
    app.add_option("--data-dir", options.dataDir, "Folder for saves (default: a fresh temporary folder)");
    app.add_option("--from-save", options.fromSave, "Saved game copied into the data folder before the start")
        ->check(CLI::ExistingDirectory);
    app.add_option("--settings", options.settings, "Settings file that overrides the packaged one");
    app.add_option("--seed", options.seed, "Seed of the random numbers");
    app.add_option("--size", size, "Window size as WxH");
    app.add_option("SCRIPT", script, "Script file, or - for standard input")->required();
    // A relaunch starts the program again with the steps after it.
    app.add_option("--from-line", options.firstLine)->group("");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports `--help` by throwing; exit() prints the help or the error and returns
        // the matching code.
        return app.exit(error);
    }
    // Both numbers must be read: "1280" gives one and "0x720" a zero width, so either is refused.
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width <= 0 ||
        options.height <= 0) {
        fmt::print(stderr, "playtest: --size takes WxH, not \"{}\"\n", size);
        return 2;
    }
    std::stringstream text;
    if (script == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream file(script);
        if (!file) {
            fmt::print(stderr, "playtest: cannot read {}\n", script);
            return 2;
        }
        text << file.rdbuf();
    }
    // Kept as text because standard input cannot be read a second time when a relaunch needs the
    // script.
    options.scriptText = text.str();
    std::vector<Step> steps;
    try {
        steps = ParseScript(text.str());
        options.allowedErrors = AllowedErrors(steps);
    } catch (const ScriptError& error) {
        fmt::print(stderr, "playtest: {}: {}\n", script, error.what());
        return 2;
    }
    // Must be set before the Runner is built, whose constructor picks the audio backend by it.
    options.hear = std::any_of(steps.begin(), steps.end(), [](const Step& step) { return step.verb == "record"; });
    try {
        Runner runner(options, std::move(game));
        return runner.Run(steps);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}

}  // namespace playtest
