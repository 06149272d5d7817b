/*
 * Takes a hidden cat from the tap to the magician's hat. Tapped checks whether the tap counts,
 * marks the cat as found and lets it grow; when that tween ends, FlyToUi moves it along an arc,
 * and Land hands it to the level manager and seats it in the hat. The hint button is off from the
 * tap until the landing. Two flags keep this one-way: wasClicked stops a second tap and landed_ a
 * second landing.
 */
#include "Scripts/MiniGames/FindCats/cat.hpp"

#include "Scripts/MiniGames/Common/particle_burst.hpp"
#include "Scripts/MiniGames/FindCats/camera_movement_controller.hpp"
#include "Scripts/MiniGames/FindCats/level_manager.hpp"
#include "Scripts/MiniGames/FindCats/magician_bunny_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tween.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace MiniGames::FindCats {
namespace {
constexpr const char* IDLE = "idle1";
constexpr const char* FOUND = "found";
constexpr const char* FOUND_SOUND = "JQV-findCats-cat-found";
constexpr const char* COLLECT_SOUND = "JQV-findCats-cat-collect";
constexpr const char* LANDING_SOUND = "QV-findMissing-click-item-correct";
constexpr int HAT_FLIES = 2;
constexpr int HAT_CATCHES = 0;

void PlayOneShot(const char* name, float volume = 1.0f) {
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(name, volume);
}
}  // namespace

void Cat::Start() {
    if (!skeletonAnimation) skeletonAnimation = object().GetComponent<engine::SkeletonAnimation>();
    if (!skeletonAnimation || !skeletonAnimation->Initialize()) return;
    skeletonAnimation->state().SetAnimation(0, IDLE, true);
}

void Cat::OnPointerClick(engine::PointerEventData&) {
    Tapped();
}

void Cat::Tapped() {
    // A cat already found and a tap made with too many fingers down are both ignored.
    if (wasClicked || int(engine::Input::touches().size()) > MAX_TOUCHES) return;
    LevelManager* manager = LevelManager::instance();
    if (!manager || manager->IsGamePaused()) return;
    // While the intro or a hint moves the camera, the picture slides under the finger, so a tap
    // could hit a cat by chance.
    if (auto* camera = CameraMovementController::instance(); camera && camera->GetBlockInput()) return;
    manager->DisableHintButton();
    manager->DisableAllHints();
    wasClicked = true;
    if (skeletonAnimation) {
        // Lifts the cat out of the level's mask and draws it in its own order, so it is not cut
        // off when it flies beyond the uncovered part.
        skeletonAnimation->sortingOrder = FOUND_ORDER;
        skeletonAnimation->maskInteraction = engine::MaskInteraction::None;
    }
    PlayOneShot(FOUND_SOUND);
    if (engine::Object* trail = manager->GetBunniesFlyParticles()) {
        engine::Object& copy = engine::Instantiate(*trail, &transform());
        copy.SetActive(true);
        copy.transform().SetLocalPosition(glm::vec3(0.0f));
        ps = copy.GetComponent<engine::ParticleSystem>();
        if (ps && skeletonAnimation) {
            // The trail leaves from all over the cat.
            glm::vec3 size = skeletonAnimation->bounds().size();
            // Takes the larger side, so a cat of 2 by 3 units gets a radius of 1.2.
            ps->shape.radius = std::max(size.x, size.y) * 0.4f;
        }
    }
    if (skeletonAnimation) skeletonAnimation->state().SetAnimation(0, FOUND, true);
    engine::Ref<Cat> self(this);
    engine::tween::Scale(*this, transform().localScale() * FOUND_GROWTH, FOUND_GROW_SECONDS)
        .Ease(engine::Ease::OutElastic)
        .OnComplete([self] {
            if (self) self->FlyToUi();
        });
    // Runs beside the growth, not after it, so the magician's gesture does not wait for the
    // flight.
    engine::tween::DelayedCall(*this, MAGIC_DELAY, [] {
        if (auto* magician = MagicianBunnyController::instance()) magician->PlayAnimation("Magic", false);
    });
}

void Cat::FlyToUi() {
    LevelManager* manager = LevelManager::instance();
    engine::Object* target = manager ? manager->GetBunnyTarget() : nullptr;
    if (!target) return;
    glm::vec3 start = transform().position();
    glm::vec3 startAngles = transform().localEulerAngles();
    // The height of the arc grows with the distance, so a far cat flies a higher bow than a near
    // one.
    float arc = glm::distance(start, target->transform().position()) * ARC_SHARE;
    engine::tween::DelayedCall(*this, COLLECT_SOUND_DELAY, [] { PlayOneShot(COLLECT_SOUND); });
    // A cat mirrored by a negative x scale must shrink towards a negative x as well, or it would
    // flip over on the way.
    float sign = transform().localScale().x < 0 ? -1.0f : 1.0f;
    engine::Ref<Cat> self(this);
    engine::tween::DelayedCall(*this, SHRINK_DELAY, [self, sign] {
        if (!self) return;
        if (auto* magician = MagicianBunnyController::instance()) magician->PerformHatAnimation(HAT_FLIES);
        engine::tween::Scale(*self, glm::vec3(IN_HAT_SCALE * sign, IN_HAT_SCALE, IN_HAT_SCALE), SHRINK_SECONDS);
    });
    engine::Ref<engine::Object> goal(*target);
    engine::tween::Value(object(), 0.0f, 1.0f, FLIGHT_SECONDS, [self, goal, start, startAngles, arc](float v) {
        if (!self || self->landed_) return;
        // Reads the target's position anew at each step, so the flight still ends on it if it has
        // moved since the start. If the target is gone, the cat is led back to where it started.
        glm::vec3 end = goal ? goal->transform().position() : start;
        float t = std::clamp(v, 0.0f, 1.0f);
        glm::vec3 at = start + (end - start) * t;
        LevelManager* manager = LevelManager::instance();
        // The curve adds height on top of the straight line between the two points, scaled by this
        // flight's arc.
        if (manager) at.y += manager->bunnyFlyCurve.Evaluate(v) * arc;
        self->transform().SetPosition(at);
        // Turns the cat upright as it flies: a tilt of 30 degrees is down to 15 halfway.
        self->transform().SetLocalEulerAngles(startAngles * (1.0f - t));
        // Landing comes at a set share of the flight, before or at its end; the check of landed_
        // above makes later steps do nothing.
        if (v >= LANDED_AT) self->Land();
    });
}

void Cat::Land() {
    // Set first, so that a further flight step can neither remove the cat twice nor move it out of
    // the hat.
    landed_ = true;
    LevelManager* manager = LevelManager::instance();
    MagicianBunnyController* magician = MagicianBunnyController::instance();
    if (manager) {
        manager->RemoveBunny(*this);
        manager->EnableHintButton();
    }
    PlayOneShot(LANDING_SOUND, LANDING_VOLUME);
    if (magician) {
        magician->PerformHatAnimation(HAT_CATCHES);
        magician->PlayAnimation("Happy1", false);
        if (engine::Object* seat = magician->GetBunnyHatPosTransform()) {
            glm::vec3 scale = transform().localScale();
            transform().SetParent(&seat->transform(), true);
            transform().SetLocalPosition(glm::vec3(0.0f));
            // The seat sizes the cat in the hat, whatever the magician's own size on this screen.
            transform().SetLocalScale(scale);
        }
    }
    // Only stops new particles, so the trail already in the air can fade out.
    if (ps) ps->rateOverTime = 0;
    // The tweens were started on two owners, the component and its object, so both are cancelled.
    // A shrink or flight still running would otherwise keep changing the seated cat.
    engine::tween::Cancel(*this);
    engine::tween::Cancel(object());
}

void Cat::EnableHint() {
    if (hintParticles) hintParticles->SetActive(true);
    engine::Ref<Cat> self(this);
    engine::tween::DelayedCall(*this, RING_DELAY, [self] {
        if (!self || !self->hintRingTemplate) return;
        // The ring gets no parent and is placed in the world, so the cat's own scale, mirroring
        // and tilt do not affect it; the rotation set below is the identity.
        engine::Object& ring = MiniGames::PlayBurst(*self->hintRingTemplate, nullptr);
        ring.transform().SetPosition(self->transform().position());
        ring.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    });
}

void Cat::DisableHint() {
    if (hintParticles) hintParticles->SetActive(false);
}

void Cat::EnableTutorialHand() {
    if (tutorialHand) tutorialHand->SetActive(true);
}

void Cat::DisableTutorialHand() {
    if (tutorialHand) tutorialHand->SetActive(false);
}

// False as well for a cat that has no hand at all.
bool Cat::TutorialHandActive() const {
    return tutorialHand && tutorialHand->activeSelf();
}

}  // namespace MiniGames::FindCats
