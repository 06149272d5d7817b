// Two markers per room that live for the run only: a level was reached while the player was away from the room (the
// room then pans to the new gift once), and how many gifts the room gained in the scene the player is in.
#pragma once

#include "shell/game/scenes.hpp"

#include <map>

class GiftStatus {
public:
    static inline std::map<RoomsEnum, bool> roomsNewGiftStatus;
    static inline std::map<RoomsEnum, int> roomsGiftGainedCount;
    static inline bool initialized = false;

    static void RoomReceivedNewLevelGifts(RoomsEnum _room);
    static bool HasRoomNewGifts(RoomsEnum _room);
    static void ResetRoomNewGiftStatus(RoomsEnum _room);
    static void RoomReceivedGift(RoomsEnum _room);
    static int GetGiftGainedCount(RoomsEnum _room);
    // Every room's count back to 0: the scene manager calls it when a different scene loads.
    static void ResetRoomGiftGainedCount();
    // Forgets everything, as a new run does.
    static void ResetForNewRun();

private:
    static void Initialize();
};
