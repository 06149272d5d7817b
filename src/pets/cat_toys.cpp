// The cat's plays with the fan, the chimes, the pinata and the hiding bush: whether it may start one, its half of
// the play in step with the toy's, and how it leaves the toy afterwards, paid in coins.
#include "economy/coins/coin_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween.hpp"
#include "pets/cat.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/chimes_controller.hpp"
#include "rooms/toys/fan_controller.hpp"
#include "rooms/toys/hiding_bush_controller.hpp"
#include "rooms/toys/pinata_controller.hpp"
#include "shell/animation/animations_controller.hpp"

namespace Pet {
namespace {
constexpr int kBodyTrack = 0;

// A toy that stands mirrored (its cat side turned towards the room) mirrors a cat parented to it as well.
bool MirroredBy(const engine::Transform& child) {
    const engine::Transform* parent = child.parent();
    // A negative determinant means an odd number of mirrored axes: scale (-1, 1, 1) gives -1 and
    // counts, (-1, -1, 1) gives 1 and is just a half turn. The parent's whole world matrix is
    // used, so a mirror further up the hierarchy counts as well. Without a parent the answer is
    // false.
    return parent && glm::determinant(glm::mat3(parent->localToWorld())) < 0.0f;
}

Rotation Opposite(Rotation rotation) {
    return rotation == Rotation::Left ? Rotation::Right : Rotation::Left;
}

template <class Toy>
bool ToyAvailable(Toy* toy) {
    return toy && toy->object().activeInHierarchy();
}

// A draggable toy is offered only while it stands in the room.
template <class Toy>
bool DraggableToyAvailable(Toy* toy) {
    return ToyAvailable(toy) && toy->dragController && !toy->IsInShelf();
}
}  // namespace

bool Cat::StartFanSequence() {
    // The toy, the cat's occupation and its needs are tested before anything changes, so a refusal
    // leaves the state and the idle timer untouched. The play itself waits for ExecuteFanSequence;
    // the other toys are split the same way.
    if (!DraggableToyAvailable(FanController::instance()) || IsOccupied(State::Fan) || HasActiveNeed()) return false;
    SetState(State::Fan);
    timeSinceLastIdleAction = 0;
    return true;
}

bool Cat::StartChimesSequence() {
    if (!DraggableToyAvailable(ChimesController::instance()) || IsOccupied(State::Chimes) || HasActiveNeed())
        return false;
    SetState(State::Chimes);
    timeSinceLastIdleAction = 0;
    return true;
}

bool Cat::StartPinataSequence() {
    // The pinata skips the shelf and drag controller tests of the other toys; being active is
    // enough.
    if (!ToyAvailable(PinataController::instance()) || IsOccupied(State::Pinata) || HasActiveNeed()) return false;
    SetState(State::Pinata);
    timeSinceLastIdleAction = 0;
    return true;
}

bool Cat::StartHidingBushSequence() {
    if (!DraggableToyAvailable(HidingBushController::instance()) || IsOccupied(State::HidingBush) || HasActiveNeed())
        return false;
    SetState(State::HidingBush);
    timeSinceLastIdleAction = 0;
    return true;
}

void Cat::FinishToyPlay(State _toy) {
    // The toy's state, as a number, tells the coin controller what is being paid for. Callers
    // finish the toy first; the cat turns to idling last, once its drag permission, parent and
    // obstacle are restored, so that no new action starts from a half-restored cat.
    if (CoinController* coins = CoinController::instance()) coins->SpawnCoins(false, int(_toy));
    SetDragAllowed(true);
    EnableUiModule();
    ResetParent(true);
    SetToObstacle();
    SetState(State::Idling);
}

void Cat::ExecuteFanSequence() {
    FanController* fan = FanController::instance();
    if (!fan) return;
    DisableUiModule();
    // The cat plays beside the fan, neither parented to it nor following a bone, and so remains an
    // obstacle, unlike in the other toy plays.
    SetToObstacle();
    SetDragAllowed(false);
    SetRotation(Rotation::Left);
    fan->StartSequence();
    // The cat's clips count from 0 and the toy's sequences from 1: index 2 goes with sequence 3.
    // Both must come from the same roll, or cat and toy would play different scenes.
    int i = animNames.toys.cats.fan.GetRandomIndex();
    fan->PlaySequence(i + 1);
    engine::Ref<Cat> self(this);
    PlayThen(animNames.toys.cats.fan.GetByIndex(i), [self] {
        // The fan is finished and the coins paid in the exit's callback, not when the clip ends.
        // The cat and the fan are looked up again there, as either may have gone in the meantime.
        self->FindAvailablePositionAfterSequence(FAN_EXIT_OFFSET.x, FAN_EXIT_OFFSET.y, false, [self] {
            if (!self) return;
            if (FanController* fan = FanController::instance()) fan->FinishSequence();
            self->FinishToyPlay(State::Fan);
        });
    });
}

void Cat::ExecuteChimesSequence() {
    ChimesController* chimes = ChimesController::instance();
    if (!chimes) return;
    DisableUiModule();
    // The cat is carried by the chimes from here on, so it stops being an obstacle of its own;
    // FinishToyPlay makes it one again.
    DisableObstacle();
    SetDragAllowed(false);
    SetParent(chimes->GetSortingGroupTransform().object());
    // Following the "placeholder" bone keeps the cat in step with the swinging toy; without a
    // skeleton it just stays under the new parent.
    if (chimes->GetSkeletonRenderer()) EnableBoneFollower(*chimes->GetSkeletonRenderer(), "placeholder");
    SetRotation(Rotation::Left);
    chimes->StartSequence();
    int i = animNames.toys.cats.chimes.GetRandomIndex();
    chimes->PlaySequence(i + 1);
    engine::Ref<Cat> self(this);
    PlayThen(animNames.toys.cats.chimes.GetByIndex(i), [self] {
        // The bone is let go before a way out is sought, or it would go on setting the cat's
        // position. The exit range runs from -0.5 to -0.05, so both ends lie on the same side of
        // the cat.
        self->DisableBoneFollower();
        self->FindAvailablePositionAfterSequence(CHIMES_EXIT_OFFSET.x, CHIMES_EXIT_OFFSET.y, false, [self] {
            if (!self) return;
            if (ChimesController* chimes = ChimesController::instance()) chimes->FinishSequence(false);
            self->FinishToyPlay(State::Chimes);
        });
    });
}

void Cat::ExecutePinataSequence() {
    PinataController* pinata = PinataController::instance();
    if (!pinata) return;
    pinata->StartSequence();
    // The cat's own sorting group is switched off before it moves under the pinata's, so that it
    // is sorted among the toy's parts.
    DisableSortingGroup();
    SetParent(pinata->GetSortingGroupTransform().object());
    DisableObstacle();
    DisableUiModule();
    if (pinata->GetSkeletonRenderer()) EnableBoneFollower(*pinata->GetSkeletonRenderer(), "placeholder");
    SetDragAllowed(false);
    SetRotation(Rotation::Left);
    int i = animNames.toys.cats.pinata.GetRandomIndex();
    // The pinata is also told whether a child is playing; the sequence number is the cat's index
    // plus one, as with the fan.
    pinata->PlaySequence(i + 1, currentStage == Stage::Child);
    engine::Ref<Cat> self(this);
    PlayThen(animNames.toys.cats.pinata.GetByIndex(i), [self] {
        self->DisableBoneFollower();
        // Both offsets are 0, so the search for a free spot is centred on where the cat already
        // stands.
        self->FindAvailablePositionAfterSequence(0.0f, 0.0f, false, [self] {
            if (self) self->FinishPinataSeqeunce();
        });
    });
}

void Cat::FinishPinataSeqeunce() {
    // The toy is released before FinishToyPlay frees the cat, and false tells it that the play ran
    // to its end.
    if (PinataController* pinata = PinataController::instance()) pinata->FinishSequence(false);
    FinishToyPlay(State::Pinata);
}

void Cat::ExecuteHidingBushSequence() {
    HidingBushController* bush = HidingBushController::instance();
    if (!bush) return;
    DisableUiModule();
    DisableObstacle();
    SetDragAllowed(false);
    // The bush is started once for both variants; the chosen one then prepares it for its own
    // scene. UI module, obstacle and dragging are already off by then, and
    // FinishHidingBushSequence gives them back for either.
    bush->StartSequence();
    if (engine::random::Value() <= HidingBushController::SCRATCH_SEQUENCE_CHANCE)
        ScratchBush();
    else
        JumpIntoBush();
}

void Cat::ScratchBush() {
    // Relies on ExecuteHidingBushSequence having just found the bush; the later callbacks look it
    // up afresh because time has passed.
    HidingBushController& bush = *HidingBushController::instance();
    bush.PrepareForScratchingSequence();
    SetParent(bush.GetSortingGroupTransform().object());
    SetRotation(Rotation::Left);
    engine::Ref<Cat> self(this);
    AnimateMovementToPosition(bush.GetScratchPosition(), true, [self] {
        HidingBushController* bush = HidingBushController::instance();
        if (!self || !bush) return;
        bush->PlayScratchSequence();
        // Facing is set again on arrival, so the scratch clip starts to the left whatever the walk
        // did to it.
        self->SetRotation(Rotation::Left);
        self->PlayThen(self->animNames.toys.cats.hidingBush.scratch, [self] {
            HidingBushController* bush = HidingBushController::instance();
            if (!bush) return;
            // After scratching, the cat first moves to the finish position; only on arrival is the
            // bush released and the play paid.
            self->AnimateMovementToPosition(bush->GetScratchFinishPosition(), true, [self] {
                if (self) self->FinishHidingBushSequence();
            });
        });
    });
}

void Cat::JumpIntoBush() {
    HidingBushController& bush = *HidingBushController::instance();
    bush.PrepareForJumpSequence();
    // The cat turns while still under its old parent, then plays the start clip on the spot.
    // Parenting waits for that clip's end, which is why the facing may need correcting below.
    SetRotationToLookAt(bush.GetJumpTargetPosition());
    engine::Ref<Cat> self(this);
    const HidingBushAnimations& names = animNames.toys.cats.hidingBush;
    PlayThen(names.jumpInStart, [self] {
        HidingBushController* bush = HidingBushController::instance();
        if (!bush || !bush->GetPlaceholderBone()) return;
        const HidingBushAnimations& names = self->animNames.toys.cats.hidingBush;
        self->SetParent(bush->GetSortingGroupTransform().object());
        // Still facing the bush under a mirrored bush.
        if (MirroredBy(self->transform())) self->SetRotation(Opposite(self->GetCurrentRotation()));
        bush->PlayJumpIn();
        // The simulated jump takes its time from the clip, so the cat reaches the bone as the
        // animation lands; a fixed number would drift apart from it if the clip changed.
        float duration = self->petAnimationsController->GetAnimationDuration(names.jumpIn);
        self->SimulateJumpAnimation(duration, duration, bush->GetPlaceholderBone()->object(),
                                    bush->GetJumpTargetPosition());
        self->PlayThen(names.jumpIn, [self] {
            // The names are fetched again through the cat in each callback, since the local
            // reference of the enclosing callback has ended by then.
            const HidingBushAnimations& names = self->animNames.toys.cats.hidingBush;
            self->PlayThen(names.jumpInEnd, [self] {
                HidingBushController* bush = HidingBushController::instance();
                if (!bush) return;
                // This roll picks the scene inside the bush, and again index plus one keeps the
                // bush on the matching sequence. When the cat's clip ends, JumpOutOfBush takes
                // over.
                int i = self->animNames.toys.cats.hidingBush.GetRandomIndex();
                bush->PlayBushSequence(i + 1);
                self->PlayThen(self->animNames.toys.cats.hidingBush.GetByIndex(i), [self] { self->JumpOutOfBush(); });
            });
        });
    });
}

void Cat::JumpOutOfBush() {
    HidingBushController* bush = HidingBushController::instance();
    if (!bush) return;
    // Read once and carried through the callbacks, so the cat lands at the very spot it turned
    // towards.
    glm::vec3 landing = bush->GetJumpOutPosition();
    SetRotationToLookAt(landing);
    // The cat is still parented to the bush. Under a mirrored one, a cat set to face right would
    // appear to face left, so the side is swapped.
    if (MirroredBy(transform())) SetRotation(Opposite(GetCurrentRotation()));
    engine::Ref<Cat> self(this);
    PlayThen(animNames.toys.cats.hidingBush.jumpOutStart, [self, landing] {
        HidingBushController* bush = HidingBushController::instance();
        if (!bush || !bush->GetPlaceholderBone()) return;
        const HidingBushAnimations& names = self->animNames.toys.cats.hidingBush;
        bush->PlayJumpOut();
        float duration = self->petAnimationsController->GetAnimationDuration(names.jumpOut);
        // The way out mirrors the way in: the clip's length times the jump, but the target is now
        // the landing spot outside the bush.
        self->SimulateJumpAnimation(duration, duration, bush->GetPlaceholderBone()->object(), landing);
        self->PlayThen(names.jumpOut, [self] {
            self->PlayThen(self->animNames.toys.cats.hidingBush.jumpOutEnd,
                           [self] { self->FinishHidingBushSequence(); });
        });
    });
}

void Cat::FinishHidingBushSequence() {
    // Scratching and jumping both end here: the bush is released first, then the cat is paid,
    // unparented and set to idling.
    if (HidingBushController* bush = HidingBushController::instance()) bush->FinishSequence();
    FinishToyPlay(State::HidingBush);
}

}  // namespace Pet
