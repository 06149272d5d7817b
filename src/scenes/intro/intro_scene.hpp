// The game's first scene, "Norvale_Intro": for now it only holds the framework's own objects and the own ad network's,
// in the order in which they must wake (the root first, so that the framework store and the configuration exist
// before the others).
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
// The developer console, its test ad screen and the self-tests, under an object that is kept across loads.
void PlaceIntroConsole(engine::Object& kept);

}  // namespace scenes
