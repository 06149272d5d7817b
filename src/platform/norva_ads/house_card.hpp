// The house card that the ad library's stand-in shows: a full-screen cover over the still game with a picture of one
// of the game's own rooms or mini-games, a countdown ring, a close button and a big play button as its click area;
// or, for panel ads, a small card in a corner that leaves the game running.
#pragma once

#include "engine/core/cover.hpp"
#include "engine/core/handle.hpp"

#include <functional>
#include <string>

namespace engine {
class Object;
class RectTransform;
class Text;
class Image;
}  // namespace engine

namespace platform::norva_ads {

struct CardEvents {
    // The countdown has run out (videos and playables earn their reward here).
    std::function<void()> finished;
    std::function<void()> clicked;
    // The card is gone; `early` when it went before its countdown ended.
    std::function<void(bool early)> closed;
};

class HouseCard : public engine::Cover {
public:
    // `seconds` of countdown; `closable_early` shows the close button from the start; `close_itself_after` closes
    // the card by itself after that many seconds (below 0: never before the end).
    HouseCard(std::string picture, std::string badge_icon, double seconds, bool closable_early,
              double close_itself_after, CardEvents events);
    ~HouseCard() override;

    void Tick(double real_seconds) override;
    void TapClose();
    void TapCard();
    bool open() const { return open_; }

private:
    void Build();
    void Close();
    void Layout();

    std::string picture_;
    std::string badge_icon_;
    double seconds_;
    bool closable_early_;
    double close_itself_after_;
    CardEvents events_;
    double elapsed_ = 0;
    bool finished_ = false;
    bool open_ = true;
    engine::Ref<engine::Object> root_;
    engine::Ref<engine::RectTransform> card_;
    engine::Ref<engine::RectTransform> close_;
    engine::Ref<engine::RectTransform> play_;
    engine::Ref<engine::Text> count_;
    engine::Ref<engine::Image> ring_;
};

// A small panel ad for a mini-game in the lower left corner; the game goes on around it.
class PanelCard {
public:
    PanelCard(std::string picture, int offset_x, int offset_y, std::function<void()> clicked);
    ~PanelCard();

private:
    engine::Ref<engine::Object> root_;
};

}  // namespace platform::norva_ads
