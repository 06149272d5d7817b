// sheet [--columns N] [--label] [--guides] ATLAS_JSON... -o OUT.png: draws every sprite of baked atlases on one grid.
#include "sheet/sheet.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app("Draws every sprite of the given baked atlases on a labelled grid.");
    std::vector<std::filesystem::path> atlases;
    std::filesystem::path output;
    sheet::Options options;
    app.add_option("atlases", atlases, "baked atlas descriptions (.json)")->required()->check(CLI::ExistingFile);
    app.add_option("-o,--output", output, "the sheet to write (.png)")->required();
    app.add_option("--columns", options.columns, "cells in a row (default: a square grid)")->check(CLI::PositiveNumber);
    app.add_flag("--label", options.labels, "write each sprite's name under it");
    app.add_flag("--guides", options.guides, "draw outlines, pivots and nine-slice borders");
    CLI11_PARSE(app, argc, argv);
    try {
        std::vector<sheet::Cell> cells;
        for (const auto& atlas : atlases) {
            std::vector<sheet::Cell> more = sheet::CellsOfAtlas(atlas);
            cells.insert(cells.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        }
        sheet::DrawSheet(cells, options, output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sheet: %s\n", error.what());
        return 1;
    }
    return 0;
}
