// Map content that waits for rooms: it shows itself only once the houses it needs are built. Each kind answers
// `IsAvailable`; the content checks itself whenever it is enabled, and the map checks the single-room kind again
// after a house is built.
#pragma once

#include "engine/core/component.hpp"
#include "shell/game/scenes.hpp"

#include <vector>

class HiddenContentBase : public engine::Component {
public:
    virtual bool IsAvailable() const = 0;
    // Shows the content exactly when it is available.
    void UnlockIfAvailable();
    void OnEnable() override { UnlockIfAvailable(); }
};

class HiddenContentByRoom : public HiddenContentBase {
public:
    RoomsEnum roomNeeded = RoomsEnum::CatsRoom;
    bool IsAvailable() const override;
};

class HiddenContentByMultipleRooms : public HiddenContentBase {
public:
    std::vector<RoomsEnum> roomsNeeded;
    // Every listed room is built; true for an empty list.
    bool IsAvailable() const override;
};
