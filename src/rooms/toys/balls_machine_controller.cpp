/*
 * Turns presses on the machine's button into shots and keeps track of the balls in the room. A
 * press plays the button animation, and its release shoots unless a drag began in between;
 * `performingSequence` shuts out all three pointer handlers while it is set. `ShootBall` has
 * `SpawnBall` make and dress the ball, then pushes it out, while a delayed call on the ball
 * detaches it from the cannon. `spawnedBalls` holds the balls in the order they were shot, which
 * `DestroyOldestBall` relies on.
 */
#include "rooms/toys/balls_machine_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/tween/tween.hpp"
#include "pets/pet_behaviour.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/mini_ball.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/skins/skeleton_slot_attachment.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <algorithm>

namespace {
constexpr int kBodyTrack = 0;
constexpr const char* kButtonAnim = "button";

float Now() {
    return float(engine::Time::time());
}

bool SeveralTouches() {
    return engine::Input::touches().size() > 1;
}
}  // namespace

void BallsMachineController::Awake() {
    if (instance_) {
        engine::Destroy(object());
        return;
    }
    instance_ = engine::Ref<BallsMachineController>(this);
}

void BallsMachineController::Start() {
    if (animationsController) animationsController->SetAnimation(idleAnim, kBodyTrack).SetLoop(true);
}

// The hit is matched by object name, not identity, so the button's name has to be unlike that of
// other objects the pointer can enter.
bool BallsMachineController::OnButton(const engine::PointerEventData& _event) const {
    return buttonColliderGO && _event.entered && _event.entered->name() == buttonColliderGO->name();
}

void BallsMachineController::OnPointerDown(engine::PointerEventData& event) {
    if (SeveralTouches() || performingSequence || !OnButton(event)) return;
    // This delay limits only the press animation; shots have their own. After a press at 10.0 s
    // the next one counts from 10.5 s.
    if (Now() < nextButtonAvailableTime) return;
    nextButtonAvailableTime = Now() + BUTTON_DELAY;
    if (animationsController) animationsController->SetAnimation(kButtonAnim, kBodyTrack);
}

void BallsMachineController::OnPointerUp(engine::PointerEventData& event) {
    if (performingSequence) return;
    // The drag flag is cleared only after this check; cleared earlier, letting go of a dragged
    // machine over its button would fire a shot.
    if (OnButton(event)) OnShootButtonClicked();
    isDragging = false;
}

void BallsMachineController::OnDrag(engine::PointerEventData& event) {
    if (SeveralTouches() || performingSequence || isDragging || !event.entered) return;
    if (!OnButton(event) || !objectDragController) return;
    // Set before the hand-over so that later drag events of the same gesture do not start the drag
    // again.
    isDragging = true;
    objectDragController->ExecuteOnPointerDownActions();
}

void BallsMachineController::OnShootButtonClicked() {
    if (isDragging || Now() < nextShotAvailableTime || performingSequence) return;
    if (GameManager::InputShouldBeBlocked()) return;
    if (animationsController) animationsController->SetAnimation(kButtonAnim, kBodyTrack);
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(CLICK_SOUND);
    ShootBall(false, nullptr);
    // Only shots from the button set this delay; `ShootBallAndAssignToPet` calls `ShootBall`
    // directly and neither checks nor moves it.
    nextShotAvailableTime = Now() + SHOOT_DELAY;
}

void BallsMachineController::ShootBall(bool _assignSpecificPet, Pet::PetBehaviour* _pet) {
    MiniBall* ball = SpawnBall(_assignSpecificPet, _pet);
    if (animationsController) {
        engine::Ref<BallsMachineController> self(this);
        animationsController->SetAnimation(shootAnim, kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
            if (self && self->animationsController)
                self->animationsController->SetAnimation(self->idleAnim, kBodyTrack).SetLoop(true);
        });
    }
    // The push is given at once, while the ball is still parented to the cannon and scaling in;
    // the release follows later. Being an impulse, it gives a heavier ball less speed.
    if (ball && ball->rb && ballSpawnPos)
        ball->rb->AddForce(ballSpawnPos->transform().right() * shootPower, engine::ForceMode::Impulse);
}

MiniBall* BallsMachineController::SpawnBall(bool _assignSpecificPet, Pet::PetBehaviour* _pet) {
    if (!ballPrefab || !ballSpawnPos) return nullptr;
    engine::Object& container = engine::Instantiate(*ballPrefab, &ballSpawnPos->transform());
    container.transform().SetLocalPosition(glm::vec3(0.0f));
    container.SetActive(true);
    MiniBall* ball = container.GetComponentInChildren<MiniBall>(true);
    // A template without a `MiniBall` gives no ball, and the container just made is removed so
    // that it does not stay in the cannon.
    if (!ball) {
        engine::Destroy(container);
        return nullptr;
    }
    if (_assignSpecificPet && _pet) ball->InitializeForSpecificPet(*_pet);
    ball->SetCorrectSortingOrderForCannon();
    // With the default power of 6 this is 6 * 0.02 = 0.12 seconds. The scaling and the release
    // share it, so the ball is let go as it reaches full size.
    const float scaleIn = shootPower * SCALE_IN_SECONDS_PER_POWER;
    ball->AnimateScaleIn(scaleIn);
    engine::Ref<MiniBall> released(ball);
    // The release belongs to the ball: it never runs for a ball that has gone, and cancelling it touches no other.
    ball->releaseTweenId = engine::tween::DelayedCall(ball->object(), scaleIn, [released] {
        if (!released) return;
        released->ResetSortingOrder();
        if (engine::Object* root = released->GetContainerGO()) root->transform().SetParent(nullptr, true);
    });
    // Holds the release of the latest shot only; each ball keeps its own id as well.
    shootTweenId = ball->releaseTweenId;
    if (!miniBallAttachments.empty()) {
        int colour = engine::random::Range(0, int(miniBallAttachments.size()));
        const SkeletonSlotAttachment& look = *miniBallAttachments[std::size_t(colour)];
        // An entry without pictures leaves the ball's sprite as the template has it, but the
        // colour index is still set.
        if (!look.attachments.empty()) ball->SetBallSprite(look.attachments.front().Picture());
        ball->SetAttachmentIndex(colour);
    }
    spawnedBalls.emplace_back(ball);
    // The new ball is already counted, so the 24th entry is the first to trigger a removal.
    if (spawnedBalls.size() > std::size_t(MAX_BALL_COUNT)) DestroyOldestBall();
    return ball;
}

void BallsMachineController::DestroyOldestBall() {
    // Balls that are gone must be dropped first, because the search below dereferences every
    // entry. When each remaining ball has a pet, none is removed and the list stays as long as it
    // is.
    std::erase_if(spawnedBalls, [](const engine::Ref<MiniBall>& ball) { return !ball; });
    auto oldest = std::find_if(spawnedBalls.begin(), spawnedBalls.end(),
                               [](const engine::Ref<MiniBall>& ball) { return !ball->HasPetAssigned(); });
    if (oldest == spawnedBalls.end()) return;
    // The copy keeps hold of the ball after `erase` invalidates the iterator.
    engine::Ref<MiniBall> ball = *oldest;
    spawnedBalls.erase(oldest);
    ball->DisappearAndDestroySelf();
}

void BallsMachineController::CancelShootTween(MiniBall& _ball) {
    engine::tween::Cancel(_ball.releaseTweenId);
    // Reset only when it is this ball's release: with balls holding ids 7 and 8, cancelling 7
    // leaves 8 in place.
    if (shootTweenId == _ball.releaseTweenId) shootTweenId = 0;
}

void BallsMachineController::RemoveMiniBallFromSpawnedList(MiniBall& _ball) {
    std::erase_if(spawnedBalls, [&_ball](const engine::Ref<MiniBall>& ball) { return !ball || ball.get() == &_ball; });
}

bool BallsMachineController::IsInShelf() const {
    return objectDragController && objectDragController->inShelf;
}

void BallsMachineController::Flip(float _rootTargetYRotation, float _skeletonXRotation) {
    // A repeated flip to the same side ends here, so the tilt passed with it is not applied
    // either.
    if (transform().localEulerAngles().y == _rootTargetYRotation) return;
    transform().SetLocalEulerAngles({0.0f, _rootTargetYRotation, 0.0f});
    if (animationObject) animationObject->transform().SetLocalEulerAngles({_skeletonXRotation, 0.0f, 0.0f});
}
