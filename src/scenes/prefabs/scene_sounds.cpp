/*
 * Sets up one object per scene that carries the sound manager, its effects source and a looping
 * music source. Prefabs placed later reach that manager by the object's name and hand it further
 * clips and effect sources. PlaceSceneSounds therefore has to run first: without a manager the Add
 * functions return and change nothing.
 */
#include "scenes/prefabs/scene_sounds.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <algorithm>

namespace scenes::prefabs {
namespace {
constexpr const char* kSoundsObject = "SoundsController";
}  // namespace

Sounds::SoundsController& PlaceSceneSounds(engine::Scene& scene, std::vector<std::string> clips,
                                           const std::string& music) {
    engine::Object& holder = scene.Create(kSoundsObject);
    // Kept inactive until the manager has its clips and sources, since the music plays on awake
    // and needs its clip by then.
    holder.SetActive(false);
    auto& effects = holder.AddComponent<engine::AudioSource>();
    engine::Object& player = scene.Create("Music");
    // Parented before the source is added, so the music source too sits under the inactive holder.
    player.transform().SetParent(&holder.transform());
    auto& track = player.AddComponent<engine::AudioSource>();
    track.loop = true;
    track.playOnAwake = true;
    auto& sounds = holder.AddComponent<Sounds::SoundsController>();
    // The list is the function's own copy, so adding the music leaves the caller's untouched.
    clips.push_back(music);
    sounds.allClips = Sounds::SoundsController::LoadClips(clips);
    // If the music did not load, no clip matches and the track stays without one.
    for (const engine::Clip& clip : sounds.allClips)
        if (clip && clip->name() == music) track.SetClip(clip);
    sounds.mainSource = effects;
    sounds.effectsSources.emplace_back(effects);
    sounds.soundtracksSources.emplace_back(track);
    holder.SetActive(true);
    return sounds;
}

Sounds::SoundsController* SceneSounds(engine::Scene& scene) {
    engine::Object* holder = scene.Find(kSoundsObject);
    return holder ? holder->GetComponent<Sounds::SoundsController>() : nullptr;
}

void AddSceneClips(engine::Scene& scene, std::initializer_list<std::string_view> names) {
    AddSceneClips(scene, std::vector<std::string>(names.begin(), names.end()));
}

// Null entries in the manager's list are passed over in the comparison, and a name that fails to
// load is skipped without stopping the rest.
void AddSceneClips(engine::Scene& scene, const std::vector<std::string>& names) {
    Sounds::SoundsController* sounds = SceneSounds(scene);
    if (!sounds) return;
    for (const std::string& name : names) {
        bool known = std::any_of(sounds->allClips.begin(), sounds->allClips.end(),
                                 [name](const engine::Clip& clip) { return clip && clip->name() == name; });
        if (known) continue;
        if (engine::Clip clip = engine::Audio::Current().Load(name)) sounds->AddNewAudioClip(std::move(clip));
    }
    // Rebuilt once, after the whole batch.
    sounds->UpdateDictionary();
}

void AddSceneEffectSource(engine::Scene& scene, engine::AudioSource& source) {
    if (Sounds::SoundsController* sounds = SceneSounds(scene)) sounds->AddEffectAudioSource(source);
}

}  // namespace scenes::prefabs
