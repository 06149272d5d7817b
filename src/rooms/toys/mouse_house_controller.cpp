/*
 * Runs the house as a chain of animation callbacks: OpenHouse prepares the mouse, the end of
 * "open" starts it, and the end of "close" hides it. houseOpen is set as soon as opening begins
 * and cleared only when "close" has played, so bell and door taps cannot restart the round in
 * between. Taps arrive through MouseHouseTapArea; bell and doors may open the house, while roof
 * and sign only animate.
 */
#include "rooms/toys/mouse_house_controller.hpp"

#include "framework/logging/log.hpp"
#include "pets/cat.hpp"
#include "rooms/toys/mouse.hpp"
#include "rooms/toys/toy_tap.hpp"
#include "shell/animation/animations_controller.hpp"

namespace {
constexpr int kBodyTrack = 0;
// Tap clips have tracks of their own, so they play over the doors' track 0 without replacing its
// clip, whose callback moves the round on.
constexpr int kBellTrack = 1;
constexpr int kRoofTrack = 2;
constexpr int kSignTrack = 3;

// A short tap animation on its own track, mixed out when it ends.
void PlayOnTrack(AnimationsController& control, const char* name, int track, float mix) {
    // The callback outlives this call, so it holds a Ref it can test, not the reference it was
    // given.
    engine::Ref<AnimationsController> held(control);
    control.SetEmptyAnimation(track, mix);
    control.SetAnimation(name, track).SetOnComplete([held, track, mix](engine::TrackEntry&) {
        if (held) held->SetEmptyAnimation(track, mix);
    });
}
}  // namespace

void MouseHouseController::Start() {
    animControl->SetAnimation("idleClosed", kBodyTrack).SetLoop(true);
}

void MouseHouseController::StartSequence(Pet::Cat& cat) {
    OpenHouse(&cat);
}

void MouseHouseController::TryToStartSequence() {
    if (!houseOpen) OpenHouse(nullptr);
}

void MouseHouseController::CancelSequence() {
    CloseHouse();
    if (!mouse) return;
    // A cat already chasing the mouse out here would be left chasing nothing: it gives up as if the mouse escaped.
    engine::Ref<Pet::Cat> chaser = mouse->assignedCat;
    // This clears assignedCat, so the chaser had to be copied before it.
    mouse->ResetMouseOnCancelAction();
    if (chaser && chaser->IsState({Pet::PetBehaviour::State::MouseChasing, Pet::PetBehaviour::State::MouseJump}))
        chaser->ExecuteMouseEscapedSequence();
}

void MouseHouseController::OpenHouse(Pet::Cat* cat) {
    if (!cat)
        for (const engine::Ref<Pet::Cat>& other : Pet::Cat::cats)
            if (other && other->GetCurrentState() == Pet::PetBehaviour::State::MouseHouse)
                other->SetState(Pet::PetBehaviour::State::Idling);
    // Set in place before the doors move, because the mouse rides out as soon as "open" has ended.
    if (mouse) mouse->PrepareForSequence(cat);
    houseOpen = true;
    engine::Ref<MouseHouseController> self(this);
    animControl->SetAnimation("open", kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (!self) return;
        self->animControl->SetAnimation("idleOpen", kBodyTrack).SetLoop(true);
        self->ActivateMouse();
    });
}

void MouseHouseController::CloseHouse() {
    engine::Ref<MouseHouseController> self(this);
    animControl->SetAnimation("close", kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (!self) return;
        self->animControl->SetAnimation("idleClosed", kBodyTrack).SetLoop(true);
        self->houseOpen = false;
        // Hidden only now, so that the mouse does not vanish while the doors are still closing.
        if (self->mouse) self->mouse->object().SetActive(false);
    });
}

void MouseHouseController::ActivateMouse() {
    Log::Message("activate mouse!");
    if (mouse) mouse->StartSequence();
}

void MouseHouseController::MouseReturned() {
    CloseHouse();
}

// The bell rings even while the house is open; only the opening depends on houseOpen.
void MouseHouseController::ClickBell() {
    PlayOnTrack(*animControl, "clickBellClosed", kBellTrack, MIX_DURATION);
    if (!houseOpen) OpenHouse(nullptr);
}

void MouseHouseController::ClickDoors() {
    TryToStartSequence();
}

void MouseHouseController::ClickRoof() {
    PlayOnTrack(*animControl, "clickRoofOpened", kRoofTrack, MIX_DURATION);
}

void MouseHouseController::ClickSign() {
    PlayOnTrack(*animControl, "clickSignClosed", kSignTrack, MIX_DURATION);
}

void MouseHouseTapArea::OnPointerDown(engine::PointerEventData&) {
    clickTime = toys::Now();
}

void MouseHouseTapArea::OnPointerUp(engine::PointerEventData&) {
    // The press time was stored by OnPointerDown on this same area, so each area times its own
    // taps.
    if (!house || !toys::IsTapRelease(clickTime)) return;
    switch (part) {
        case Part::Bell:
            house->ClickBell();
            break;
        case Part::Doors:
            house->ClickDoors();
            break;
        case Part::Roof:
            house->ClickRoof();
            break;
        case Part::Sign:
            house->ClickSign();
            break;
    }
}
