// The `script` step of the game's runs: how the desktop's stand-ins for the ad networks and the ad-quality service
// answer from now on. `own FORMAT LOAD [SHOW]` scripts the own network's format (interstitial, interstitial_video,
// rewarded, playable, panel): its loads fill, nofill, error, timeout or stay silent, its shows are watched, closed
// early, fail or stay silent. `network NAME TYPE FILL [ENDING]` scripts an outside network (mediation, kidoz,
// superawesome) for an ad type: fill, nofill or error, and completed, early, error or silent; `network NAME send EVENT
// TYPE` sends one of its events now. `adquality ANSWER [MS]` has the ad-quality service answer success, failure or
// nothing after so many milliseconds.
#pragma once

#include <string>
#include <vector>

namespace playtest_game {

// Empty when done; else what was wrong with the words.
std::string ScriptStandIn(const std::vector<std::string>& args);

}  // namespace playtest_game
