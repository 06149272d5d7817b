// The player's pet as the magician of the hidden-cat search: it stands in a corner of the view while the picture
// scrolls behind it, idles through a few random idles, performs when a cat is tapped or a hint is given, and seats
// every found cat in its hat. Its size follows the screen's shape.
#pragma once

#include "engine/core/signal.hpp"
#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class Camera;
}
class AnimationsController;
class TweenAnimator;

class MagicianBunnyController : public MonoSingleton<MagicianBunnyController> {
public:
    static constexpr const char* ANIMATIONS_PREFIX = "adult00minigameFinder";
    static constexpr int IDLE_VARIANTS = 3;

    struct HatPosition {
        engine::Ref<engine::Object> transform;
        bool taken = false;
        void SetTaken(bool value) { taken = value; }
        engine::Object* GetTransform() const { return transform.get(); }
        bool IsTaken() const { return taken; }
    };

    float baseScale = 1;
    engine::Ref<engine::Camera> cam;
    glm::vec3 viewportPos{0.1f, 0.05f, 10.0f};
    engine::Ref<TweenAnimator> hatAnimator;
    std::vector<HatPosition> hatPositions;
    engine::Ref<AnimationsController> animationsController;
    int previousIndex = 0;
    bool doNotIdle = false;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void AdjustScaleToAspect(float aspect);
    void LoopIdleAnimations();
    void PlayAnimation(const std::string& animName, bool loop);
    void PerformHatAnimation(int index);
    engine::Object* GetBunnyHatPosTransform();

private:
    void FollowCamera();
    engine::Connection aspectCallback_;
};
