// The bake's mark and the start-up check built on it: a build that never baked, or baked before a source last
// changed, is refused with one line naming what is wrong; a bake that is up to date, or whose sources stayed on
// another machine, is let through.
#include "engine/io/baked_assets.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace fs = std::filesystem;
using engine::io::BakedAssetsProblem;
using engine::io::MarkBaked;

namespace {
class BakedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / fmt::format("baked-assets-test-{}", ::getpid());
        fs::remove_all(root_);
        sources_ = root_ / "assets";
        outputs_ = root_ / "build" / "assets";
        fs::create_directories(sources_ / "data" / "camera");
        fs::create_directories(outputs_);
        Touch(sources_ / "settings.json", kLongAgo);
        Touch(sources_ / "data" / "camera" / "map.json", kLongAgo);
    }
    void TearDown() override { fs::remove_all(root_); }
    // A file whose last change lies `age` back from now.
    static void Touch(const fs::path& file, std::chrono::seconds age) {
        std::ofstream(file) << "{}";
        fs::last_write_time(file, fs::file_time_type::clock::now() - age);
    }
    static constexpr std::chrono::seconds kLongAgo{3600};
    static constexpr std::chrono::seconds kBakeStarted{60};
    fs::path root_;
    fs::path sources_;
    fs::path outputs_;
};

TEST_F(BakedAssets, AnUnbakedFolderIsRefused) {
    std::string problem = BakedAssetsProblem(outputs_);
    EXPECT_NE(problem.find("never baked"), std::string::npos) << problem;
    EXPECT_NE(problem.find(outputs_.string()), std::string::npos) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos) << "one line";
}

TEST_F(BakedAssets, AFreshBakePassesAndASourceChangedSinceItStartedIsNamed) {
    MarkBaked(sources_, outputs_, fs::file_time_type::clock::now() - kBakeStarted);
    EXPECT_EQ(BakedAssetsProblem(outputs_), "");
    // Changed while the bake was running, after it had begun: the outputs may hold the old content.
    Touch(sources_ / "data" / "camera" / "map.json", kBakeStarted / 2);
    std::string problem = BakedAssetsProblem(outputs_);
    EXPECT_NE(problem.find(fs::path("data/camera/map.json").string()), std::string::npos) << problem;
    EXPECT_NE(problem.find("older than"), std::string::npos) << problem;
}

TEST_F(BakedAssets, ABakeWhoseSourcesAreNotOnThisMachinePasses) {
    Touch(sources_ / "settings.json", std::chrono::seconds(0));
    MarkBaked(sources_, outputs_, fs::file_time_type::clock::now() - kBakeStarted);
    ASSERT_NE(BakedAssetsProblem(outputs_), "");
    fs::remove_all(sources_);
    EXPECT_EQ(BakedAssetsProblem(outputs_), "");
}
}  // namespace
