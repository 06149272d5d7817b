// The classes of the game's package: the player and the native libraries bundled with the game.
#include "platform/java/package.hpp"

namespace platform::java {

std::vector<PackageEntry> PackageClasses() {
    std::vector<PackageEntry> all = PlayerClasses();
    for (auto& entry : tools::ToolsClasses())
        all.push_back(std::move(entry));
    for (auto& entry : browser::BrowserClasses())
        all.push_back(std::move(entry));
    for (auto& entry : norva_ads::AdsClasses())
        all.push_back(std::move(entry));
    return all;
}

}  // namespace platform::java
