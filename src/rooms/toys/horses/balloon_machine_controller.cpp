/*
 * Turns button taps and a horse's play into balloons. A tap either starts a single shot or, when a
 * horse accepts, a shooting loop that repeats on a timer; events inside the skeleton's animations
 * then spawn and pop the balloons at the right moment. The flags isSpawningBalloons,
 * hasPetAssigned and performingSequence decide which input is accepted, and StopSpawningBalloons
 * is the common way back to the idle. Balloons created here stay in balloonsSpawned until they pop
 * or are destroyed and report back through RemoveSpawnedBalloon.
 */
#include "rooms/toys/horses/balloon_machine_controller.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "framework/logging/log.hpp"
#include "pets/horse.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/horses/balloon.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace {
constexpr const char* kIdle = "idle";
constexpr const char* kButton = "button";
constexpr const char* kShoot = "shoot";
constexpr float kLeftTurn = 180.0f;
constexpr float kLeftSkeletonTilt = -50.0f;

bool SeveralFingers() {
    return engine::Input::touches().size() > 1;
}
}  // namespace

void BalloonMachineController::Awake() {
    // Only the first machine becomes the instance; a later one destroys its object and connects no
    // events.
    if (instance_ && instance_.get() != this) {
        engine::Destroy(object());
        return;
    }
    instance_ = engine::Ref<BalloonMachineController>(this);
    engine::SkeletonAnimation* skeleton = animationsController ? animationsController->GetSkeletonAnimation() : nullptr;
    if (!skeleton) return;
    engine::Ref<BalloonMachineController> self(this);
    skeleton->state().event.Connect(id(), [self](engine::TrackEntry& entry, const engine::Event& event) {
        if (self) self->HandleBalloonEvents(entry, event);
    });
}

void BalloonMachineController::OnDestroy() {
    // A duplicate rejected by Awake also passes through here and must not clear the first
    // machine's entry.
    if (instance_.get() == this) instance_ = nullptr;
}

// Compares names, not identity, so another object with the collider's name also counts as the
// button. A missing object or collider is never the button.
bool BalloonMachineController::IsButton(const engine::Ref<engine::Object>& object) const {
    return object && buttonColliderGO && object->name() == buttonColliderGO->name();
}

// The press gives only the click and the button's movement; the shot waits for the release, which
// may still turn out to end a drag.
void BalloonMachineController::OnPointerDown(engine::PointerEventData& event) {
    if (SeveralFingers() || performingSequence) return;
    if (!IsButton(event.entered)) return;
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->PlayOneShot(CLICK_SOUND, audioSource.get(), 1.0f);
    animationsController->SetAnimation(kButton, BUTTON_TRACK);
}

void BalloonMachineController::OnPointerUp(engine::PointerEventData& event) {
    if (performingSequence) return;
    if (IsButton(event.entered)) OnShootButtonClicked();
    // Cleared after the button check, because OnShootButtonClicked reads it to refuse a release
    // that ends a drag.
    isDragging = false;
}

void BalloonMachineController::OnDrag(engine::PointerEventData& event) {
    if (SeveralFingers() || isDragging || !event.entered || hasPetAssigned || performingSequence) return;
    // A drag over the button is passed on to the drag controller, so the machine can be moved by
    // its button too. The flag makes this happen once per drag and keeps the release from
    // shooting.
    if (IsButton(event.entered)) {
        isDragging = true;
        if (objectDragController) objectDragController->ExecuteOnPointerDownActions();
    }
    StopSpawningBalloons();
}

void BalloonMachineController::OnShootButtonClicked() {
    if (isDragging || isSpawningBalloons || hasPetAssigned) return;
    animationsController->SetAnimation(kButton, IDLE_TRACK);
    std::vector<Pet::Horse*> accepted;
    Pet::Horse* asking = nullptr;
    for (Pet::PetBehaviour* pet : Pet::PetBehaviour::Pets()) {
        auto* horse = dynamic_cast<Pet::Horse*>(pet);
        if (!horse || !horse->CanPlayWithBalloonMachine()) continue;
        // Set as soon as one horse accepts. It makes the shooting loop below and refuses further
        // taps and drags until FinishSequence clears it.
        hasPetAssigned = true;
        accepted.push_back(horse);
        if (horse->currentState == Pet::State::AskingBalloonMachine) asking = horse;
    }
    // A horse already asking for the machine goes before a nearer one: with one at 2 units and an
    // asking one at 5, the one at 5 plays. If several ask, the last in the list wins. With no
    // horse accepted this is null and the machine fires a single shot.
    Pet::Horse* chosen = asking ? asking : FindNearestCat(accepted);
    if (chosen) {
        Log::Message("  >>>  Pet " + chosen->object().name() + " is playing with balloon machine", LogArea::PetActions);
        chosen->PlayWithBalloonMachine();
    }
    StartSpawningBalloons(hasPetAssigned);
}

// Null for an empty list. The first horse is taken whatever its distance, since best means nothing
// until then, and of two equally near the earlier one stays.
Pet::Horse* BalloonMachineController::FindNearestCat(const std::vector<Pet::Horse*>& horses) const {
    Pet::Horse* nearest = nullptr;
    float best = 0;
    glm::vec3 at = transform().position();
    for (Pet::Horse* horse : horses) {
        float distance = glm::distance(horse->transform().position(), at);
        if (!nearest || distance < best) {
            nearest = horse;
            best = distance;
        }
    }
    return nearest;
}

void BalloonMachineController::StartSpawningBalloons(bool setLoop) {
    // Set before the animation starts, so another tap is refused until StopSpawningBalloons clears
    // it.
    isSpawningBalloons = true;
    if (setLoop) {
        ShootingLoop();
        return;
    }
    engine::Ref<BalloonMachineController> self(this);
    animationsController->SetAnimation(kShoot, SHOOT_TRACK).SetOnComplete([self](engine::TrackEntry&) {
        if (self) self->AfterShootBalloonAnimation();
    });
}

// Each pass plays one shot and books the next pass after the length of that animation, so the
// shots follow one another until the timer is cancelled.
void BalloonMachineController::ShootingLoop() {
    engine::Ref<BalloonMachineController> self(this);
    animationsController->StopAnimationOnTrack(SHOOT_TRACK);
    animationsController->SetAnimation(kShoot, SHOOT_TRACK).SetOnComplete([self](engine::TrackEntry&) {
        // While the next pass is booked, or a play is being performed, the end of a shot is no
        // reason to stop. Otherwise the loop is over and this completion returns the machine to
        // rest.
        if (!self || engine::tween::IsTweening(self->shootingTweenId) || self->performingSequence) return;
        self->AfterShootBalloonAnimation();
    });
    float length = animationsController->GetAnimationDuration(kShoot);
    shootingTweenId = engine::tween::DelayedCall(object(), length, [self] {
        if (self) self->ShootingLoop();
    });
}

void BalloonMachineController::AfterShootBalloonAnimation() {
    animationsController->SetEmptyAnimation(SHOOT_TRACK, SHOOT_MIX_OUT);
    StopSpawningBalloons();
}

// Ends single shots and loops alike. The timer is cancelled first, or ShootingLoop would start
// another shot after the idle is set.
void BalloonMachineController::StopSpawningBalloons() {
    engine::tween::Cancel(shootingTweenId);
    shootingTweenId = 0;
    SetToIdle();
    animationsController->StopAnimationOnTrack(BUTTON_TRACK);
    isSpawningBalloons = false;
    // The loop walks a copy, so a change to the member list meanwhile cannot break the iteration.
    // Filled balloons are released now and filling ones when they are full; they stay listed until
    // they pop.
    for (const engine::Ref<Balloon>& balloon : std::vector(balloonsSpawned))
        if (balloon) balloon->QueueResetParent();
}

void BalloonMachineController::SetToIdle() {
    animationsController->SetAnimation(kIdle, IDLE_TRACK).SetLoop(true);
}

// The flag goes up before the loop starts, so button input is ignored and the end of a shot no
// longer stops the machine. A loop already begun by the tap is kept rather than restarted.
void BalloonMachineController::StartSequence() {
    performingSequence = true;
    if (!isSpawningBalloons) StartSpawningBalloons(true);
}

void BalloonMachineController::ShootSequenceBalloon(int animationIndex) {
    // Stored before the animation starts, because its "sequenceSpawn" event makes SpawnBalloon
    // read this index to aim the balloon: 2 plays "direction2" on the machine and then on the
    // balloon.
    sequenceIndex = animationIndex;
    engine::Ref<BalloonMachineController> self(this);
    animationsController->SetAnimation(fmt::format("direction{}", animationIndex), SHOOT_TRACK)
        .SetOnComplete([self](engine::TrackEntry&) {
            if (self) self->animationsController->StopAnimationOnTrack(SHOOT_TRACK);
        });
}

// Ends the spawning only when no horse holds the machine; with one assigned, or with nothing
// spawning, the call does nothing.
void BalloonMachineController::TryToFinishSequence() {
    if (!hasPetAssigned && isSpawningBalloons) FinishSequence(false);
}

// Without a full reset the balloons already out live on and pop by themselves or on an event. With
// it the skeleton returns to its setup pose and every listed balloon is destroyed without a pop.
void BalloonMachineController::FinishSequence(bool fullReset) {
    hasPetAssigned = false;
    performingSequence = false;
    StopSpawningBalloons();
    if (!fullReset) return;
    animationsController->StopAnimationOnTrack(SHOOT_TRACK);
    animationsController->SetToSetupPose();
    // The list is moved out first because a destroyed balloon calls RemoveSpawnedBalloon, which
    // edits balloonsSpawned and would upset a loop over it. The clear gives the moved-from vector
    // a definite empty state.
    std::vector<engine::Ref<Balloon>> balloons = std::move(balloonsSpawned);
    balloonsSpawned.clear();
    for (const engine::Ref<Balloon>& balloon : balloons) {
        if (balloon) engine::Destroy(balloon->object());
    }
    sequenceBalloon = nullptr;
}

bool BalloonMachineController::IsInShelf() const {
    return objectDragController && objectDragController->inShelf;
}

void BalloonMachineController::FlipRight() {
    Flip(0.0f, 0.0f);
}

void BalloonMachineController::FlipLeft() {
    Flip(kLeftTurn, kLeftSkeletonTilt);
}

// Turning left sets the root to 180 degrees about y and tilts the skeleton by -50 about x; turning
// right sets both to 0. If the root already has the wanted turn, the skeleton is left alone as
// well.
void BalloonMachineController::Flip(float rootTargetYRotation, float skeletonXRotation) {
    if (transform().localEulerAngles().y == rootTargetYRotation) return;
    transform().SetLocalEulerAngles({0.0f, rootTargetYRotation, 0.0f});
    if (animationsController) animationsController->transform().SetLocalEulerAngles({skeletonXRotation, 0.0f, 0.0f});
}

// Also drops entries whose balloon is gone. Forgetting the sequence balloon makes a later "pop"
// event do nothing, and a second call for the same balloon is harmless.
void BalloonMachineController::RemoveSpawnedBalloon(Balloon& balloon) {
    std::erase_if(balloonsSpawned, [&](const engine::Ref<Balloon>& held) { return !held || held.get() == &balloon; });
    if (sequenceBalloon.get() == &balloon) sequenceBalloon = nullptr;
}

void BalloonMachineController::SpawnBalloon(bool sequence) {
    if (!balloonPrefab || !spawnTransform) return;
    engine::Object& copy = engine::Instantiate(*balloonPrefab, &spawnTransform->transform());
    copy.SetActive(true);
    auto* balloon = copy.GetComponent<Balloon>();
    if (!balloon) return;
    // Dead entries go first so that the size used for the drawing order counts living balloons
    // only.
    std::erase_if(balloonsSpawned, [](const engine::Ref<Balloon>& held) { return !held; });
    if (sequence) {
        sequenceBalloon = engine::Ref<Balloon>(balloon);
        // The new balloon is not yet in the list: with two held it gets order -2, with none 0, so
        // each further one is drawn behind those before it.
        balloon->PlayAnimation(flySequenceParent, -int(balloonsSpawned.size()), true, sequenceIndex);
    } else {
        balloon->PlayAnimation(flySequenceParent, 1, false, 0);
    }
    balloonsSpawned.emplace_back(balloon);
}

// The names come from events placed in the machine's animations. A "pop" with no sequence balloon
// present is ignored.
void BalloonMachineController::HandleBalloonEvents(engine::TrackEntry&, const engine::Event& event) {
    if (event.name == "spawn") SpawnBalloon(false);
    if (event.name == "sequenceSpawn") SpawnBalloon(true);
    if (event.name == "pop" && sequenceBalloon) sequenceBalloon->Pop();
}
