/*
 * Answers from a forced setting when there is one, and otherwise walks the system's interface list
 * until an IPv4 or IPv6 address on a running interface turns up.
 */
#include "engine/io/network.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace engine::io {
namespace {
// -1 leaves the decision to the interfaces, 0 forces offline and 1 forces online.
std::atomic<int> g_forced_reachable{-1};
}  // namespace

bool NetworkReachable() {
    int forced = g_forced_reachable;
    if (forced >= 0) return forced == 1;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (ifaddrs* i = interfaces; i && !reachable; i = i->ifa_next) {
        // ifa_addr may be null for an entry, so it is tested before the family is read.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
        int family = i->ifa_addr->sa_family;
        reachable = up && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return reachable;
}

void SetNetworkReachable(std::optional<bool> forced) {
    g_forced_reachable = forced ? int(*forced) : -1;
}

}  // namespace engine::io
