// The stolen-items game's camera and juicer: it fits the camera to the screen's shape, moves it into the bread box
// after a theft (a glide to the box's opening, then a cut behind a cover that fades away) and back out after the
// search, and at the end of a level runs the juicer that fills a glass in the level's juice colour.
#pragma once

#include "Scripts/MiniGames/FindMissingObjects/level_rules.hpp"
#include "engine/core/signal.hpp"
#include "engine/render/color.hpp"
#include "engine/tween/tween.hpp"
#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

class AnimationsController;
namespace engine {
class AudioSource;
class Camera;
class CanvasGroup;
class SpriteRenderer;
}  // namespace engine

namespace MiniGames::FindMissingObjects {

class InitialItem;

class Glass : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> fillRenderers;
    engine::Ref<engine::Object> fill;
    void Awake() override;
    void Fill(engine::Color color);
};

class TransitionController : public MonoSingleton<TransitionController> {
public:
    static constexpr float GLASS_DELAY = 3.0f;
    static constexpr float JUICE_SOUND_DELAY = 1.9f;
    static constexpr float CLOSE_BOX_DELAY = 0.5f;
    static constexpr std::uint32_t kEverything = 0xffffffffu;

    float camMoveDuration = 0.7f;
    glm::vec3 enterBoxCamPos{0.0f};
    float enterBoxCamSize = 3.0f;
    float exitBoxCamSize = 6.0f;
    glm::vec3 insideBoxCamPos{0.0f};
    float insideBoxCamSize = 4.2f;
    engine::Ref<engine::Object> cameraHolder;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Object> dustParticles;
    std::uint32_t cameraCullingMaskInsideBox = kEverything;
    float glassMoveDuration = 0.5f;
    engine::Ref<engine::Object> glassFillTarget;
    std::vector<engine::Ref<Glass>> glasses;
    engine::Ref<AnimationsController> juicerAnimControl;
    float delayBeforeExitingBox = 0.6f;
    float breadBoxOpenSpeed = 0.6f;
    float fadeInDuration = 0.45f;
    float fadeOutDuration = 0.45f;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Object> insideBox;
    glm::vec2 droppedItemFlyStartPos{0.0f};
    float droppedItemFadeDuration = 0.2f;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> beachAmbienceAudioSource;

    int glassFillCount = 0;
    float initialCamSize = 0;
    CamFit original;
    bool isInsideBox = false;
    glm::vec2 prevGlassPos{0.0f};
    glm::vec3 initialCamHolderPos{0.0f};
    std::uint32_t initialCullingMask = kEverything;
    engine::Color juiceColor = engine::Color::White();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Fits the sizes and the drop height to `aspect`, always from the scene's own values.
    void SetupCamSize(float aspect);
    void GenerateFinalJuiceColor(const std::vector<InitialItem*>& items);
    void TransitionToBox();
    void TransitionOutOfBox();
    void StartJuicerSequence();
    void SetCamera(glm::vec3 position, float size, float delay, float duration, std::function<void()> finished);

private:
    void FadeOut();
    void AfterFadeOut();
    void FadeIn();
    void AfterFadeIn();
    void ReturnItemsToTable();
    void StartJuicer();
    void FillGlass();
    void AfterGlassFill();
    void MoveGlass(Glass& glass, glm::vec2 to, std::function<void()> finished);
    void CoverTo(float from, float to, float seconds, std::function<void()> finished);
    void PlayTransitionSound();
    void PlaceHolder(glm::vec3 at);
    engine::TweenId camSizeTweenId_ = 0;
    engine::TweenId camMoveTweenId_ = 0;
    engine::Connection aspectListener_;
};

}  // namespace MiniGames::FindMissingObjects
