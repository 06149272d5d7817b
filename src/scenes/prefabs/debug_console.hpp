// The developer console as the intro scene places it: a screen canvas over the game with the invisible unlock corner,
// the code field, the header, the tab bar and the templates of its pages, and the test ad network's screen. Both go
// under an object that is kept across loads, so they serve every scene. Place them while a scene is built (or inside
// another engine callback), where wakes wait until every part is wired.
#pragma once

#include <string>

namespace engine {
class Object;
}  // namespace engine

namespace Norvale::Utils::Debug::Console {
class DebugConsole;
}

namespace scenes::prefabs {

inline constexpr const char* kDebugConsoleObject = "DebugConsole";
// The unlock corner: a square at the bottom left of the screen, in canvas units, where the rooms show only floor.
inline constexpr float kUnlockAreaSize = 100.0f;

Norvale::Utils::Debug::Console::DebugConsole& PlaceDebugConsole(engine::Object& parent);
// The test ad network's controller with its full-screen template.
void PlaceTestAds(engine::Object& parent);
// Packaged pages that the console makes on request, by resource name; null for an unknown name. The made template
// lies under an inactive holder of its own, which the caller destroys after copying.
engine::Object* MakeConsoleResource(const std::string& resource);

// The page templates, each under `templates`.
engine::Object& MakeTextPage(engine::Object& templates, const char* name, bool service_logs);
engine::Object& MakeAdsPage(engine::Object& templates);
engine::Object& MakeStatsPage(engine::Object& templates);
engine::Object& MakeServicesPage(engine::Object& templates);
engine::Object& MakeIntegrationTestsPage(engine::Object& templates);
engine::Object& MakeSavedDataPage(engine::Object& templates);
engine::Object& MakeNorvaAdsPage(engine::Object& templates);

}  // namespace scenes::prefabs
