// The notice that tells the player, once a run, that the game cannot save: the data folder is full or cannot be
// written. Play goes on, and every later save tries again.
#pragma once

namespace engine {
class Canvas;
class Scene;
}  // namespace engine

namespace scenes::prefabs {

inline constexpr const char* SAVING_FAILED_NOTICE_NAME = "SavingFailedNotice";

// Shown over everything in the scene, closed by its button.
engine::Canvas& ShowSavingFailedNotice(engine::Scene& scene);

}  // namespace scenes::prefabs
