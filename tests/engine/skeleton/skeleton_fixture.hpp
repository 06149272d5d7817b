// Shared set-up for the skeleton tests: rigs parsed from text, the test figure baked from the test assets, and a
// stand-in atlas so that attachments find pictures without a display.
#pragma once

#include "engine/skeleton/skeleton_data.hpp"

#include <filesystem>
#include <memory>
#include <string_view>

namespace skeleton_testing {

std::filesystem::path TestAssets();
std::shared_ptr<engine::SkeletonData> ParseRig(std::string_view text);
// Every sprite name answers with a 40 by 40 pixel picture on one shared texture.
void UseStandInSprites();
// Bakes tests/assets/rigs/figure.rig into a temporary folder and loads rigs from there.
void UseFigure();

}  // namespace skeleton_testing
