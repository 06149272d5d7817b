/*
 * Three independent effects, each mixing tweens with per-frame work or with further tweens. The
 * shake lets a tween set its reach while Update makes the jumps, the fade is a chain in which each
 * finished tween starts the next, and the particle runs once from Start to its own destruction.
 * Tween callbacks hold a Ref and test it before use, because they run later than the call that
 * made them.
 */
#include "rooms/ui_effects.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {
constexpr float kEvenChance = 0.5f;
}  // namespace

void ObjectShake::OnEnable() {
    if (!rTransform) rTransform = engine::Ref<engine::RectTransform>(object().GetComponent<engine::RectTransform>());
    // Read again on each enable, so a position set while the shake was off becomes the new rest
    // point.
    if (rTransform) startingPos = rTransform->anchoredPosition;
    currentAmount = 0;
    timeSinceMoved = 0;
    engine::tween::Cancel(tweenId_);
    engine::Ref<ObjectShake> self(this);
    tweenId_ = engine::tween::Value(*this, amount.x, amount.y, transitionDuration, [self](float value) {
        if (self) self->currentAmount = value;
    });
}

void ObjectShake::OnDisable() {
    engine::tween::Cancel(tweenId_);
    tweenId_ = 0;
    // Without this, the next OnEnable would take a jittered position as the rest point and the
    // element would drift.
    if (rTransform) rTransform->anchoredPosition = startingPos;
}

void ObjectShake::Update() {
    timeSinceMoved += engine::Time::delta();
    if (timeSinceMoved < frequency || !rTransform) return;
    // Measured from the rest point, not the last jump, so offsets never add up: a currentAmount of
    // 5 keeps each axis within 5 units of startingPos.
    rTransform->anchoredPosition = startingPos + glm::vec2(currentAmount * engine::random::Range(-1.0f, 1.0f),
                                                           currentAmount * engine::random::Range(-1.0f, 1.0f));
    timeSinceMoved = 0;
}

void FadeInOut::OnEnable() {
    if (!targetRect) targetRect = engine::Ref<engine::Object>(&object());
    FadeTo(fadeOutAlpha, true);
}

void FadeInOut::OnDisable() {
    engine::tween::Cancel(tweenId);
    tweenId = 0;
}

// Starts from the present alpha and replaces the running fade. thenBack tells which end comes
// next: with the default alphas, OnEnable fades to 0.5 with true, completion fades to 1.0 with
// false, then to 0.5 with true again.
void FadeInOut::FadeTo(float alpha, bool thenBack) {
    engine::tween::Cancel(tweenId);
    engine::Ref<FadeInOut> self(this);
    tweenId = engine::tween::To(
                  *this, [self] { return self ? self->Alpha() : 0.0f; },
                  [self](float value) {
                      if (self) self->SetAlpha(value);
                  },
                  alpha, fadeDuration)
                  .Ease(tweenType)
                  .OnComplete([self, thenBack] {
                      if (self) self->FadeTo(thenBack ? self->fadeInAlpha : self->fadeOutAlpha, !thenBack);
                  });
}

float FadeInOut::Alpha() const {
    if (!targetRect) return 0.0f;
    if (auto* group = targetRect->GetComponent<engine::CanvasGroup>()) return group->alpha;
    if (auto* graphic = targetRect->GetComponent<engine::Graphic>()) return graphic->color.a;
    return 0.0f;
}

void FadeInOut::SetAlpha(float alpha) {
    if (!targetRect) return;
    if (auto* group = targetRect->GetComponent<engine::CanvasGroup>())
        group->alpha = alpha;
    else if (auto* graphic = targetRect->GetComponent<engine::Graphic>())
        graphic->color.a = alpha;
}

void CustomParticle::Start() {
    randomRotationDir = engine::random::Value() < kEvenChance ? 1 : -1;
    rotationIntensity = engine::random::Range(rotationIntensityRange.x, rotationIntensityRange.y);
    float size = engine::random::Range(sizeRange.x, sizeRange.y);
    float lifetime = engine::random::Range(lifetimeRange.x, lifetimeRange.y);
    if (img && !sprites.empty()) img->sprite = sprites[engine::random::Range(0, int(sprites.size()))];
    transform().SetLocalScale(glm::vec3(0.0f));
    engine::tween::Scale(transform(), size, scaleInTime);
    engine::Ref<CustomParticle> self(this);
    // The lifetime counts from Start, so it includes the scale-in but not the fade: with 0.8 drawn
    // and the default durations, growth ends at 0.2 s, fading starts at 0.8 s and the object goes
    // at about 1.1 s.
    engine::tween::DelayedCall(*this, lifetime, [self] {
        if (!self) return;
        engine::Ref<engine::Image> image = self->img;
        auto fade = engine::tween::To(
            *self, [image] { return image ? image->color.a : 0.0f; },
            [image](float value) {
                if (image) image->color.a = value;
            },
            0.0f, self->fadeOutDuration);
        fade.OnComplete([self] {
            if (self) engine::Destroy(self->object());
        });
    });
}

void CustomParticle::Update() {
    glm::vec3 angles = transform().localEulerAngles();
    angles.z += rotationIntensity * float(randomRotationDir) * engine::Time::delta();
    transform().SetLocalEulerAngles(angles);
}
