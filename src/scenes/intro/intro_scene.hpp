// The game's first scene, "Norvale_Intro", in the order in which its objects must wake: the save orchestration first
// (the stats exist before anything reads one), the framework's own objects and the own ad network's (the root first,
// so that the framework store and the configuration exist before the others), the scene changer with its wipe and
// the game state, which stay for the whole run, and then the intro itself with the loader of the first scene.
#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes {

inline constexpr const char* kIntroScene = "Norvale_Intro";
inline constexpr int kIntroBuildIndex = 0;
// The object that native replies are addressed to.
inline constexpr const char* kNativeToolsObject = "NorvaTools";

void BuildIntroScene(engine::Scene& scene);
// The own ad network's object, on the root's object, which its messages are addressed to.
void PlaceIntroAds(engine::Scene& scene);
// The scene changer on its persistent canvas with the wipe.
void PlaceSceneWipe(engine::Scene& scene);
// The camera, the animated title, the progress bar, the scene selector and the loader.
void PlaceIntroLoader(engine::Scene& scene);
// The developer console, its test ad screen and the self-tests, under an object that is kept across loads.
void PlaceIntroConsole(engine::Object& kept);

}  // namespace scenes
