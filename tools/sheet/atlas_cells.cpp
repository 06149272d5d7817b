/*
 * Cuts a baked atlas back into one cell per sprite, in the order its JSON description lists them.
 * The page is loaded from the description's own folder, and each sprite's rectangle is copied into
 * a picture that no longer depends on the page. Outline, pivot and border travel along as numbers
 * for the guides of DrawSheet.
 */
#include "bake/steps/bake_step.hpp"
#include "bake/steps/text_lines.hpp"
#include "sheet/sheet.hpp"

#include <nlohmann/json.hpp>

namespace sheet {

std::vector<Cell> CellsOfAtlas(const std::filesystem::path& description) {
    nlohmann::json atlas;
    try {
        atlas = nlohmann::json::parse(bake::ReadFile(description));
    } catch (const nlohmann::json::exception& error) {
        throw bake::BakeError(description, "", error.what());
    }
    bake::Image page = bake::ReadPng(description.parent_path() / atlas.at("page").get<std::string>());
    std::vector<Cell> cells;
    for (const auto& sprite : atlas.at("sprites")) {
        Cell cell;
        cell.label = sprite.at("name").get<std::string>();
        int x = sprite.at("x").get<int>();
        int y = sprite.at("y").get<int>();
        int w = sprite.at("w").get<int>();
        int h = sprite.at("h").get<int>();
        // Must come before the copy below, which reads straight from the page's memory. Touching
        // the edge is allowed: on a page 64 wide, x = 48 with w = 16 passes and w = 17 throws.
        if (x < 0 || y < 0 || w < 1 || h < 1 || x + w > page.width || y + h > page.height) {
            throw bake::BakeError(description, "", cell.label + " lies outside its page");
        }
        cell.picture = bake::Image(w, h);
        for (int row = 0; row < h; ++row) {
            std::copy_n(page.At(x, y + row), std::size_t(w) * 4, cell.picture.At(0, row));
        }
        for (const auto& corner : sprite.value("outline", nlohmann::json::array())) {
            cell.outline.push_back({corner.at(0).get<double>(), corner.at(1).get<double>()});
        }
        cell.pivot = {sprite.at("pivot").at(0).get<double>(), sprite.at("pivot").at(1).get<double>()};
        for (std::size_t side = 0; side < 4; ++side)
            cell.border[side] = sprite.at("border").at(side).get<double>();
        cells.push_back(std::move(cell));
    }
    return cells;
}

}  // namespace sheet
