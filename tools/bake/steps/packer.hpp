// Places rectangles on one page without overlap, keeping free space as the largest empty rectangles and putting each
// new one where it leaves the shortest side over. The page is then trimmed to what was used.
#pragma once

#include <optional>
#include <vector>

namespace bake {

struct PackRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct Packing {
    int width = 0;
    int height = 0;
    // In the order of the sizes given; each place is the padded cell's top left.
    std::vector<PackRect> places;
};

// Packs `sizes` (w and h of each; x and y are ignored) with `pad` empty pixels on every side of each, on the smallest
// page found up to `max_side` square. Nothing when they do not fit.
std::optional<Packing> Pack(const std::vector<PackRect>& sizes, int pad, int max_side);

}  // namespace bake
