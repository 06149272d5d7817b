/*
 * Plays the raccoon's outings as a chain of callbacks, with no per-frame update. Start may arm a
 * delayed message, which runs PlayWalkSequence; the end of each run starts the next leg, and the
 * third leads to PlayNearWindowSequence. Rise, reaction and duck follow in the same way, and
 * OnSequenceFinish raises the count and arms the message again. A link that fails to complete
 * would end the outings, so missing scene references are stepped over rather than treated as a
 * stop.
 */
#include "map/raccoon/racoon_room_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/render/drawing.hpp"
#include "engine/tween/tween.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/animation/animations_controller.hpp"

#include <cmath>

namespace {
constexpr const char* kCatsRoomVisits = "cats_room_enter_times";
constexpr const char* kWalkSequence = "PlayWalkSequence";
constexpr const char* kRun = "sideRun";
constexpr const char* kIdle = "idle1";
}  // namespace

void RacoonRoomController::Awake() {
    // The message must be registered before Start, since StartSequence invokes it by this name.
    RegisterMessage(kWalkSequence, [this] { PlayWalkSequence(); });
}

// Range leaves out its upper bound, so the draw gives 0 or 1. It is made once per Start, so a
// visit that draws 1 gets no raccoon from here at all.
void RacoonRoomController::Start() {
    if (visualTransform) visualTransform->SetActive(false);
    // The first visit of the room is the raccoon's to watch; it shows itself from the second on, every other visit.
    if (SavedStats::GetStat(kCatsRoomVisits, 0) > 1 && engine::random::Range(0, 2) == 0) StartSequence();
}

float RacoonRoomController::GetRandomDelay() const {
    return engine::random::Range(sequenceDelayRange.x, sequenceDelayRange.y);
}

void RacoonRoomController::StartSequence() {
    // The wait grows with the outings already finished: with the default range, the first comes
    // after 10 to 20 seconds and the third, with two played, after 30 to 60.
    Invoke(kWalkSequence, GetRandomDelay() * float(sequencesPlayed + 1));
}

// Layer, mask and size are set again on each round because the window part of the round before has
// changed them.
void RacoonRoomController::PlayWalkSequence() {
    if (rend) {
        rend->sortingLayerName = defaultLayer;
        rend->sortingOrder = defaultLayerOrder;
        rend->maskInteraction =
            seenThroughWindows ? engine::MaskInteraction::VisibleInsideMask : engine::MaskInteraction::None;
    }
    if (visualTransform) {
        visualTransform->SetActive(true);
        visualTransform->transform().SetLocalScale(defaultSize);
    }
    if (leftSidePos1) transform().SetPosition(leftSidePos1->transform().position());
    // The inner callbacks use self without testing it, because MoveTo tests its own reference to
    // the same controller before it runs the action it was given.
    engine::Ref<RacoonRoomController> self(this);
    MoveTo(rightSidePos1, true, [self] {
        self->MoveTo(self->leftSidePos2, false,
                     [self] { self->MoveTo(self->rightSidePos2, true, [self] { self->PlayNearWindowSequence(); }); });
    });
}

void RacoonRoomController::MoveTo(const engine::Ref<engine::Object>& _targetPos, bool _flipRight,
                                  std::function<void()> _onFinishAction) {
    if (_flipRight)
        FlipRight();
    else
        FlipLeft();
    if (animControl) animControl->SetAnimation(kRun, 0).SetLoop(true);
    // Without a target the raccoon is moved to where it already stands, so the leg still lasts
    // walkDuration and its completion still starts the next one.
    glm::vec3 target = _targetPos ? _targetPos->transform().position() : transform().position();
    engine::Ref<RacoonRoomController> self(this);
    engine::tween::Move(*this, target, walkDuration).OnComplete([self, _onFinishAction] {
        if (self && _onFinishAction) _onFinishAction();
    });
}

// Taking the absolute value first makes a repeated flip harmless: 0.5 stays 0.5 here and becomes
// -0.5 in FlipLeft, however often either is called. Only the root is mirrored; the figure's size
// is set on visualTransform.
void RacoonRoomController::FlipRight() {
    glm::vec3 scale = transform().localScale();
    transform().SetLocalScale({std::abs(scale.x), scale.y, scale.z});
}

void RacoonRoomController::FlipLeft() {
    glm::vec3 scale = transform().localScale();
    transform().SetLocalScale({-std::abs(scale.x), scale.y, scale.z});
}

void RacoonRoomController::PlayNearWindowSequence() {
    if (rend) {
        rend->sortingLayerName = nearWindowLayer;
        rend->sortingOrder = nearWindowLayerOrder;
        if (seenThroughWindows) rend->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    }
    if (nearWindowLeftPos && nearWindowRightPos) {
        // The raccoon appears at a random point on the line between the markers: with x at 2 and
        // 6, a draw of 0.25 puts it at 3.
        float t = engine::random::Range(0.0f, 1.0f);
        glm::vec3 left = nearWindowLeftPos->transform().position();
        glm::vec3 right = nearWindowRightPos->transform().position();
        transform().SetPosition(left + (right - left) * t);
    }
    if (visualTransform) visualTransform->transform().SetLocalScale(nearWindowSize);
    if (animControl) animControl->SetAnimation(kIdle, 0, true).SetLoop(true);
    // The markers also give the heights: the left one the sill, the right one the ducked position.
    // They are local values applied to this transform, so the markers need the same parent space.
    // A sill of 1 gives a peak of 3.3.
    float sill = nearWindowLeftPos ? nearWindowLeftPos->transform().localPosition().y : transform().localPosition().y;
    float ducked = nearWindowRightPos ? nearWindowRightPos->transform().localPosition().y : sill;
    engine::Ref<RacoonRoomController> self(this);
    engine::tween::MoveLocalY(*this, sill + WINDOW_RISE, RISE_SECONDS)
        .Ease(engine::Ease::InCubic)
        .OnComplete([self, ducked] {
            if (!self) return;
            // Ducking is kept in one callback because two paths need it: at once when there is no
            // animation control, or after the reaction has played.
            auto duck = [self, ducked] {
                if (!self) return;
                engine::tween::MoveLocalY(*self, ducked, DUCK_SECONDS).Ease(engine::Ease::InCubic).OnComplete([self] {
                    if (self) self->OnSequenceFinish();
                });
            };
            if (!self->animControl) {
                duck();
                return;
            }
            const std::string& reaction = self->GetRandomReactionAnimName();
            self->animControl->SetAnimation(reaction, 0)
                .PlaySound(false, REACTION_SOUND_PREFIX + reaction)
                .SetOnComplete([duck](engine::TrackEntry&) { duck(); });
        });
}

const std::string& RacoonRoomController::GetRandomReactionAnimName() const {
    return REACTION_ANIM_NAMES[std::size_t(engine::random::Range(0, int(REACTION_ANIM_NAMES.size())))];
}

void RacoonRoomController::OnSequenceFinish() {
    // Counted before StartSequence, which reads the number for the next delay.
    ++sequencesPlayed;
    if (visualTransform) visualTransform->SetActive(false);
    StartSequence();
}
