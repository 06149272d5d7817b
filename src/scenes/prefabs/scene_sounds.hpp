// How prefabs give the scene's sound manager their clips and sources while the scene is being built, before any of
// its objects has woken.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class Scene;
}  // namespace engine

namespace Sounds {
class SoundsController;
}

namespace scenes::prefabs {

// The scene's sound manager, placed first: effects on its main source and the scene's own music, which starts with
// the scene and loops under the music switch. `clips` are the scene's effects; `music` is loaded with them.
Sounds::SoundsController& PlaceSceneSounds(engine::Scene& scene, std::vector<std::string> clips,
                                           const std::string& music);

// The scene's sound manager, placed earlier under the name "SoundsController"; null when it has none.
Sounds::SoundsController* SceneSounds(engine::Scene& scene);
// Loads the named clips that the scene's sound manager does not know yet and lets it look them up.
void AddSceneClips(engine::Scene& scene, std::initializer_list<std::string_view> names);
void AddSceneClips(engine::Scene& scene, const std::vector<std::string>& names);
// A source whose sounds follow the effects switch.
void AddSceneEffectSource(engine::Scene& scene, engine::AudioSource& source);

}  // namespace scenes::prefabs
