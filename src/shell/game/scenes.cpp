/*
 * Translates scenes and rooms to names, back again and into each other, and serves the fixed scene
 * lists. The data sits in constexpr arrays, and the span functions return views of them that stay
 * valid for the whole run. SceneByName compares against SceneName for each listed scene, so
 * kAllScenes, the switch and the enum have to change together.
 */
#include "shell/game/scenes.hpp"

#include <array>

namespace {
// Kept in the enum's value order. SceneByName finds only scenes listed here, so a member left out
// could not be looked up by name.
constexpr std::array kAllScenes = {
    Scenes::Norvale_Intro, Scenes::CatsRoom,           Scenes::Match2,        Scenes::Runner,
    Scenes::OddOneOut,     Scenes::FindMissingObjects, Scenes::BubbleShooter, Scenes::MainMapOld,
    Scenes::HorsesRoom,    Scenes::SceneSelection,     Scenes::MainMap,       Scenes::Jumper,
    Scenes::BearsRoom,     Scenes::FindCats,
};
constexpr std::array kRooms = {Scenes::CatsRoom, Scenes::HorsesRoom, Scenes::BearsRoom};
constexpr std::array kLastScenes = {Scenes::CatsRoom, Scenes::HorsesRoom, Scenes::MainMap};
constexpr std::array kMiniGames = {Scenes::Jumper,        Scenes::Match2,   Scenes::Runner,
                                   Scenes::BubbleShooter, Scenes::FindCats, Scenes::FindMissingObjects};
constexpr std::array kTutorialRewardScenes = {Scenes::FindCats, Scenes::BubbleShooter};
// Indexed by the RoomsEnum value: 0 is CatsRoom, 1 HorsesRoom, 2 BearsRoom. Reordering would make
// RoomName return another room's name.
constexpr std::array<std::string_view, 3> kRoomNames = {"CatsRoom", "HorsesRoom", "BearsRoom"};
}  // namespace

std::span<const Scenes> AllScenes() {
    return kAllScenes;
}

std::string_view SceneName(Scenes scene) {
    switch (scene) {
        case Scenes::Norvale_Intro:
            return "Norvale_Intro";
        case Scenes::CatsRoom:
            return "CatsRoom";
        case Scenes::Match2:
            return "Match2";
        case Scenes::Runner:
            return "Runner";
        case Scenes::OddOneOut:
            return "OddOneOut";
        case Scenes::FindMissingObjects:
            return "FindMissingObjects";
        case Scenes::BubbleShooter:
            return "BubbleShooter";
        case Scenes::MainMapOld:
            return "MainMapOld";
        case Scenes::HorsesRoom:
            return "HorsesRoom";
        case Scenes::SceneSelection:
            return "SceneSelection";
        case Scenes::MainMap:
            return "MainMap";
        case Scenes::Jumper:
            return "Jumper";
        case Scenes::BearsRoom:
            return "BearsRoom";
        case Scenes::FindCats:
            return "FindCats";
    }
    // Reached only by a value outside the enum. With no default label, compilers that check
    // switches can point out a member without a case.
    return "";
}

std::optional<Scenes> SceneByName(std::string_view name) {
    for (Scenes scene : kAllScenes)
        if (SceneName(scene) == name) return scene;
    return std::nullopt;
}

std::string_view RoomName(RoomsEnum room) {
    // A negative value turns into a huge index, so the one bound test catches both -1 and 3.
    auto index = static_cast<std::size_t>(room);
    return index < kRoomNames.size() ? kRoomNames[index] : "";
}

std::optional<RoomsEnum> RoomByName(std::string_view name) {
    for (std::size_t i = 0; i < kRoomNames.size(); ++i)
        if (kRoomNames[i] == name) return static_cast<RoomsEnum>(i);
    return std::nullopt;
}

Scenes RoomScene(RoomsEnum room) {
    if (room == RoomsEnum::BearsRoom) return Scenes::BearsRoom;
    if (room == RoomsEnum::HorsesRoom) return Scenes::HorsesRoom;
    return Scenes::CatsRoom;
}

// Unlike RoomScene this has no fallback: MainMap gives nullopt, so a caller can tell that a scene
// is not a room.
std::optional<RoomsEnum> SceneRoom(Scenes scene) {
    if (scene == Scenes::CatsRoom) return RoomsEnum::CatsRoom;
    if (scene == Scenes::HorsesRoom) return RoomsEnum::HorsesRoom;
    if (scene == Scenes::BearsRoom) return RoomsEnum::BearsRoom;
    return std::nullopt;
}

namespace scene_lists {
std::span<const Scenes> Rooms() {
    return kRooms;
}
std::span<const Scenes> LastScenes() {
    return kLastScenes;
}
std::span<const Scenes> MiniGames() {
    return kMiniGames;
}
std::span<const Scenes> TutorialRewardScenes() {
    return kTutorialRewardScenes;
}
}  // namespace scene_lists
