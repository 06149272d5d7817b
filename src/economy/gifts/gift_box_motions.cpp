// The gift box's motions: the idles, the press, the opening with its fade and confetti, the end of the opening once
// the confetti is over, and the box's place among the gift arrows.
#include "economy/gifts/gift_box_visual.hpp"
#include "economy/gifts/gift_item.hpp"
#include "economy/gifts/gift_sounds.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics3d/collider.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/camera/gift_position_hints.hpp"

void GiftBoxVisual::StartIdleAnimations() {
    // PlayNextIdle uses these references unchecked, so its callers have to test them first.
    if (!containerRefs || !containerRefs->animControl) return;
    PlayNextIdle();
}

void GiftBoxVisual::PlayNextIdle() {
    const char* idle = IDLE_ANIM_NAMES[engine::random::Range(0, 2)];
    engine::Ref<GiftBoxVisual> self(this);
    // Each idle plays once and its completion draws the next, which keeps the idles varied without
    // an Update. The chain checks its references at every link because the box may be destroyed in
    // between.
    containerRefs->animControl->SetAnimation(idle, 0).SetLoop(false).SetOnComplete([self](engine::TrackEntry&) {
        if (self && self->containerRefs && self->containerRefs->animControl) self->PlayNextIdle();
    });
}

void GiftBoxVisual::PlayClickAnimation() {
    if (!containerRefs || !containerRefs->animControl) return;
    // With no completion callback the idles do not resume by themselves; releasing the pointer
    // restarts them through StartIdleAnimations.
    containerRefs->animControl->SetAnimation("00click", 0).SetLoop(false).SetOnComplete(nullptr);
}

void GiftBoxVisual::PlayUnboxAnimation(bool _autoReveal) {
    PlayGiftSound("QV-present-unwrap", UNWRAP_VOLUME);
    // The arrow is found by position, so the box must stand where it stood when it was assigned.
    // This comes before the early return so that a box without a container also loses its arrow.
    if (GiftPositionHints* arrows = GiftPositionHints::instance()) arrows->RemoveFromArrowHint(HintPosition());
    assignedToArrowHint = false;
    if (!containerRefs) return;
    // Switched off at once, so the box cannot be hit again while it fades.
    if (containerRefs->boundsCollider) containerRefs->boundsCollider->SetEnabled(false);
    if (AnimationsController* anim = containerRefs->animControl.get()) {
        anim->SetAnimation("00explode", 0, true).SetLoop(false).SetOnComplete(nullptr);
        engine::Ref<AnimationsController> control(anim);
        // The fade takes as long as the explode clip, so the box turns invisible just as the clip
        // ends.
        alphaTweenId =
            engine::tween::Value(*anim, 1.0f, 0.0f, anim->GetAnimationDuration("00explode"), [control](float a) {
                if (control) control->SetAlpha(a);
            });
    }
    if (containerRefs->particlesPrefab) {
        engine::Transform* parent = containerRefs->particlesParent ? &containerRefs->particlesParent->transform()
                                                                   : &containerRefs->object().transform();
        engine::Object& burst = engine::Instantiate(*containerRefs->particlesPrefab, parent);
        burst.SetActive(true);
        // Finish does nothing until Initialize has handed over the box, so this must happen before
        // the particles stop.
        if (auto* ender = burst.GetComponent<GiftOpenParticles>())
            ender->Initialize(object(), destroyParentAfterUnbox, _autoReveal);
    }
    // The item is shown as the opening begins, not when the confetti ends.
    if (_autoReveal && giftItem && giftItem->GetItem()) giftItem->GetItem()->SetActive(true);
}

glm::vec3 GiftBoxVisual::HintPosition() const {
    return rootTransform ? rootTransform->transform().position() : transform().position();
}

void GiftBoxVisual::AssignToArrowHint() {
    GiftPositionHints* arrows = GiftPositionHints::instance();
    // The flag keeps one box from being entered twice; PlayUnboxAnimation clears it.
    if (assignedToArrowHint || !showHintArrows || !arrows) return;
    arrows->AssignToArrowHint(HintPosition());
    assignedToArrowHint = true;
}

float GiftBoxVisual::GetAnimationDuration(std::string_view _name) {
    // Zero means there is no animation to wait for.
    if (!containerRefs || !containerRefs->animControl) return 0.0f;
    return containerRefs->animControl->GetAnimationDuration(_name);
}

void GiftOpenParticles::Initialize(engine::Object& _giftBoxVisual, bool _destroyParentOnFinish, bool _calledViaButton) {
    giftBoxVisual = engine::Ref<engine::Object>(&_giftBoxVisual);
    destroyParentOnFinish = _destroyParentOnFinish;
    calledViaButton = _calledViaButton;
}

void GiftOpenParticles::Awake() {
    if (auto* system = object().GetComponentInChildren<engine::ParticleSystem>(true))
        system->stopped.Connect(id(), [this] { Finish(); });
}

void GiftOpenParticles::Finish() {
    // The box may have been destroyed by other means while the confetti was playing.
    if (!giftBoxVisual) return;
    // On this path the box is hidden but stays alive, so references to it remain valid.
    if (calledViaButton) {
        giftBoxVisual->SetActive(false);
        return;
    }
    engine::Transform* parent = giftBoxVisual->transform().parent();
    // Destroying the parent takes the box with it. Without a parent, or when this is not asked
    // for, the box alone goes.
    if (destroyParentOnFinish && parent)
        engine::Destroy(parent->object());
    else
        engine::Destroy(*giftBoxVisual);
}
