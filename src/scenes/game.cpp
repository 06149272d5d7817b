#include "scenes/game.hpp"

#include "ads/ad_services.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/preferences.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprites.hpp"
#include "framework/fps/scene_fps_tracker.hpp"
#include "framework/logging/log_wrapper_manager.hpp"
#include "framework/settings.hpp"
#include "scenes/intro/intro_scene.hpp"
#include "scenes/map/map_scene.hpp"
#include "scenes/minigames/bubble_shooter/bubble_shooter_scene.hpp"
#include "scenes/minigames/findcats/find_cats_scene.hpp"
#include "scenes/minigames/findmissing/find_missing_scene.hpp"
#include "scenes/minigames/jumper/jumper_scene.hpp"
#include "scenes/minigames/match2/match2_scene.hpp"
#include "scenes/minigames/runner/runner_scene.hpp"
#include "scenes/prefabs/ad_panels.hpp"
#include "scenes/room/room_description.hpp"
#include "scenes/room/rooms.hpp"
#include "shell/game/scenes.hpp"

namespace scenes {
namespace {
// The soft pink of the rooms' walls, until the game's own scenes arrive.
constexpr engine::Color kBackdrop = engine::Color::Hex(0xfde7ef);

// A game scene measures its frame rate once per install, a few seconds after it opens (or shows the result on screen
// while the console is open).
std::function<void(engine::Scene&)> Measured(std::function<void(engine::Scene&)> build) {
    return [build = std::move(build)](engine::Scene& scene) {
        scene.Create("SceneFPSTracker").AddComponent<Norvale::SceneFPSTracker>();
        build(scene);
    };
}
}  // namespace

void StartGame(engine::Engine& engine, engine::RenderService& render, const std::filesystem::path& settings) {
    // A game killed in the middle of a save leaves its temporary file beside the record, which is whole, old or new.
    if (int swept = engine::io::SweepTemporaryFiles(engine::io::DataFolder()); swept > 0)
        engine::log::Info("swept {} temporary files that an interrupted save left behind", swept);
    Norvale::Settings::Load(engine::io::AssetsFolder() / "settings.json", settings);
    LogWrapperManager::InitializeLogDLL();
    render.background = kBackdrop;
    std::filesystem::path atlases = engine::io::AssetsFolder() / "atlases";
    if (std::filesystem::is_directory(atlases)) engine::Sprites::LoadAtlasFolder(atlases);
    if (engine::Window* window = render.window())
        if (const engine::Sprite* icon = engine::Sprites::Find("icon")) window->SetIcon(*icon);
    // Whatever the components left in the preferences during their quit calls is written last.
    engine.applicationQuitDone.Connect([] { engine::io::Preferences::Save(); });
    // The framework root starts and ticks the ad services, and the configuration waits for their ad-quality step.
    Norvale::AdServices::Install();
    prefabs::ClickPanelsOnce();
    engine.RegisterScene(kIntroScene, kIntroBuildIndex, BuildIntroScene);
    for (const room::RoomDescription* room : {&CatsRoom(), &HorsesRoom(), &BearsRoom()})
        engine.RegisterScene(std::string(SceneName(room->scene)), int(room->scene),
                             Measured([room](engine::Scene& scene) { room::BuildRoom(scene, *room); }));
    const std::pair<Scenes, void (*)(engine::Scene&)> games[] = {
        {Scenes::MainMap, BuildMainMapScene},
        {Scenes::FindCats, findcats::BuildFindCatsScene},
        {Scenes::Match2, minigames::BuildMatch2Scene},
        {Scenes::BubbleShooter, bubble_shooter::BuildBubbleShooterScene},
        {Scenes::Jumper, jumper::BuildJumperScene},
        {Scenes::Runner, runner::BuildRunnerScene},
        {Scenes::FindMissingObjects, findmissing::BuildFindMissingObjectsScene}};
    for (auto [scene, build] : games)
        engine.RegisterScene(std::string(SceneName(scene)), int(scene), Measured(build));
    engine.LoadScene(kIntroScene);
}

}  // namespace scenes
