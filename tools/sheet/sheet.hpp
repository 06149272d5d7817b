// Contact sheets: every picture on a labelled grid over a soft checkerboard, so that a person can judge the art at a
// glance. A cell is any picture with a caption, so sprites, poses or frames can share one sheet.
#pragma once

#include "bake/steps/image.hpp"
#include "bake/steps/outline.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace sheet {

struct Cell {
    std::string label;
    bake::Image picture;  // premultiplied RGBA
    // Drawn when guides are asked for: the outline (origin bottom left), the pivot (0..1 from the bottom left) and
    // the nine-slice borders (left, bottom, right, top) in pixels.
    std::vector<bake::Point> outline;
    bake::Point pivot{0.5, 0.5};
    std::array<double, 4> border{0, 0, 0, 0};
};

struct Options {
    int columns = 0;  // 0 chooses a roughly square grid
    bool labels = false;
    bool guides = false;
};

// One cell for each sprite of a baked atlas description, in its order.
std::vector<Cell> CellsOfAtlas(const std::filesystem::path& description);

void DrawSheet(const std::vector<Cell>& cells, const Options& options, const std::filesystem::path& png);

}  // namespace sheet
