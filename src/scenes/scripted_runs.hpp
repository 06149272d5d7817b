// What scripted runs of the game need to know of its scenes: how to get from wherever the game is into a named scene
// the way a player would end up there, and the numbers that scripts compare.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace scenes {

// Plays the intro to its end, changes to `scene` by the game's own scene change, and takes down the start screen
// there. Frames run as the game's own; false when the game did not get there.
bool EnterScene(engine::Engine& engine, std::string_view scene);
// ("stat", name): the int stat; ("money", ""): the wallet; ("pets", "free"): how many room pets are not back to their
// ordinary life on the floor; ("pets", "grounded"): how many idle or walking pets are off the floor or stuck. None for
// anything else, or before the stats exist.
std::optional<double> GameValue(std::string_view kind, std::string_view key);
// Sets such a number (an int stat, the money, ("pets", "owned") 1 to own every pet of the room, ("pets", "need") 1 to
// have every pet ask for its due need now, or ("pets", "age") the age of every hatched room pet); false for a kind the
// game does not have.
bool SetGameValue(std::string_view kind, std::string_view key, double value);

}  // namespace scenes
