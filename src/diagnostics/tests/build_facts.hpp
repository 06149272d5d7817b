// What this build carries, as the self-tests read it: the build symbols it was made with (the services compiled in)
// and the classes of the services and SDKs, each with whether it is the real library or the desktop's stand-in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Norvale::BuildFacts {

// The "KST_" symbols of this build.
const std::vector<std::string>& DefinedSymbols();
bool HasSymbol(std::string_view _symbol);

struct BuildClass {
    std::string name;
    // A stand-in answers the real calls on the desktop; the SDK itself is not in the build.
    bool stand_in = false;
};
// The class of that name, when the build has one.
const BuildClass* FindClass(std::string_view _name);

// The mobile analytics service reported itself started (its wrapper's record clashes with the ad layer's).
bool FirebaseAnalyticsStarted();

}  // namespace Norvale::BuildFacts
