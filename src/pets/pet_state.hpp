// What a room pet is doing, how it feels and which way it faces. State numbers are stored in the pets' records and
// the coin tuning, and state names key stats ("Eating_completed"), so both stand exactly as written.
#pragma once

#include <optional>
#include <string_view>

namespace Pet {

enum class State {
    Dragged = 0,
    Idling = 1,
    Walking = 2,
    Drinking = 3,
    Eating = 4,
    Wc = 5,
    Bathing = 6,
    Sleeping = 7,
    Arcade = 8,
    InteractingWithPets = 9,
    Hatching = 10,
    Closeup = 11,
    DressUp = 12,
    BalloonMachine = 13,
    AskingBalloonMachine = 14,
    HidingBush = 15,
    Fan = 16,
    Chimes = 17,
    MouseHouse = 18,
    MouseChasing = 19,
    MouseJump = 20,
    SnappingToAction = 21,
    BallsMachine = 22,
    PlayingWithMiniBall = 23,
    DropMiniBall = 24,
    Pinata = 25,
    AnimatingMovement = 26,
    Teleport = 27,
    InvisibilityTransition = 28,
    Massager = 29,
    Lantern = 30,
    IceMachine = 31,
    Trumpet = 32,
    Kicker = 33,
};

inline constexpr int STATE_COUNT = 34;

enum class Feeling { Happy = 0, Sad = 1 };

// Which way a pet faces; None for an action that keeps the present facing.
enum class Rotation { Left = 0, Right = 1, None = 2 };

std::string_view StateName(State state);
std::optional<State> StateByName(std::string_view name);
std::optional<Rotation> RotationByName(std::string_view name);

}  // namespace Pet
