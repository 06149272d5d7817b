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
// The build's baked test assets (the test figure among them).
std::filesystem::path BakedTestAssets();
// Loads rigs from the baked test assets, with stand-in pictures.
void UseFigure();

}  // namespace skeleton_testing
