// Poses of a baked rig drawn as sheet cells: every skin of a rig side by side, or a film strip of one animation on
// one skin, so that a person can judge the characters and their motion without starting the game.
#pragma once

#include "sheet/sheet.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace sheet {

struct RigShot {
    // The bake's output folder: it holds atlases/ and rigs/.
    std::filesystem::path assets;
    std::string rig;
    // Empty: every skin of the rig except those named in `overlays` or `without`.
    std::vector<std::string> skins;
    std::vector<std::string> without;
    // Skins composed over each drawn skin (clothes, say).
    std::vector<std::string> overlays;
    // Empty: the setup pose.
    std::string animation;
    int frames = 1;
    // Pixels per rig unit.
    double scale = 160;
};

// Skins whose names end in "Child" or "Adult" are shown at their age: the blend "06age" at one half or in full, and
// an adult with "07ageDiaperPacifier", as the game plays them, when the rig has these animations.
std::vector<Cell> CellsOfRig(const RigShot& shot);

}  // namespace sheet
