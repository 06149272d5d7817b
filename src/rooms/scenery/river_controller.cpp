/*
 * Four looping animations start together, each on its own track so that none replaces another.
 */
#include "rooms/scenery/river_controller.hpp"

#include "shell/animation/animations_controller.hpp"

void RiverController::Start() {
    if (!animControl) return;
    animControl->SetAnimation(FISH, 0).SetLoop(true);
    animControl->SetAnimation(SHORE, 1).SetLoop(true);
    animControl->SetAnimation(WAVES, 2).SetLoop(true);
    animControl->SetAnimation(WEEDS, 3).SetLoop(true);
}
