// The Java classes that the game's package ships with: the player's own and those of the bundled libraries.
#pragma once

#include "platform/java/java_bridge.hpp"

#include <string>
#include <utility>
#include <vector>

namespace platform::java {

using PackageEntry = std::pair<std::string, ClassRef>;

// The player activity and its context.
std::vector<PackageEntry> PlayerClasses();
// Everything in the package, the player's classes included.
std::vector<PackageEntry> PackageClasses();

}  // namespace platform::java

// Each library's classes, listed by the library itself.
namespace platform::tools {
std::vector<java::PackageEntry> ToolsClasses();
}
namespace platform::browser {
std::vector<java::PackageEntry> BrowserClasses();
}
namespace platform::norva_ads {
std::vector<java::PackageEntry> AdsClasses();
}
