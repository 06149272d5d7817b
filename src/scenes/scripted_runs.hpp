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
// while it shows none; ("pet", "NAME.FIELD"): a room pet's age, hatching or sleep left, need index, bed slot, state
// or the level of one of its needs. None for
// anything else, or before the stats exist.
std::optional<double> GameValue(std::string_view kind, std::string_view key);
// Sets such a number (an int stat, the money, ("pets", "owned") 1 to own every pet of the room, ("pets", "need") 1 to
// have every pet ask for its due need now, ("need", STATE) 1 to have every pet ask for that need now, ("needs", "off")
// 1 to hold every need off and 0 to let them run again, or ("pets", "age") the age of every hatched room pet); false
// for a kind the game does not have.
bool SetGameValue(std::string_view kind, std::string_view key, double value);

// Sets a text stat (a date, the last scene) as a saved game would hold it; false before the stats exist.
bool SetGameText(std::string_view key, std::string_view text);

// What a scripted player of the rooms would tap now: "petter" pets a pet that waits in its close-up, "parent" answers
// the parental gate's sum. None while there is nothing to do, or for an unknown player.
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
