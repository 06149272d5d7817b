/*
 * Plays two movements over the same duration, the picture's fill and the climb of the sparkle row,
 * then removes its own object. Initialize copies the picture's look and starts the tweens; Update
 * spawns sparkles at the row's current height while shouldSpawn is set. Tweens and spawning run on
 * unscaled time, so a paused game does not stop them.
 */
#include "economy/awards/award_reveal_effect.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "shell/sound/sounds_controller.hpp"

void AwardRevealEffect::Awake() {
    // Seconds between sparkles: a rate of 12 gives about 0.083. A rate of 0 or less falls back to
    // one a second, avoiding a division by zero. It is worked out once, so a later change of rate
    // has no effect.
    cd = particleSpawnRate > 0 ? 1.0f / particleSpawnRate : 1.0f;
}

void AwardRevealEffect::Initialize(const engine::Sprite* _sprite, engine::RectTransform& _rect, float _duration) {
    if (image) image->sprite = _sprite;
    if (imgRect) {
        // Scale and size are copied separately, so the wipe covers the same area as the picture it
        // stands in for.
        imgRect->transform().SetLocalScale(_rect.transform().localScale());
        imgRect->sizeDelta = _rect.rect().size();
    }
    duration = _duration;
    StartAnimation();
}

void AwardRevealEffect::StartAnimation() {
    shouldSpawn = true;
    // With no time left to wait, the first sparkle comes on the next Update.
    currentCdTime = 0;
    if (image) {
        image->SetEnabled(true);
        image->type = engine::ImageType::Filled;
        image->fillMethod = engine::FillMethod::Vertical;
        image->fillOrigin = engine::FillOrigin::Bottom;
        image->fillAmount = 0;
        engine::Ref<engine::Image> wiped = image;
        engine::tween::Value(*this, 0.0f, 1.0f, duration,
                             [wiped](float amount) {
                                 if (wiped) wiped->fillAmount = amount;
                             })
            .IgnoreTimeScale()
            .OnComplete([wiped] {
                // The wiped copy hides as Award::Reveal turns the real picture white after the
                // same duration.
                if (wiped) wiped->SetEnabled(false);
            });
    }
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(REVEAL_SOUND);
    if (imgRect && particlesMovementTarget) {
        // Half the height as scaled: a rect 200 high at scale 0.5 gives 50, so the row climbs from
        // 50 below the centre to 50 above and keeps level with the fill's edge.
        float half = imgRect->rect().height * 0.5f * imgRect->transform().localScale().y;
        glm::vec2 centre = imgRect->anchoredPosition;
        engine::Ref<engine::RectTransform> row = particlesMovementTarget;
        engine::tween::Value(*this, centre - glm::vec2(0, half), centre + glm::vec2(0, half), duration,
                             [row](glm::vec2 at) {
                                 if (row) row->anchoredPosition = at;
                             })
            .IgnoreTimeScale()
            .OnComplete([this] { shouldSpawn = false; });
    } else {
        // Without a row to move, a plain timer ends the spawning instead.
        engine::tween::DelayedCall(*this, duration, [this] { shouldSpawn = false; }).IgnoreTimeScale();
    }
    engine::Ref<engine::Object> self(&object());
    // A reveal of 0.5 s removes the object after 2 s. The wait is tied to the object, not to this
    // component.
    engine::tween::DelayedCall(object(), duration * LIFETIME_FACTOR, [self] {
        if (self) engine::Destroy(*self);
    }).IgnoreTimeScale();
}

void AwardRevealEffect::Update() {
    if (!shouldSpawn) return;
    currentCdTime -= engine::Time::unscaledDelta();
    if (currentCdTime > 0) return;
    // The wait is set afresh rather than added to, so a slow frame yields one sparkle and no burst
    // to catch up.
    currentCdTime = cd;
    SpawnSparkle();
}

void AwardRevealEffect::SpawnSparkle() {
    if (!customParticlePrefab || !leftSpawn || !rightSpawn || !particlesMovementTarget) return;
    engine::Object& sparkle = engine::Instantiate(*customParticlePrefab, &transform());
    sparkle.SetActive(true);
    if (auto* rect = sparkle.GetComponent<engine::RectTransform>()) {
        float x = engine::random::Range(leftSpawn->anchoredPosition.x, rightSpawn->anchoredPosition.x);
        // A random place between the two side markers, at the height the row has reached by now.
        rect->anchoredPosition = {x, particlesMovementTarget->anchoredPosition.y};
    }
    if (auto* system = sparkle.GetComponent<engine::ParticleSystem>()) system->Play();
}
