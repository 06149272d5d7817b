// A full-screen ad on a phone runs in front of the game, and the game's frames stop until it closes. The desktop's ad
// libraries say here while their ad covers the screen; the ad services count those frames as frames the game did
// not run, so no show lock or watchdog advances while the player watches.
#pragma once

#include <atomic>

namespace platform::ads {

struct FullScreenAd {
    // Any thread.
    static void Begin() { covering().store(true); }
    static void End() { covering().store(false); }
    static bool Covering() { return covering().load(); }

private:
    static std::atomic<bool>& covering() {
        static std::atomic<bool> flag{false};
        return flag;
    }
};

}  // namespace platform::ads
