// A tap on a piece of furniture or a toy: it plays the piece's tap animation once over its idle, with a click, and
// the sounds its animation events name; taps are ignored while the game blocks input or the camera pans.
#pragma once

#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"

#include <string>

namespace engine {
class SkeletonAnimation;
}  // namespace engine

namespace scenes::room {

class FurnitureTap : public engine::Component, public engine::PointerClickHandler {
public:
    // The tap plays on its own track, over the idle on the first.
    static constexpr int TAP_TRACK = 1;

    engine::Ref<engine::SkeletonAnimation> skeleton;
    std::string tapAnimation;
    std::string tapSound;
    bool isPlaying = false;

    void Start() override;
    void OnPointerClick(engine::PointerEventData& event) override;
    void Play();
};

}  // namespace scenes::room
