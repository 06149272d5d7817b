// sheet [--columns N] [--label] [--guides] ATLAS_JSON... -o OUT.png: draws every sprite of baked atlases on one grid.
// sheet --rig NAME... --assets DIR [--skin S]... [--over S]... [--wear P=PIC]... [--anim A --frames N] -o OUT.png:
// draws the skins of a baked rig (several rigs one after another), or a film strip of one animation on them; --with RIG
// SKIN [ANIM] draws a second rig in every cell (a pet at its furniture), at --at X,Y or following a --follow BONE.
#include "sheet/rig_cells.hpp"
#include "sheet/sheet.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv) {
    CLI::App app("Draws every sprite of the given baked atlases on a labelled grid.");
    std::vector<std::filesystem::path> atlases;
    std::filesystem::path output;
    sheet::Options options;
    sheet::RigShot shot;
    std::vector<std::string> rigs;
    app.add_option("atlases", atlases, "baked atlas descriptions (.json)")->check(CLI::ExistingFile);
    app.add_option("--rig", rigs, "draw these baked rigs' skins instead of atlases");
    app.add_option("--assets", shot.assets, "the bake's output folder (for --rig)")->check(CLI::ExistingDirectory);
    app.add_option("--skin", shot.skins, "a skin to draw (default: every skin but the overlays)");
    app.add_option("--without", shot.without, "a skin to leave out of the default list");
    app.add_option("--over", shot.overlays, "a skin composed over every drawn skin");
    app.add_option("--wear", shot.wear, "a picture worn in the place of a clothes stand-in: PLACE=PICTURE");
    app.add_option("--anim", shot.animation, "an animation to film");
    app.add_option("--frames", shot.frames, "frames of the film strip")->check(CLI::PositiveNumber);
    app.add_option("--scale", shot.scale, "pixels per rig unit")->check(CLI::PositiveNumber);
    app.add_option("--view", shot.view, "the cell's extent in rig units: left bottom right top");
    std::vector<std::string> with;
    app.add_option("--with", with, "a second rig in every cell: RIG SKIN [ANIMATION]")->expected(2, 3);
    app.add_option("--at", shot.with.at, "where the second rig's root stands: X Y");
    app.add_option("--follow", shot.with.follow,
                   "bones of the first rig that the second rig's root follows (one copy at each)");
    app.add_flag("--mirror", shot.with.mirrored, "mirror the second rig");
    app.add_option("--behind", shot.with.behind, "draw the second rig just before this slot of the first");
    app.add_option("-o,--output", output, "the sheet to write (.png)")->required();
    app.add_option("--columns", options.columns, "cells in a row (default: a square grid)")->check(CLI::PositiveNumber);
    app.add_flag("--label", options.labels, "write each sprite's name under it");
    app.add_flag("--guides", options.guides, "draw outlines, pivots and nine-slice borders");
    CLI11_PARSE(app, argc, argv);
    if (!with.empty()) {
        shot.with.rig = with[0];
        shot.with.skin = with[1];
        if (with.size() > 2) shot.with.animation = with[2];
    }
    try {
        std::vector<sheet::Cell> cells;
        for (const std::string& rig : rigs) {
            shot.rig = rig;
            std::vector<sheet::Cell> more = sheet::CellsOfRig(shot);
            cells.insert(cells.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        }
        if (rigs.empty() && atlases.empty()) throw std::runtime_error("name atlases or a --rig");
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
