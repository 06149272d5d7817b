// Whether the network can be reached, as the game asks before it tries a download.
#pragma once

#include <optional>

namespace engine::io {

// True when any interface other than loopback is up with an address, unless a setting decides (tests, or a player
// who wants the game offline).
bool NetworkReachable();
void SetNetworkReachable(std::optional<bool> forced);

}  // namespace engine::io
