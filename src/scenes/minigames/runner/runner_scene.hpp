// The surf runner's scene: the seaside backdrop in layers, the generated water track with its obstacles and bones,
// the pet riding its surfboard with the camera that follows it, the jump and crouch buttons, the countdown and the
// tutorial hands, and the mini-games' shared pop-ups.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Object;
class Scene;
class Text;
class RectTransform;
}  // namespace engine

namespace MiniGames::Runner {
class LevelGenerator;
class ActionButton;
class Background;
struct RunnerData;
}  // namespace MiniGames::Runner

namespace scenes::runner {

struct Hud {
    engine::Text* bones = nullptr;
    engine::Text* distance = nullptr;
    engine::Text* level = nullptr;
    MiniGames::Runner::ActionButton* jump = nullptr;
    MiniGames::Runner::ActionButton* crouch = nullptr;
    engine::Object* jumpHand = nullptr;
    engine::Object* crouchHand = nullptr;
    std::vector<engine::Object*> countdownSteps;
};

void BuildRunnerScene(engine::Scene& scene);

// The pieces, each in its own file.
Hud PlaceHud(engine::Scene& scene, float countdownFrequency);
// The templates of the track and its objects, under an inactive holder, given to the generator.
void PlaceTrackTemplates(engine::Scene& scene, MiniGames::Runner::LevelGenerator& generator);
// The sky, the sun and clouds, the far sea and the islands, scrolling at their own speeds; the sky is returned.
MiniGames::Runner::Background& PlaceBackdrop(engine::Scene& scene, engine::Object& camera, float trackLength);
// The coast along the horizon, from the harbour to the castle point that the played level's finish looks at.
void PlaceCoast(engine::Scene& scene, const MiniGames::Runner::RunnerData& data);
// Where the old stone bridge starts over the track; under it sounds echo.
constexpr float kBridgeFrom = 55.0f;
struct BridgeSpan {
    float from = 0;
    float to = 0;
};
BridgeSpan PlaceBridge(engine::Scene& scene);
// The tutorial's triggers on the first stretch of track.
void PlaceTutorialSteps(engine::Scene& scene);

}  // namespace scenes::runner
