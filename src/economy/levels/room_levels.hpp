// The tuning of each room's levels, read from the data file: the experience each level needs, what each level hands
// out (wrapped room items by their stable names, or a clothes gift), and what a clothes box pays when every clothes
// item is owned. Room scenes and mini-game scenes read the same numbers.
#pragma once

#include "shell/game/scenes.hpp"

#include <glm/glm.hpp>

#include <filesystem>
#include <string>
#include <vector>

struct RoomGiftItem {
    // The gift's object name: saved when it appears and when it is opened, so it never changes.
    std::string name;
    // The picture of the room item inside; empty where the room places the item itself.
    std::string picture;
};

struct RoomLevelGift {
    // A clothes gift, or wrapped room items.
    bool clothes = false;
    std::vector<RoomGiftItem> items;
};

struct RoomLevels {
    std::vector<int> xpNeededForLevel;
    std::vector<RoomLevelGift> gifts;
    glm::vec2 coinsToGiveInsteadClothes{20.0f, 40.0f};

    static constexpr const char* FILE_NAME = "room_levels.json";
    // The room's entry of the data file in the assets folder; a broken file or field throws with both named.
    static RoomLevels Load(RoomsEnum room);
    static RoomLevels Load(RoomsEnum room, const std::filesystem::path& file);
};
