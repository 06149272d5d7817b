/*
 * Converts states and rotations between their enum values and their text names. Both name tables
 * are indexed by the enum's number, so a state's name is one bounds-checked read, while a lookup
 * by name scans for an exact match and casts the index back.
 */
#include "pets/pet_state.hpp"

#include <array>

namespace Pet {

namespace {

// The order must follow State's numbers: slot 4 is "Eating", so StateByName("Eating") gives
// State(4). A name left out would still compile, with an empty view in the last slot.
constexpr std::array<std::string_view, STATE_COUNT> kStateNames = {
    "Dragged",
    "Idling",
    "Walking",
    "Drinking",
    "Eating",
    "Wc",
    "Bathing",
    "Sleeping",
    "Arcade",
    "InteractingWithPets",
    "Hatching",
    "Closeup",
    "DressUp",
    "BalloonMachine",
    "AskingBalloonMachine",
    "HidingBush",
    "Fan",
    "Chimes",
    "MouseHouse",
    "MouseChasing",
    "MouseJump",
    "SnappingToAction",
    "BallsMachine",
    "PlayingWithMiniBall",
    "DropMiniBall",
    "Pinata",
    "AnimatingMovement",
    "Teleport",
    "InvisibilityTransition",
    "Massager",
    "Lantern",
    "IceMachine",
    "Trumpet",
    "Kicker",
};

constexpr std::array<std::string_view, 3> kRotationNames = {"Left", "Right", "None"};

}  // namespace

std::string_view StateName(State state) {
    const int index = int(state);
    return index >= 0 && index < STATE_COUNT ? kStateNames[std::size_t(index)] : std::string_view("Unknown");
}

std::optional<State> StateByName(std::string_view name) {
    for (int i = 0; i < STATE_COUNT; ++i)
        if (kStateNames[std::size_t(i)] == name) return State(i);
    return std::nullopt;
}

std::optional<Rotation> RotationByName(std::string_view name) {
    for (int i = 0; i < 3; ++i)
        if (kRotationNames[std::size_t(i)] == name) return Rotation(i);
    return std::nullopt;
}

}  // namespace Pet
