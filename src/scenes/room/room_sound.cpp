// A room's sound manager: the button click on its main source and the room's own music, which starts with
// the scene and loops under the music switch.
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "scenes/room/room_description.hpp"
#include "scenes/room/room_prefabs.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace scenes::room {
namespace {
constexpr const char* kClick = "Click";
}  // namespace

void PlaceSound(engine::Scene& scene, const RoomDescription& room) {
    engine::Object& holder = scene.Create("SoundsController");
    holder.SetActive(false);
    auto& effects = holder.AddComponent<engine::AudioSource>();
    engine::Object& music = scene.Create("Music");
    music.transform().SetParent(&holder.transform());
    auto& track = music.AddComponent<engine::AudioSource>();
    track.loop = true;
    track.playOnAwake = true;
    auto& sounds = holder.AddComponent<Sounds::SoundsController>();
    sounds.allClips = Sounds::SoundsController::LoadClips({kClick, room.music});
    for (const engine::Clip& clip : sounds.allClips)
        if (clip && clip->name() == room.music) track.SetClip(clip);
    sounds.mainSource = effects;
    sounds.effectsSources.emplace_back(effects);
    sounds.soundtracksSources.emplace_back(track);
    holder.SetActive(true);
}

}  // namespace scenes::room
