// Turns an SVG file into a premultiplied picture at its own size times a scale.
#pragma once

#include "bake/steps/image.hpp"

#include <filesystem>

namespace bake {

// The size comes from the SVG's width and height, or else from its viewBox. Throws BakeError with the line and column
// of a broken file.
Image RasteriseSvg(const std::filesystem::path& file, double scale);

}  // namespace bake
