// The sponge the player rubs over a bathing pet: held, it follows the finger (its bone follows it) and loops the
// brushing sound; released or pulled too far, it glides home and the bath's animation drives it again.
#pragma once

#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"

#include <glm/vec3.hpp>

namespace engine {
class AudioSource;
class BoneDriver;
class BoneFollower;
}  // namespace engine

class BathSponge : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static constexpr const char* BRUSHING_SOUND = "QV-bath-sponge-brushing";
    // Pulled farther than this from home, the sponge is dropped.
    static constexpr float MAX_DISTANCE_FROM_HOME = 5.0f;
    static constexpr float RETURN_DURATION = 0.5f;

    engine::Ref<engine::AudioSource> spongeAudioSource;
    // Follow mode: the object follows the bath's sponge bone. Override mode: the bone follows the object.
    engine::Ref<engine::BoneFollower> boneFollower;
    engine::Ref<engine::BoneDriver> boneDriver;
    glm::vec3 initialPos{0.0f};
    bool clicked = false;
    bool canClick = false;

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    // Remembers home and allows presses (a bath begins).
    void SaveSpongeInitialPos();
    void SetClicked(bool _state);
    void Disable();
    bool IsClicked() const { return clicked; }

private:
    void ReturnSponge();
    void SetOverride(bool _override);
    void StopBrushing();
};
