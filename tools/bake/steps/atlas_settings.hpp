// The optional atlas.json beside an atlas's pictures:
//   {"scale": 1.0, "page": "pets", "sprites": {"<sprite>": {"pivot": [0.5, 0.0], "border": [l, b, r, t], "ppu": 100}}}
// `scale` multiplies each SVG's own size when it is rasterised. `page` bakes the folder onto a page shared with every
// other folder that names it (pictures that are drawn mixed together then need no change of texture between them);
// each folder keeps its own scale and sprite settings. Borders and pixels-per-unit are given at the SVG's own
// size and are scaled with the picture, so a sprite keeps its size in the world and its nine-slice borders at any
// scale. Defaults: scale 1, pivot at the centre, no border, 100 pixels per unit. Unknown keys and sprites are errors.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace bake {

struct SpriteSettings {
    std::array<double, 2> pivot{0.5, 0.5};
    std::array<double, 4> border{0, 0, 0, 0};
    double ppu = 100;
};

struct AtlasSettings {
    double scale = 1;
    // The shared page this folder bakes onto; empty for a page of its own.
    std::string page;
    std::map<std::string, SpriteSettings> sprites;

    SpriteSettings For(const std::string& sprite) const {
        auto found = sprites.find(sprite);
        return found == sprites.end() ? SpriteSettings{} : found->second;
    }
};

// Reads `file`, which may name only the sprites in `known`. Throws BakeError at the line and column of a fault.
AtlasSettings ReadAtlasSettings(const std::filesystem::path& file, const std::set<std::string>& known);

}  // namespace bake
