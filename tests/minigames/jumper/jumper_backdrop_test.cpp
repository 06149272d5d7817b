// The jumper's backdrop pictures as baked: climbing from one environment into the next shows no hard edge, so the
// top row of each picture is the colour of the bottom row of the one above it, across the whole width.
#include "engine/io/files.hpp"
#include "engine/render/png_file.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

// From the ground up, as the scene stacks them.
const char* const kLayers[] = {"jp-bg-dirt", "jp-bg-sand",    "jp-bg-grass", "jp-bg-sanctuary",
                               "jp-bg-snow", "jp-bg-rainbow", "jp-bg-space"};
// Of 255 in any channel: what rounding in the baking leaves, well under what an eye sees as an edge.
constexpr int kTolerance = 4;

struct Place {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

class JumperBackdropTest : public testing_support::EngineTest {};

TEST_F(JumperBackdropTest, EachPictureMeetsTheNextWithoutAnEdge) {
    const auto folder = engine::io::AssetsFolder() / "atlases";
    std::ifstream file(folder / "minigames_jumper.json");
    ASSERT_TRUE(file) << "the jumper's atlas is baked";
    const nlohmann::json atlas = nlohmann::json::parse(file);
    std::map<std::string, Place> places;
    for (const auto& sprite : atlas.at("sprites"))
        places[sprite.at("name")] = {sprite.at("x"), sprite.at("y"), sprite.at("w"), sprite.at("h")};
    const engine::RgbaImage page = engine::ReadPng(folder / atlas.at("page").get<std::string>());
    auto pixel = [&](int x, int y, int channel) {
        return int(page.pixels[(std::size_t(y) * page.width + x) * 4 + channel]);
    };

    for (std::size_t i = 0; i + 1 < std::size(kLayers); ++i) {
        ASSERT_TRUE(places.count(kLayers[i]) && places.count(kLayers[i + 1])) << kLayers[i];
        const Place below = places[kLayers[i]];
        const Place above = places[kLayers[i + 1]];
        ASSERT_EQ(below.w, above.w) << kLayers[i];
        int worst = 0;
        int worstX = 0;
        for (int x = 0; x < below.w; ++x)
            for (int channel = 0; channel < 4; ++channel) {
                int difference =
                    std::abs(pixel(below.x + x, below.y, channel) - pixel(above.x + x, above.y + above.h - 1, channel));
                if (difference > worst) worst = difference, worstX = x;
            }
        EXPECT_LE(worst, kTolerance) << "the top of " << kLayers[i] << " against the bottom of " << kLayers[i + 1]
                                     << ", at x " << worstX;
    }
}

}  // namespace
