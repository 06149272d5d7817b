// A room button's badge in a mini-game: how many gifts the room gained during this stay, hidden while none.
#pragma once

#include "engine/core/component.hpp"
#include "shell/game/scenes.hpp"

namespace engine {
class Text;
}

class GiftGainedTracker : public engine::Component {
public:
    RoomsEnum room = RoomsEnum::CatsRoom;
    engine::Ref<engine::Object> container;
    engine::Ref<engine::Text> giftCountText;

    void OnEnable() override;
    void TryToShowGainedGifts();
    void SetRoom(RoomsEnum _room) { room = _room; }
};
