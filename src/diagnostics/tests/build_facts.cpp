#include "diagnostics/tests/build_facts.hpp"

#include "ads/ad_services.hpp"

#include <algorithm>
#include <sstream>

#ifndef NORVALE_BUILD_SYMBOLS
#define NORVALE_BUILD_SYMBOLS ""
#endif

namespace Norvale::BuildFacts {
namespace {
std::vector<BuildClass> OwnClasses() {
    // The framework's own wrappers and the own ad network's client are compiled into the game.
    std::vector<BuildClass> classes{
        {"Norvale.SingularWrapper"}, {"Norvale.SoomlaWrapper"}, {"Norvale.FirebaseWrapper"}, {"NorvaAds"}};
    // The outside SDKs are the desktop's stand-ins, which speak their calls and answer in later frames.
    for (const char* sdk : {"IronSource", "Kidoz.KidozSDK", "SuperAwesome.AwesomeAds", "Singular.SingularSDK",
                            "Soomla.SoomlaConfig", "Firebase.FirebaseApp"})
        classes.push_back({sdk, true});
    return classes;
}
}  // namespace

const std::vector<std::string>& DefinedSymbols() {
    static const std::vector<std::string> symbols = [] {
        std::vector<std::string> found;
        std::istringstream list(NORVALE_BUILD_SYMBOLS);
        for (std::string symbol; std::getline(list, symbol, ',');)
            if (!symbol.empty()) found.push_back(symbol);
        return found;
    }();
    return symbols;
}

bool HasSymbol(std::string_view _symbol) {
    const auto& symbols = DefinedSymbols();
    return std::find(symbols.begin(), symbols.end(), _symbol) != symbols.end();
}

const BuildClass* FindClass(std::string_view _name) {
    static std::vector<BuildClass> classes;
    classes = OwnClasses();
    // The ad adapters are there when the ad services registered them.
    for (const auto& [adapter, factory] : AdServices::AdapterRegistry())
        classes.push_back({adapter});
    for (const BuildClass& found : classes)
        if (found.name == _name) return &found;
    return nullptr;
}

}  // namespace Norvale::BuildFacts
