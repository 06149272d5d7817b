// The map's sound manager: the button click and the house sounds on its main source, and the map's own music, which
// starts with the scene and loops under the music switch.
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "map/map_manager.hpp"
#include "map/room_handler.hpp"
#include "map/room_purchasable.hpp"
#include "scenes/map/map_prefabs.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace scenes::map {
namespace {
constexpr const char* kMusic = "music-map";
constexpr const char* kClick = "Click";
}  // namespace

void PlaceSound(engine::Scene& scene) {
    engine::Object& holder = scene.Create("SoundsController");
    holder.SetActive(false);
    auto& effects = holder.AddComponent<engine::AudioSource>();
    engine::Object& music = scene.Create("Music");
    music.transform().SetParent(&holder.transform());
    auto& track = music.AddComponent<engine::AudioSource>();
    track.loop = true;
    track.playOnAwake = true;
    auto& sounds = holder.AddComponent<Sounds::SoundsController>();
    sounds.allClips =
        Sounds::SoundsController::LoadClips({kClick, kMusic, MapManager::ENTER_SOUND, RoomHandler::BUILDING_SOUND,
                                             RoomHandler::BUILDING_FINISHED_SOUND, RoomPurchasable::PURCHASE_SOUND});
    for (const engine::Clip& clip : sounds.allClips)
        if (clip && clip->name() == kMusic) track.SetClip(clip);
    sounds.mainSource = effects;
    sounds.effectsSources.emplace_back(effects);
    sounds.soundtracksSources.emplace_back(track);
    holder.SetActive(true);
}

}  // namespace scenes::map
