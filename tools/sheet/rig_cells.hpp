// Poses of a baked rig drawn as sheet cells: every skin of a rig side by side, or a film strip of one animation on
// one skin, so that a person can judge the characters and their motion without starting the game.
#pragma once

#include "sheet/sheet.hpp"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace sheet {

// A second rig drawn in every cell with the first, as a pet beside or inside a piece of furniture.
struct Companion {
    // Empty: none.
    std::string rig;
    std::string skin;
    // Played from the first frame with the same steps as the shot's animation; empty: the setup pose.
    std::string animation;
    // Its root, in the first rig's units; with `follow`, from that bone of the first rig, each frame. Several bones
    // draw it once at each (pets asleep in every place of a bed).
    std::array<double, 2> at{0, 0};
    std::vector<std::string> follow;
    bool mirrored = false;
    // Drawn just before this slot of the first rig (what lies in front of it); empty: over the whole rig.
    std::string behind;
};

struct RigShot {
    // The bake's output folder: it holds atlases/ and rigs/.
    std::filesystem::path assets;
    std::string rig;
    // Empty: every skin of the rig except those named in `overlays` or `without`.
    std::vector<std::string> skins;
    std::vector<std::string> without;
    // Skins composed over each drawn skin (clothes, say).
    std::vector<std::string> overlays;
    // Pictures worn in the places of the rig's clothes stand-ins, as "place=picture" ("hat=clothes-2-hat"); each
    // keeps the stand-in's placement, as the wardrobe dresses a pet.
    std::vector<std::string> wear;
    // Empty: the setup pose.
    std::string animation;
    int frames = 1;
    // Pixels per rig unit.
    double scale = 160;
    // The cell's extent in rig units around the root: left, bottom, right, top (the default fits a pet).
    std::array<double, 4> view{-0.95, -0.12, 0.95, 1.45};
    Companion with;
};

// Skins whose names end in "Child" or "Adult" are shown at their age: the blend "06age" at one half or in full, and
// an adult with "07ageDiaperPacifier", as the game plays them, when the rig has these animations.
std::vector<Cell> CellsOfRig(const RigShot& shot);

}  // namespace sheet
