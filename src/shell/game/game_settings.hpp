// The game's price list: one entry per pet breed and per room house, read from the data file "game_settings.json".
#pragma once

#include "economy/purchasable_info.hpp"

#include <filesystem>
#include <memory>
#include <vector>

struct GameSettings {
    // Shared, so that a shop item can keep pointing at its entry.
    std::vector<std::shared_ptr<PurchasableInfoSO>> pets;
    std::vector<std::shared_ptr<PurchasableInfoSO>> rooms;

    // The first entry of that breed or room, or null.
    const PurchasableInfoSO* Find(Pet::Breed breed) const;
    const PurchasableInfoSO* Find(RoomsEnum room) const;

    // Reads and checks the file; throws naming the file and the field when it is wrong.
    static GameSettings Load(const std::filesystem::path& file);
    // The packaged file, read once.
    static const GameSettings& Packaged();
};
