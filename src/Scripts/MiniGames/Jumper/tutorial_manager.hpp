// The first level's hints: input stays shut until the tutorial platform has slid to the middle; then a dark veil
// fades in with a tapping hand and sparkles round the pet, and the first accepted tap takes them all away.
#pragma once

#include "framework/core/mono_singleton.hpp"

namespace engine {
class SpriteRenderer;
}

namespace MiniGames::Jumper {

class TutorialManager : public MonoSingleton<TutorialManager> {
public:
    static constexpr float FADE_SECONDS = 0.15f;

    engine::Ref<engine::Object> hintHand;
    engine::Ref<engine::Object> hintParticleTemplate;
    engine::Ref<engine::SpriteRenderer> fadeSr;
    engine::Ref<engine::Object> bunnyTransform;
    float fadeAlpha = 0.5f;
    engine::Ref<engine::Object> spawnedParticles;

    void Awake() override;
    void PrepareForTutorialLevel();
    void EnableHints();
    void DisableHints();
};

}  // namespace MiniGames::Jumper
