// The caller of the ad tracker's URLs that the ad services hand over, completed with the platform, bundle id and
// app version, while the configuration's ad tracker is on. Fire and forget; main thread.
#pragma once

#include <string>

namespace Norvale {

class StatsTracker {
public:
    static void CallUrl(std::string url);
};

}  // namespace Norvale
