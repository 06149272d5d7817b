// The horse's plays with the kicker, the lantern, the trumpet, the ice machine and the massager: whether it may start
// one, its half of the play in step with the toy's, and how it leaves the toy afterwards, paid in a coin.
#include "economy/coins/coin_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "pets/horse.hpp"
#include "rooms/toys/horses/ice_machine_controller.hpp"
#include "rooms/toys/horses/kicker_controller.hpp"
#include "rooms/toys/horses/lantern_controller.hpp"
#include "rooms/toys/horses/massager_controller.hpp"
#include "rooms/toys/horses/trumpet_controller.hpp"
#include "shell/animation/animations_controller.hpp"

namespace Pet {
namespace {
// Accepts null, so the Start methods can pass the result of instance() straight in.
template <class Toy>
bool Present(Toy* toy) {
    return toy && toy->object().activeInHierarchy();
}

// False for a null toy as well, so it means something only together with Present.
template <class Toy>
bool Shelved(Toy* toy) {
    return toy && toy->IsInShelf();
}
}  // namespace

// Shared gate of the five toys below. The toy's presence and shelf flags are worked out by the
// caller, which keeps this method free of the toy types.
bool Horse::MayTakeToy(bool _toyPresent, bool _toyInShelf, State _toy) const {
    return _toyPresent && !_toyInShelf && !IsOccupied(_toy) && !HasActiveNeed();
}

// Enters the state without executing it, and restarts the idle-action timer so that time spent
// idling before the toy does not carry over.
void Horse::TakeToy(State _toy) {
    SetState(_toy);
    timeSinceLastIdleAction = 0;
}

// Passes false for the shelf flag, so the kicker is judged by its presence alone; the massager
// does the same.
bool Horse::StartKickerSequence() {
    KickerController* kicker = KickerController::instance();
    if (!MayTakeToy(Present(kicker), false, State::Kicker)) return false;
    TakeToy(State::Kicker);
    return true;
}

bool Horse::StartLanternSequence() {
    LanternController* lantern = LanternController::instance();
    if (!MayTakeToy(Present(lantern), Shelved(lantern), State::Lantern)) return false;
    TakeToy(State::Lantern);
    return true;
}

bool Horse::StartTrumpetSequence() {
    TrumpetController* trumpet = TrumpetController::instance();
    if (!MayTakeToy(Present(trumpet), Shelved(trumpet), State::Trumpet)) return false;
    TakeToy(State::Trumpet);
    return true;
}

bool Horse::StartIceMachineSequence() {
    IceMachineController* machine = IceMachineController::instance();
    if (!MayTakeToy(Present(machine), Shelved(machine), State::IceMachine)) return false;
    TakeToy(State::IceMachine);
    return true;
}

bool Horse::StartMassagerSequence() {
    MassagerController* massager = MassagerController::instance();
    if (!MayTakeToy(Present(massager), false, State::Massager)) return false;
    TakeToy(State::Massager);
    return true;
}

// Takes the UI module and the drag away for the length of a play. Each play that calls this must
// reach a finish that gives both back: FinishToyPlay here, FinishBallooonMachineSequence for the
// balloon machine.
void Horse::BeginToyPlay() {
    DisableUiModule();
    SetDragAllowed(false);
}

// Common end of the five plays, called after the toy's own FinishSequence. It runs the same steps
// whatever the play changed: the lantern never reparents the horse, and the trumpet has already
// reset the parent and sorting group, yet both pass through ResetParent and EnableSortingGroup
// here. The coin call gets the state's integer value, so a changed enumerator value changes what
// is passed.
void Horse::FinishToyPlay(State _toy) {
    if (CoinController* coins = CoinController::instance()) coins->SpawnCoins(false, int(_toy));
    SetDragAllowed(true);
    ResetParent(true);
    EnableSortingGroup();
    EnableUiModule();
    SetToObstacle();
    SetState(State::Idling);
}

// The horse stops being an obstacle and moves under the kicker's sorting group, so both are drawn
// together during the play. When the animation ends it looks for a free place to stand, and only
// then does FinishKickerSeqeunce release it.
void Horse::ExecuteKickerSequence() {
    KickerController* kicker = KickerController::instance();
    if (!kicker) return;
    kicker->StartSequence();
    BeginToyPlay();
    DisableObstacle();
    SetParent(kicker->GetSortingGroupTransform().object());
    SetRotation(Rotation::Right);
    // One index keeps horse and toy in step: index 0 plays the horse's first animation with the
    // kicker's sequence 1.
    int i = animNames.toys.horses.kicker.GetRandomIndex();
    kicker->PlaySequence(i + 1);
    engine::Ref<Horse> self(this);
    PlayThen(animNames.toys.horses.kicker.GetByIndex(i), [self] {
        self->DisableBoneFollower();
        self->FindAvailablePositionAfterSequence(0.0f, 0.0f, false, [self] {
            // The search for a place may end after the horse has been destroyed, hence the check.
            if (self) self->FinishKickerSeqeunce();
        });
    });
}

// The toy may have disappeared during the play; the horse's half must be finished all the same, or
// its UI and drag would stay off. The other finishes follow the same pattern.
void Horse::FinishKickerSeqeunce() {
    if (KickerController* kicker = KickerController::instance()) kicker->FinishSequence(false);
    FinishToyPlay(State::Kicker);
}

// The horse plays beside the lantern, not on it: it keeps its parent and stays an obstacle, so it
// needs no search for a free place and finishes as soon as the animation ends.
void Horse::ExecuteLanternSequence() {
    LanternController* lantern = LanternController::instance();
    if (!lantern) return;
    lantern->StartSequence();
    BeginToyPlay();
    SetRotationToLookAt(lantern->transform().position());
    int i = animNames.toys.horses.lantern.GetRandomIndex();
    lantern->PlaySequence(i + 1);
    engine::Ref<Horse> self(this);
    PlayThen(animNames.toys.horses.lantern.GetByIndex(i), [self] {
        self->DisableBoneFollower();
        self->FinishLanternSeqeunce();
    });
}

void Horse::FinishLanternSeqeunce() {
    if (LanternController* lantern = LanternController::instance()) lantern->FinishSequence();
    FinishToyPlay(State::Lantern);
}

// Unlike the other plays, the animation is not drawn at random, and the trumpet is also told the
// horse's stage.
void Horse::ExecuteTrumpetSequence() {
    TrumpetController* trumpet = TrumpetController::instance();
    if (!trumpet) return;
    trumpet->StartSequence();
    BeginToyPlay();
    DisableObstacle();
    DisableSortingGroup();
    SetParent(trumpet->GetSortingGroupTransform().object());
    SetRotationToLookAt(trumpet->transform().position());
    // The two tunes take turns, the second first.
    bool first = prevTrumpetIndex == 1;
    // With prevTrumpetIndex at 0 this plays sequence 2 and stores 1; the next play finds 1, plays
    // sequence 1 and stores 0. The stored index is that of the sequence just played, counted from
    // 0.
    int sequence = first ? 1 : 2;
    prevTrumpetIndex = first ? 0 : 1;
    trumpet->PlaySequence(sequence, currentStage);
    const TrumpetAnimations& names = animNames.toys.horses.trumpet;
    engine::Ref<Horse> self(this);
    PlayThen(first ? names.sequence1 : names.sequence2, [self] {
        self->DisableBoneFollower();
        // The horse leaves the trumpet's hierarchy before it looks for a place, so the search,
        // which also gets TRUMPET_EXIT_BACK, starts from a horse that stands on its own.
        self->ResetParent(true);
        self->EnableSortingGroup();
        self->FindAvailablePositionAfterSequence(0.0f, 0.0f, TRUMPET_EXIT_BACK, false, [self] {
            if (self) self->FinishTrumpetSeqeunce();
        });
    });
}

void Horse::FinishTrumpetSeqeunce() {
    if (TrumpetController* trumpet = TrumpetController::instance()) trumpet->FinishSequence(false);
    FinishToyPlay(State::Trumpet);
}

void Horse::ExecuteIceMachineSequence() {
    IceMachineController* machine = IceMachineController::instance();
    if (!machine) return;
    machine->StartSequence();
    BeginToyPlay();
    DisableObstacle();
    SetParent(machine->GetSortingGroupTransform().object());
    SetRotationToLookAt(machine->transform().position());
    // The index picks only the horse's animation. The machine is told the stage and not the index,
    // so its sequence does not depend on the draw.
    int i = animNames.toys.horses.iceMachine.GetRandomIndex();
    machine->PlaySequence(currentStage);
    engine::Ref<Horse> self(this);
    PlayThen(animNames.toys.horses.iceMachine.GetByIndex(i), [self] {
        self->DisableBoneFollower();
        self->FindAvailablePositionAfterSequence(ICE_MACHINE_EXIT_OFFSET, ICE_MACHINE_EXIT_OFFSET, false, [self] {
            if (self) self->FinishIceMachineSeqeunce();
        });
    });
}

void Horse::FinishIceMachineSeqeunce() {
    if (IceMachineController* machine = IceMachineController::instance()) machine->FinishSequence();
    FinishToyPlay(State::IceMachine);
}

void Horse::ExecuteMassagerSequence() {
    MassagerController* massager = MassagerController::instance();
    if (!massager) return;
    massager->StartSequence();
    BeginToyPlay();
    DisableObstacle();
    SetParent(massager->GetSortingGroupTransform().object());
    int i = animNames.toys.horses.massager.GetRandomIndex();
    // The index also decides the side: 0 faces left and goes with the massager's sequence 1, any
    // other faces right and goes with index plus 1. A reordered animation list would therefore
    // need the sides checked too.
    SetRotation(i == 0 ? Rotation::Left : Rotation::Right);
    massager->PlaySequence(i + 1);
    engine::Ref<Horse> self(this);
    PlayThen(animNames.toys.horses.massager.GetByIndex(i), [self] {
        self->DisableBoneFollower();
        self->FindAvailablePositionAfterSequence(0.0f, 0.0f, false, [self] {
            if (self) self->FinishMassagerSeqeunce();
        });
    });
}

void Horse::FinishMassagerSeqeunce() {
    if (MassagerController* massager = MassagerController::instance()) massager->FinishSequence(false);
    FinishToyPlay(State::Massager);
}

}  // namespace Pet
