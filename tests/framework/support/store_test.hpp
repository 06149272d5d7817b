// A fixture for the stores: a fresh engine, empty data and assets folders of the test's own, fresh preferences and
// settings, and the log lines the test produced.
#pragma once

#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/preferences.hpp"
#include "engine/io/tasks.hpp"
#include "framework/settings.hpp"
#include "support/engine_test.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace framework_testing {

namespace fs = std::filesystem;

class StoreTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = fs::temp_directory_path() / fmt::format("norvale-store-{}", ::getpid());
        fs::remove_all(root_);
        fs::create_directories(data());
        fs::create_directories(assets());
        engine::io::SetDataFolder(data());
        engine::io::SetAssetsFolder(assets());
        engine::io::Preferences::Reload();
        Norvale::Settings::LoadText("{}");
        listener_ = engine::log::Listen([this](const std::string& message, const std::string&, engine::LogType type) {
            lines_.push_back({message, type});
        });
    }
    void TearDown() override {
        engine::io::Tasks::WaitIdle();
        engine::io::faults::SetWriteFault(nullptr);
        engine::log::Unlisten(listener_);
        EngineTest::TearDown();
        fs::remove_all(root_);
    }

    fs::path data() const { return root_ / "data"; }
    fs::path assets() const { return root_ / "assets"; }

    // Log lines of that kind holding `part`.
    int Lines(std::string_view part, engine::LogType type) const {
        int count = 0;
        for (const auto& line : lines_)
            if (line.type == type && line.text.find(part) != std::string::npos) ++count;
        return count;
    }
    int Errors(std::string_view part) const { return Lines(part, engine::LogType::Error); }
    int Infos(std::string_view part) const { return Lines(part, engine::LogType::Log); }

    // As the next start of the game sees the disk: preferences read again from their file.
    void Restart() {
        engine::io::Preferences::Save();
        engine::io::Preferences::Reload();
    }

    struct Line {
        std::string text;
        engine::LogType type;
    };
    std::vector<Line> lines_;

private:
    fs::path root_;
    std::uint64_t listener_ = 0;
};

}  // namespace framework_testing
