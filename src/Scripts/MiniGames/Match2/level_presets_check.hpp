// The checks on the authored levels, run when they are loaded: each fault is noted with the field it is in.
#pragma once

#include "Scripts/MiniGames/Match2/level_presets.hpp"

#include <string>
#include <vector>

namespace MiniGames::Match2 {

class Problems {
public:
    void Add(const std::string& field, const std::string& what) { lines_.push_back(field + ": " + what); }
    bool empty() const { return lines_.empty(); }
    const std::vector<std::string>& lines() const { return lines_; }
    // "levels.json: presets[0].difficultyVariations[1]...: what", one fault a line.
    std::string Text(const std::string& file) const;

private:
    std::vector<std::string> lines_;
};

void CheckPresets(const LevelPresets& presets, Problems& problems);

}  // namespace MiniGames::Match2
