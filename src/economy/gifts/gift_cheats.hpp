// A developer key for trying room levels and gift boxes at a keyboard: while cheats are on, it grants the room as
// much experience as a mini-game win, with the coin box that comes with it.
#pragma once

#include "engine/core/component.hpp"

class GiftCheats : public engine::Component {
public:
    static constexpr const char* WIN_KEY = "g";
    static constexpr int WIN_XP = 25;

    void Update() override;
};
