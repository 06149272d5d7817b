// Something that takes the whole screen over the game, as another activity does on a phone (a full-screen ad):
// while a cover is up the game's frames stop, so no logic, routine, tween, physics step or game time moves and its
// sound is held. Each frame hands the real time to the cover instead; drawing goes on and shows the still game under
// whatever the cover draws on top. Lifting the cover lets the next frame run as an ordinary one.
#pragma once

namespace engine {

class Cover {
public:
    virtual ~Cover() = default;
    // Once a frame while the cover is up, after the frame's input was taken; `real_seconds` is the frame's real time.
    virtual void Tick(double real_seconds) = 0;
};

}  // namespace engine
