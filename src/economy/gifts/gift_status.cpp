/*
 * Keeps the gift markers in two static maps that are filled on first use. Each accessor runs
 * Initialize first, which seeds the three rooms once, so callers need no set-up step.
 * ResetForNewRun empties both maps and drops the flag, and the next accessor seeds them again.
 */
#include "economy/gifts/gift_status.hpp"

namespace {
constexpr RoomsEnum kRooms[] = {RoomsEnum::CatsRoom, RoomsEnum::HorsesRoom, RoomsEnum::BearsRoom};
}  // namespace

void GiftStatus::Initialize() {
    if (initialized) return;
    for (RoomsEnum room : kRooms) {
        roomsNewGiftStatus[room] = false;
        roomsGiftGainedCount[room] = 0;
    }
    initialized = true;
}

void GiftStatus::RoomReceivedNewLevelGifts(RoomsEnum _room) {
    Initialize();
    roomsNewGiftStatus[_room] = true;
}

bool GiftStatus::HasRoomNewGifts(RoomsEnum _room) {
    Initialize();
    return roomsNewGiftStatus[_room];
}

void GiftStatus::ResetRoomNewGiftStatus(RoomsEnum _room) {
    Initialize();
    roomsNewGiftStatus[_room] = false;
}

void GiftStatus::RoomReceivedGift(RoomsEnum _room) {
    Initialize();
    roomsGiftGainedCount[_room] += 1;
}

int GiftStatus::GetGiftGainedCount(RoomsEnum _room) {
    Initialize();
    return roomsGiftGainedCount[_room];
}

// Touches the counts alone; a room's new-gift flag stays until ResetRoomNewGiftStatus or
// ResetForNewRun.
void GiftStatus::ResetRoomGiftGainedCount() {
    Initialize();
    for (auto& [room, count] : roomsGiftGainedCount)
        count = 0;
}

void GiftStatus::ResetForNewRun() {
    roomsNewGiftStatus.clear();
    roomsGiftGainedCount.clear();
    initialized = false;
}
