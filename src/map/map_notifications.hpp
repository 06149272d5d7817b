// Two badges of the rooms' buttons. The map button pulses with its badge until the player has been to the map once;
// the ready badge tells the player, away from the map, that a bought house has finished building and waits for its
// build button.
#pragma once

#include "engine/core/component.hpp"
#include "shell/game/scenes.hpp"

#include <vector>

class Pulsate;

class MapUnlockedNotification : public engine::Component {
public:
    engine::Ref<Pulsate> mapBtnPulsate;

    void OnEnable() override;
    void ShowNotification();
    void CloseNotification();
};

class RoomBuiltEventNotification : public engine::Component {
public:
    std::vector<RoomsEnum> rooms;

    void Awake() override;
    void ShowNotification();
    void CloseNotification();
};
