#include "shell/startup/scene_selector.hpp"

#include "engine/core/engine.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/scenes.hpp"
#include "shell/startup/loader.hpp"

namespace {
// A scene the launch may open: one the game has, other than the intro itself.
bool Openable(const std::string& name) {
    return !name.empty() && name != SceneName(Scenes::Norvale_Intro) && engine::Engine::Current().HasScene(name);
}
}  // namespace

void SceneSelector::Awake() {
    if (loader) loader->sceneToLoad = SceneToOpen();
}

std::string SceneSelector::SceneToOpen() {
    std::string stored = SavedStats::GetStringStat(LAST_SCENE_STAT, DEFAULT_SCENE);
    if (Openable(stored)) return stored;
    if (Openable(DEFAULT_SCENE)) return DEFAULT_SCENE;
    return "";
}
