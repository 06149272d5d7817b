// The game's scenes and rooms. A scene is loaded by its member's name, and the rooms' member names are part of saved
// keys ("CatsRoom_opened_gift_items"), so neither list may be renamed.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class Scenes {
    Norvale_Intro = 0,
    CatsRoom = 1,
    Match2 = 2,
    Runner = 3,
    OddOneOut = 4,
    FindMissingObjects = 5,
    BubbleShooter = 6,
    MainMapOld = 7,
    HorsesRoom = 8,
    SceneSelection = 9,
    MainMap = 10,
    Jumper = 11,
    BearsRoom = 12,
    FindCats = 13,
};

enum class RoomsEnum {
    CatsRoom = 0,
    HorsesRoom = 1,
    BearsRoom = 2,
};

// Every member, in value order.
std::span<const Scenes> AllScenes();
std::string_view SceneName(Scenes scene);
// The member of that exact name, if any.
std::optional<Scenes> SceneByName(std::string_view name);

std::string_view RoomName(RoomsEnum room);
std::optional<RoomsEnum> RoomByName(std::string_view name);
// BearsRoom and HorsesRoom to their scenes, anything else to the cats room.
Scenes RoomScene(RoomsEnum room);
// The room of a room scene.
std::optional<RoomsEnum> SceneRoom(Scenes scene);

namespace scene_lists {
// The three rooms.
std::span<const Scenes> Rooms();
// The scenes that the next launch reopens, and after whose load an interstitial may run.
std::span<const Scenes> LastScenes();
std::span<const Scenes> MiniGames();
// The mini-games whose tutorial gives the room experience when it is left.
std::span<const Scenes> TutorialRewardScenes();
}  // namespace scene_lists
