// The rooms' awards: per room, the awards in list order, each with a picture and the names of the level gifts that
// earn it (the gift items' object names; none means earned from the start).
#pragma once

#include "shell/game/scenes.hpp"

#include <filesystem>
#include <string>
#include <vector>

struct AwardEntry {
    std::string name;
    std::string picture;
    std::vector<std::string> gifts;

    static auto JsonFields();
};

struct AwardsData {
    std::vector<AwardEntry> CatsRoom;
    std::vector<AwardEntry> HorsesRoom;
    std::vector<AwardEntry> BearsRoom;

    static auto JsonFields();
    const std::vector<AwardEntry>& Of(RoomsEnum _room) const;
    // Reads and checks a file: names are saved keys, so each must be there and unique within its room.
    static AwardsData Load(const std::filesystem::path& file);
    static const AwardsData& Packaged();
};
