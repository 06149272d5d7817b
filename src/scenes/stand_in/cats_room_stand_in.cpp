/*
 * Builds a bare scene: a camera over a plain wall colour, the game's managers, looping music and
 * the start screen, with no furniture or pets. The sound manager is filled in before the start
 * screen, whose builder receives it.
 */
#include "scenes/stand_in/cats_room_stand_in.hpp"

#include "economy/player_controller.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/camera.hpp"
#include "scenes/prefabs/start_screen.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace scenes {
namespace {
constexpr float kCameraDistance = -10.0f;
// Half the visible height in world units: with the camera at y = 0, 5 shows y from -5 to 5.
constexpr float kViewHalfHeight = 5.0f;
const engine::Color kWall = engine::Color::Hex(0xfde7ef);
constexpr const char* kRoomMusic = "music-cats-room";
}  // namespace

void BuildCatsRoomStandIn(engine::Scene& scene) {
    engine::Object& eye = scene.Create("Main Camera");
    eye.transform().SetPosition({0.0f, 0.0f, kCameraDistance});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kViewHalfHeight;
    camera.clearColor = kWall;

    scene.Create("GameManager").AddComponent<GameManager>();
    scene.Create("GoogleEventsManager").AddComponent<GoogleEventsManager>();

    engine::Object& sound = scene.Create("SoundsController");
    auto& sounds = sound.AddComponent<Sounds::SoundsController>();
    sounds.mainSource = sound.AddComponent<engine::AudioSource>();
    // Effects share the main source; music gets a second one, so its loop and clip leave effects
    // alone.
    sounds.effectsSources.push_back(sounds.mainSource);
    auto& music = sound.AddComponent<engine::AudioSource>();
    music.SetClip(engine::Audio::Current().Load(kRoomMusic));
    music.loop = true;
    music.playOnAwake = true;
    sounds.soundtracksSources.emplace_back(music);
    // Lists the music alone, whereas PlaceSound also loads "Click".
    sounds.allClips = Sounds::SoundsController::LoadClips({kRoomMusic});

    scene.Create("PlayerController").AddComponent<PlayerController>();
    prefabs::BuildStartScreen(scene, sounds);
}

}  // namespace scenes
