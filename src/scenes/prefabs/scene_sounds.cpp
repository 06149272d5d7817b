#include "scenes/prefabs/scene_sounds.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <algorithm>

namespace scenes::prefabs {
namespace {
constexpr const char* kSoundsObject = "SoundsController";
}  // namespace

Sounds::SoundsController* SceneSounds(engine::Scene& scene) {
    engine::Object* holder = scene.Find(kSoundsObject);
    return holder ? holder->GetComponent<Sounds::SoundsController>() : nullptr;
}

void AddSceneClips(engine::Scene& scene, std::initializer_list<std::string_view> names) {
    AddSceneClips(scene, std::vector<std::string>(names.begin(), names.end()));
}

void AddSceneClips(engine::Scene& scene, const std::vector<std::string>& names) {
    Sounds::SoundsController* sounds = SceneSounds(scene);
    if (!sounds) return;
    for (const std::string& name : names) {
        bool known = std::any_of(sounds->allClips.begin(), sounds->allClips.end(),
                                 [name](const engine::Clip& clip) { return clip && clip->name() == name; });
        if (known) continue;
        if (engine::Clip clip = engine::Audio::Current().Load(name)) sounds->AddNewAudioClip(std::move(clip));
    }
    sounds->UpdateDictionary();
}

void AddSceneEffectSource(engine::Scene& scene, engine::AudioSource& source) {
    if (Sounds::SoundsController* sounds = SceneSounds(scene)) sounds->AddEffectAudioSource(source);
}

}  // namespace scenes::prefabs
