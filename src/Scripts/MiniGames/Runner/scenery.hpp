// Everything the runner shows around the pet: the animated water pieces with their pits, obstacles that dress in the
// look of the stretch they stand on, the backdrop band that scrolls slower than the ride, the camera that follows the
// pet, the distance markers, the ambience that changes with distance, and the pet's skin on its surfboard.
#pragma once

#include "Scripts/MiniGames/Runner/themes.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/drawing.hpp"
#include "shell/skins/base_pets_skin_controller.hpp"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioReverbZone;
class AudioSource;
class Camera;
class RectTransform;
class Sprite;
class SpriteRenderer;
class SkeletonAnimation;
}  // namespace engine

namespace MiniGames::Runner {

class Ground : public engine::Component {
public:
    static constexpr int IDLE_VARIANTS = 2;
    static constexpr int WAVE_VARIANTS = 11;
    // Farther than this from the camera a piece's waves stand still; they wave again, in step, when it comes near.
    static constexpr float AWAKE_DISTANCE = 22.0f;
    engine::Ref<engine::SkeletonAnimation> waterChunk;
    engine::Ref<engine::Renderer> chunkRenderer;
    engine::Ref<engine::Object> defaultBones, smallObstacleHolder, bigObstacleHolder;
    // The water's looks by descending distance; the piece takes the first whose distance its place reaches.
    std::vector<Themes::GroundTheme> themes;
    engine::Ref<engine::SpriteRenderer> waterRenderer;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void PrepareSmallObstacle();
    void PrepareBigObstacle();
    void Initialize();
    void SetTrackTimes(Ground* previous);
    float GetTrackTime(int track);
    engine::Bounds GetWaterChunkBounds() const;

private:
    void PreparePit(engine::Ref<engine::Object>& holder, const char* skin);
    std::string skin_ = "main";
    engine::Ref<engine::Camera> camera_;
};

// The backdrop picture, scaled each frame so that it always fills the camera's view: the day sky while the ride
// goes on, the evening sky behind the game-over screen.
class Background : public engine::Component {
public:
    engine::Ref<engine::Camera> gameCam;
    const engine::Sprite* gameSprite = nullptr;
    const engine::Sprite* gameOverSprite = nullptr;
    engine::Ref<engine::SpriteRenderer> sr;
    float width = 0, height = 0;
    void Start() override;
    void Update() override;
    void SetGameBg();
    void SetGameOverBg();

private:
    void Show(const engine::Sprite* sprite);
};

class ScrollingBackground : public engine::Component {
public:
    float movementSpeed = 0.5f;
    void Start() override;
    void Update() override;
};

namespace Animations {
class ObjectFollower : public engine::Component {
public:
    engine::Ref<engine::Object> objectToFollow;
    bool xAxis = true, yAxis = false;
    // Where the target stands in the view, as a fraction of the view's width from its middle (negative: left).
    float viewportOffsetX = -0.3f;
    engine::Ref<engine::Camera> cam;
    float minScreenX = 0, maxScreenX = 0, finalOffsetX = 0, currentAspect = 0;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Measure();
};
}  // namespace Animations

struct DistancePanelSpeed {
    float distance = 0;
    float speed = 0;
    float GetDistance() const { return distance; }
    float GetSpeed() const { return speed; }
};

class DistancePanelController : public engine::Component {
public:
    static constexpr float DEFAULT_SPEED = 3.5f;
    engine::Ref<engine::RectTransform> distancePanelsParent;
    std::vector<DistancePanelSpeed> speeds;
    void Update() override;
    float GetMovementSpeed(float travelled) const;
};

struct ThemedSound {
    std::vector<engine::Ref<engine::AudioSource>> sources;
    // The loop each source plays, silent until its set is chosen.
    std::vector<std::string> clips;
    float distance = 0;
    bool enableReverb = false;
};

class ThemedSoundsController : public engine::Component {
public:
    std::vector<ThemedSound> sounds;
    // The echo of a stretch under the bridge: on while the chosen set asks for it.
    engine::Ref<engine::AudioReverbZone> reverbZone;
    float transitionDuration = 2.0f;
    std::vector<engine::Ref<engine::AudioSource>> currentSources, prevSources;
    void Start() override;
    void Update() override;
    // The first set whose distance is reached; null when none is.
    const ThemedSound* Choose(float travelled) const;
};

class RunnerPetsSkinController : public BasePetsSkinController {
public:
    static constexpr const char* BOARD_SKIN = "MinigameSurfboard";
    engine::Ref<engine::SkeletonAnimation> gameAreaPet;
    void Awake() override;
};

}  // namespace MiniGames::Runner
