// The price data of one pet breed or room: a coin price and an unlock time for each balance version, chosen by the
// player's stored balance test. Authored as data, listed in the game settings.
#pragma once

#include "engine/io/json.hpp"
#include "pets/breed.hpp"
#include "shell/game/scenes.hpp"

#include <optional>
#include <string>
#include <vector>

struct PurchasableInfoSO {
    bool useBreedAsName = false;
    Pet::Breed breed = Pet::Breed::tigerCat;
    bool useRoomAsName = false;
    RoomsEnum room = RoomsEnum::CatsRoom;
    int petsNeededToUnlockRoom = 0;
    std::vector<int> prices;
    std::vector<int> unlockTimes;

    int GetPrice() const { return ForBalanceVersion(prices); }
    int GetUnlockTime() const { return ForBalanceVersion(unlockTimes); }
    // The breed's or the room's member name; none when neither flag is set.
    std::optional<std::string> GetName() const;

    // The entry of the current balance version; entry 0 for a version outside the list, 0 for an empty list.
    static int ForBalanceVersion(const std::vector<int>& values);

    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(
            Field("useBreedAsName", &PurchasableInfoSO::useBreedAsName), Field("breed", &PurchasableInfoSO::breed),
            Field("useRoomAsName", &PurchasableInfoSO::useRoomAsName), Field("room", &PurchasableInfoSO::room),
            Field("petsNeededToUnlockRoom", &PurchasableInfoSO::petsNeededToUnlockRoom),
            Field("prices", &PurchasableInfoSO::prices), Field("unlockTimes", &PurchasableInfoSO::unlockTimes));
    }
};
