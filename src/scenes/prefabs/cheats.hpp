// The developer tools as the game scenes carry them: each scene kind places its cheats controller with the templates
// of its cheat canvas, the marketing canvas and the console's "Settings" page; the map adds its performance tester.
// The builders call these last, so that the UI made before is what the marketing button hides. Nothing shows or runs
// until the console is opened or a cheat switch is on.
#pragma once

#include <string>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes::prefabs {

enum class MiniGameCheats { Match2, BubbleShooter, FindCats, Runner, Jumper, FindMissingObjects };

void PlaceRoomCheats(engine::Scene& scene);
void PlaceMapCheats(engine::Scene& scene);
void PlaceMiniGameCheats(engine::Scene& scene, MiniGameCheats game);
// The tools made by name, "FPS Tracking Controller" and "Age Changer Canvas", under an inactive holder of their own;
// null for another name.
engine::Object* MakeCheatsResource(const std::string& resource);

namespace cheats {
// Over the game's UI and pop-ups, under the privacy panels and the console.
inline constexpr int kCheatsSortingOrder = 800;
// A screen canvas under `holder`.
engine::Object& ScreenCanvas(engine::Object& holder, const char* name, int order);
// The map's performance tester with its panels on the map's cheat canvas; its pet template goes under `templates`.
void AddPetsPerformanceTester(engine::Scene& scene, engine::Object& canvas, engine::Object& templates);
}  // namespace cheats

}  // namespace scenes::prefabs
