// What scripted runs of the game need to know of its scenes: how to get from wherever the game is into a named scene
// the way a player would end up there, and the numbers that scripts compare.
#pragma once

#include <glm/glm.hpp>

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
// ("stat", name): the int stat; ("money", ""): the wallet; ("held", ""): 1 while the finger holds a picked-up room
// item or pet, else 0; ("pets", "free"): how many room pets are not back to their
// ordinary life on the floor; ("pets", "grounded"): how many idle or walking pets are off the floor or stuck;
// ("glows", object): 1 or -1 while the named room object shows its good or bad outline to what is carried over it, 0
// while it shows none. None for
// anything else, or before the stats exist.
std::optional<double> GameValue(std::string_view kind, std::string_view key);
// Sets such a number (an int stat, the money, ("pets", "owned") 1 to own every pet of the room, ("pets", "need") 1 to
// have every pet ask for its due need now, or ("pets", "age") the age of every hatched room pet); false for a kind the
// game does not have.
bool SetGameValue(std::string_view kind, std::string_view key, double value);

// What a scripted player of the rooms would tap now: "petter" pets a pet that waits in its close-up. None while
// there is nothing to do, or for an unknown player.
std::optional<std::string> NextRoomTap(std::string_view player);

// A game's own player, for scripts that play through the pointer.
struct GameMove {
    // Where to press, in pixels.
    glm::vec2 from{0.0f};
    // How far to drag sideways before letting go; then a tap at `from`.
    float dragPixels = 0;
};
// The next move in the named game: "bubble_shooter" aims at the fruit still wanted, "bubble_shooter_miss" throws
// where nothing is. None while there is nothing to do, or for a game without a player.
std::optional<GameMove> NextGameMove(std::string_view game);

}  // namespace scenes
