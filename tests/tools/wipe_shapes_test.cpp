// The scene wipe grows its shape from nothing to seven times its size: at seven times, the shape's solid middle must
// cover the whole of the widest window, and no shape may be cut off by the edge of its own picture.
#include "bake/steps/image.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The wipe's scale when it is fully open.
constexpr double kOpenScale = 7;
// The widest window the game supports, 22:9, in pixels of the 720-line screen the pictures are drawn for.
constexpr double kHalfWindowWidth = 880;
constexpr double kHalfWindowHeight = 360;
constexpr double kDesignPpu = 100;
// Samples across the window, each way.
constexpr int kSteps = 24;
// What counts as solid, and as clear, in a picture's alpha.
constexpr int kSolid = 250;
constexpr int kClear = 8;

fs::path BakedAtlases() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets" / "atlases";
}

TEST(WipeShapes, SevenTimesEachShapeCoversTheWidestWindow) {
    std::ifstream in(BakedAtlases() / "wipe.json");
    ASSERT_TRUE(in) << "no wipe atlas";
    nlohmann::json atlas = nlohmann::json::parse(in);
    bake::Image page = bake::ReadPng(BakedAtlases() / atlas.at("page").get<std::string>());
    int shapes = 0;
    for (const auto& sprite : atlas.at("sprites")) {
        const std::string name = sprite.at("name");
        if (!name.starts_with("wipe_")) continue;
        ++shapes;
        const int left = sprite.at("x");
        const int top = sprite.at("y");
        const int w = sprite.at("w");
        const int h = sprite.at("h");
        // Baked pixels per pixel of the design screen.
        const double sharpness = sprite.at("ppu").get<double>() / kDesignPpu;
        const double middleX = left + w / 2.0;
        const double middleY = top + h / 2.0;
        for (int i = -kSteps; i <= kSteps; ++i) {
            for (int j = -kSteps; j <= kSteps; ++j) {
                double x = middleX + kHalfWindowWidth / kOpenScale * sharpness * i / kSteps;
                double y = middleY + kHalfWindowHeight / kOpenScale * sharpness * j / kSteps;
                ASSERT_GE(page.Alpha(int(x), int(y)), kSolid)
                    << name << " leaves the window's point (" << i << ", " << j << ") of " << kSteps << " covered";
            }
        }
        for (int x = left; x < left + w; ++x) {
            EXPECT_LE(page.Alpha(x, top), kClear) << name << " is cut off at the top";
            EXPECT_LE(page.Alpha(x, top + h - 1), kClear) << name << " is cut off at the bottom";
        }
        for (int y = top; y < top + h; ++y) {
            EXPECT_LE(page.Alpha(left, y), kClear) << name << " is cut off at the left";
            EXPECT_LE(page.Alpha(left + w - 1, y), kClear) << name << " is cut off at the right";
        }
    }
    EXPECT_GE(shapes, 1);
}

}  // namespace
