// Around the tile-match board: the shake of the game camera after every clear, and the backdrop stretched over the
// camera's whole view.
#pragma once

#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace MiniGames::Match2 {

class CameraShake : public MonoSingleton<CameraShake> {
public:
    static constexpr float ARRIVED = 0.00001f;
    // The part of a shake during which the object jumps straight to each new point.
    static constexpr float JUMP_PART = 1.0f / 6.0f;

    // The largest step a frame moves towards the next point.
    float shakeIntensity = 0.02f;

    // Shakes the object for `_duration` seconds within `_magnitude` of where it rests. A shake started during
    // another goes on from the same rest position, so the object always comes back where it was.
    void Shake(float _duration, float _magnitude);
    bool Shaking() const { return shaking_; }
    glm::vec3 RestPosition() const { return origin_; }

    void Update() override;

private:
    void Step(glm::vec2 target);

    bool shaking_ = false;
    bool returning_ = false;
    glm::vec3 origin_{0.0f};
    glm::vec2 current_{0.0f};
    glm::vec2 target_{0.0f};
    float elapsed_ = 0;
    float duration_ = 0;
    float magnitude_ = 0;
};

class Background : public MonoSingleton<Background> {
public:
    engine::Ref<engine::Camera> gameCam;
    engine::Ref<engine::SpriteRenderer> gameRend;
    float width = 1;
    float height = 1;
    engine::Ref<engine::SpriteRenderer> activeRend;

    void Start() override;
    void LateUpdate() override;
    void SetGameBg();
    void UpdateBounds(engine::SpriteRenderer& _sr);
    // The scale that makes a sprite of that world size fill an orthographic view.
    static glm::vec3 FitScale(float orthographicSize, float aspect, float width, float height);
};

}  // namespace MiniGames::Match2
