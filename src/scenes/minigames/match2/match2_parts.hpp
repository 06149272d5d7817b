// The pieces of the tile game's scene, each placed in its own file.
#pragma once

#include "Scripts/MiniGames/Match2/board_view.hpp"
#include "Scripts/MiniGames/Match2/level_manager.hpp"

#include <string>

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Scene;
class SkeletonGraphic;
}  // namespace engine

namespace scenes::minigames::match2 {

inline constexpr const char* kIdle = "adult01idle2";

struct PetCorner {
    engine::CanvasGroup* group = nullptr;
    engine::SkeletonGraphic* pet = nullptr;
    engine::Button* tap = nullptr;
    engine::RectTransform* bowl = nullptr;
    engine::RectTransform* food = nullptr;
    engine::RectTransform* eating = nullptr;
    engine::RectTransform* standing = nullptr;
    engine::Object* hearts = nullptr;
    engine::Object* bubbleBurst = nullptr;
};

PetCorner PlacePetCorner(engine::Scene& scene, const std::string& rig);
// The five bursts of the tiles: the tile's own pieces, ice shards, and the sparks of a plain pop, a bomb and a line.
MiniGames::Match2::TileBursts PlaceTileBursts(engine::Scene& scene, engine::Object& parent);
// With cheats on, along the bottom edge: the level jump's field and button, and the board's reshuffle and ice spread.
void PlaceDeveloperStrip(engine::RectTransform& screen, MiniGames::Match2::LevelManager& manager);

}  // namespace scenes::minigames::match2
