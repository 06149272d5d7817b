// The player's saved record, "player_data": coins, bought items, the room houses bought on the map, the date of the
// last save in each room, and whether this is a new player.
#pragma once

#include "engine/io/json.hpp"
#include "shell/game/scenes.hpp"

#include <string>
#include <string_view>
#include <vector>

class Player {
public:
    struct UnlockedRooms {
        RoomsEnum roomEnum = RoomsEnum::CatsRoom;
        bool isBuilt = false;
        float buildTimeLeft = 0;
        static auto JsonFields() {
            using engine::io::Field;
            return engine::io::Fields(Field("roomEnum", &UnlockedRooms::roomEnum),
                                      Field("isBuilt", &UnlockedRooms::isBuilt),
                                      Field("buildTimeLeft", &UnlockedRooms::buildTimeLeft));
        }
    };

    static constexpr const char* GOLD_GAINED_STAT = "gold_gained";
    // Gold milestones are reported for each hundred up to this total.
    static constexpr int GOLD_MILESTONE_STEP = 100;
    static constexpr int GOLD_MILESTONE_LIMIT = 9999;

    int money = 0;
    std::string lastCatsSaveDate;
    std::string lastHorsesSaveDate;
    std::string lastBearsSaveDate;
    std::vector<std::string> purchasedItems;
    std::vector<UnlockedRooms> unlockedRooms;
    bool newPlayer = true;

    Player() = default;
    explicit Player(int _money) : money(_money) {}

    int GetMoney() const { return money; }
    void DecreaseMoneyBy(int _money) { money -= _money; }
    void IncreaseMoneyBy(int _money);
    void AddPurchasedItem(std::string_view _itemName);
    const std::vector<std::string>& GetPurchasedItems() const { return purchasedItems; }

    void UnlockRoom(RoomsEnum _roomEnum, float _buildTime);
    bool WasRoomUnlocked(RoomsEnum _roomEnum) const { return Find(_roomEnum) != nullptr; }
    bool IsRoomBuilt(RoomsEnum _roomEnum) const;
    void SetBuildTime(RoomsEnum _roomEnum, float _buildTimeLeft);
    void SetRoomToBuilt(RoomsEnum _roomEnum);
    float GetBuildTime(RoomsEnum _roomEnum) const;

    // Stamps now into the date of the active room scene; elsewhere nothing.
    void SetSaveDate();
    std::string GetSaveDate() const;
    std::string GetSaveDateByScene(Scenes _scene) const;

    void SetNewPlayer(bool _state) { newPlayer = _state; }
    bool IsNewPlayer() const { return newPlayer; }

    // Reports each hundred of gold gained, once per player.
    static void SendGoldGainedEvent(int _goldGained);
    // Now as a saved date text.
    static std::string NowText();

    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(
            Field("money", &Player::money), Field("lastCatsSaveDate", &Player::lastCatsSaveDate),
            Field("lastHorsesSaveDate", &Player::lastHorsesSaveDate),
            Field("lastBearsSaveDate", &Player::lastBearsSaveDate), Field("purchasedItems", &Player::purchasedItems),
            Field("unlockedRooms", &Player::unlockedRooms), Field("newPlayer", &Player::newPlayer));
    }

private:
    const UnlockedRooms* Find(RoomsEnum _roomEnum) const;
    UnlockedRooms* Find(RoomsEnum _roomEnum);
    std::string* DateOf(Scenes _scene);
};
