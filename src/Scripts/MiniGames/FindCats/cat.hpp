// A cat hidden in the picture: it idles where it hides until the player taps it, then plays its find, grows,
// and flies in an arc into the magician's hat, where it counts toward the level's goal. It also carries the
// sparkle of a hint and the first level's tutorial hand.
#pragma once

#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

namespace MiniGames::FindCats {

class Cat : public engine::Component, public engine::PointerClickHandler {
public:
    static constexpr int FOUND_ORDER = 500;
    static constexpr int MAX_TOUCHES = 2;
    static constexpr float FOUND_GROWTH = 1.1f;
    static constexpr float FOUND_GROW_SECONDS = 1.0f;
    static constexpr float MAGIC_DELAY = 0.2f;
    static constexpr float COLLECT_SOUND_DELAY = 0.1f;
    static constexpr float SHRINK_DELAY = 0.5f;
    static constexpr float SHRINK_SECONDS = 1.0f;
    static constexpr float IN_HAT_SCALE = 0.17f;
    static constexpr float FLIGHT_SECONDS = 1.5f;
    static constexpr float LANDED_AT = 0.98f;
    static constexpr float ARC_SHARE = 1.0f / 3.0f;
    static constexpr float RING_DELAY = 1.0f;
    static constexpr float LANDING_VOLUME = 0.5f;

    engine::Ref<engine::Object> hintParticles;
    engine::Ref<engine::Object> tutorialHand;
    engine::Ref<engine::Object> hintRingTemplate;
    bool wasClicked = false;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::ParticleSystem> ps;

    void Start() override;
    void OnPointerClick(engine::PointerEventData& event) override;
    // The tap, as the pointer gives it.
    void Tapped();
    void FlyToUi();
    void EnableHint();
    void DisableHint();
    void EnableTutorialHand();
    void DisableTutorialHand();
    bool TutorialHandActive() const;

private:
    void Land();
    bool landed_ = false;
};

}  // namespace MiniGames::FindCats
