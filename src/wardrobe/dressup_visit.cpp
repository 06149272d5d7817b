// A visit to the wardrobe: the zoom in, the pets' turns on the podium, and the way back to the room.
#include "wardrobe/dressup_controller.hpp"

#include "ads/ad_location.hpp"
#include "ads/ad_services.hpp"
#include "economy/gifts/gift_item.hpp"
#include "economy/purchases/clothes_purchasable.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/pet_behaviour.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/animation/tween_animator.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/camera/gift_position_hints.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/hud/buttons_controller.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "wardrobe/dress_up_pointer.hpp"
#include "wardrobe/dressup_ui_controller.hpp"

#include <fmt/format.h>
#include <chrono>

namespace DressUp {
namespace {
// Entries are reported at multiples of this: the 5th, 10th and 15th visit send an event, the 6th
// does not. The first visit has an event of its own.
constexpr int kEnterEventEvery = 5;
// The cover's alpha at which it counts as gone.
constexpr float kFadedOut = 0.01f;

void Play(std::string_view clip) {
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(clip);
}

// The cover lies over the screen only while it fades: once faded out it is put away, so that nothing beneath it
// counts as covered.
void Fade(const engine::Ref<TweenAnimator>& fade) {
    // The cover is activated before its tween starts, because FadeOut may have switched it off
    // after an earlier fade.
    if (!fade) return;
    fade->object().SetActive(true);
    fade->PerformTween(0);
}

void FadeOut(const engine::Ref<TweenAnimator>& fade) {
    Fade(fade);
    if (!fade || fade->data.empty()) return;
    engine::Ref<TweenAnimator> cover = fade;
    // The wait covers the first tween's delay and duration: 0.2 + 0.5 would give 0.7 seconds. The
    // alpha is read only when the call fires, so a cover that was darkened again in the meantime
    // stays on.
    engine::tween::DelayedCall(fade->object(), fade->data.front().duration + fade->data.front().delay, [cover] {
        if (!cover) return;
        const engine::Image* image = cover->object().GetComponent<engine::Image>();
        if (image && image->color.a <= kFadedOut) cover->object().SetActive(false);
    });
}

void SetPanning(bool _on) {
    if (CameraMovementController* camera = CameraMovementController::instance()) camera->SetEnabled(_on);
}
}  // namespace

Pet::PetBehaviour* DressupController::GetSelectedPet() const {
    return selectedPet.get();
}

// Babies and pets inactive in the room are left out. The order of pets is kept, and
// selectedPetIndex counts within the list returned here, not within pets.
std::vector<engine::Ref<Pet::PetBehaviour>> DressupController::PetsThatCanTakePart() const {
    std::vector<engine::Ref<Pet::PetBehaviour>> taking;
    for (const engine::Ref<Pet::PetBehaviour>& pet : pets)
        if (pet && pet->object().activeInHierarchy() && !pet->IsBaby()) taking.push_back(pet);
    return taking;
}

void DressupController::SelectPetManually(Pet::PetBehaviour& _pet) {
    // The choice is remembered as a pet and not as an index, because the list of available pets is
    // rebuilt when the visit is set up.
    manuallySelectedPet = engine::Ref<Pet::PetBehaviour>(&_pet);
}

void DressupController::PrepareDressUp() {
    // dressUpActive turns true only after the zoom; during the zoom it is blockInput that turns a
    // second request away.
    if (blockInput || dressUpActive) return;
    // With nobody to dress there is no visit: refused before the camera or the input is touched.
    if (PetsThatCanTakePart().empty()) {
        engine::log::Info("The wardrobe stays shut: no hatched pet in the room");
        return;
    }
    if (correspondingGiftBox && !correspondingGiftBox->GetUnboxed()) correspondingGiftBox->Unbox();
    // The rows roll in to position 0, so their remembered spots must start at 0 as well, or the
    // arrows would step from where the last visit stood.
    currentScrollRectIndices.fill(0);
    if (wardrobeAnimationsController) wardrobeAnimationsController->SetAnimation("open", 0);
    // The podium stands before the wardrobe only while pets are dressed.
    if (podium) podium->object().SetActive(true);
    // Input and panning are locked before the camera starts, so that neither a tap nor a drag can
    // disturb the zoom.
    SetBlockInput(true);
    SetPanning(false);
    GameManager::PlaceAllObjects();
    CameraMovementController* camera = CameraMovementController::instance();
    engine::Ref<DressupController> self(this);
    // With or without a camera the setup runs ZOOM_DURATION later, so the fade started below has
    // the same time to cover the screen.
    if (camera)
        engine::tween::MoveLocal(camera->transform(), zoomPos, ZOOM_DURATION).OnComplete([self] {
            if (self) self->SetUpDressUp();
        });
    else
        engine::tween::DelayedCall(*this, ZOOM_DURATION, [self] {
            if (self) self->SetUpDressUp();
        });
    Fade(dressUpFadeIn);
    if (GiftPositionHints* hints = GiftPositionHints::instance()) hints->SetDressupState(true);
}

void DressupController::SendEnterEvent() {
    // The stat holds the visits before this one. It is written back on every entry, whether or not
    // an event was sent, so the count does not skip.
    const int entries = SavedStats::GetStat(ENTER_TIMES_STAT, 0);
    const int now = entries + 1;
    if (entries == 0)
        GoogleEventsManager::SendCustomEvent("Enter Times", "Dress Up", "first_enter_time",
                                             GoogleEventsManager::PlayTimeSeconds());
    else if (now % kEnterEventEvery == 0)
        GoogleEventsManager::SendCustomEvent("Enter Times", "Dress Up", fmt::format("entered_{0}_times", now),
                                             GoogleEventsManager::PlayTimeSeconds());
    SavedStats::SetStat(ENTER_TIMES_STAT, now);
}

void DressupController::SetUpDressUp() {
    availablePets = PetsThatCanTakePart();
    if (availablePets.empty()) {
        // Every pet left while the camera moved (a purchase undone, a scene change): back to the room at once.
        SetPanning(true);
        SetBlockInput(false);
        return;
    }
    FadeOut(dressUpFadeOut);
    // Cleared for each visit: the ad on leaving is asked for only if this has been set again by
    // then.
    canShowInterstitial = false;
    RollInRows();
    dressUpActive = true;
    SendEnterEvent();
    if (CameraMovementController* camera = CameraMovementController::instance())
        camera->transform().SetPosition(dressUpCamPos);
    // The first pet is the default. The loop replaces it when the manually chosen pet is in the
    // list, so a choice that can no longer take part falls back to index 0.
    selectedPetIndex = 0;
    for (std::size_t i = 0; i < availablePets.size(); ++i) {
        Pet::PetBehaviour& pet = *availablePets[i];
        pet.PrepareForDressUp();
        // All pets are placed at the right exit, the selected one too, which is then given the way
        // from there to the podium.
        pet.transform().SetPosition(exitPodiumPosRight);
        pet.SetRotation(Pet::Rotation::Left);
        if (manuallySelectedPet.get() == &pet) selectedPetIndex = int(i);
    }
    Pet::PetBehaviour& first = *availablePets[selectedPetIndex];
    SelectPet(first);
    first.SelectForDressUp(exitPodiumPosRight, PodiumBone(PLACEHOLDER_RIGHT), RIGHT);
    // Choosing makes sense only with two or more pets, so a single pet hides the buttons.
    for (const engine::Ref<engine::Object>& button : choiceButtons)
        if (button) button->SetActive(availablePets.size() > 1);
    if (dressUpUi) dressUpUi->SetActive(true);
    for (const engine::Ref<engine::Object>& hidden : disableDuringDressUp)
        if (hidden) hidden->SetActive(false);
    if (ShopController* shop = ShopController::instance()) shop->UpdateClothesPointers();
}

glm::vec3 DressupController::PodiumBone(const char* _bone) const {
    // Without a podium the answer is the origin; with an unloaded skeleton or an unknown bone it
    // is the podium's own position, so callers always get a usable point.
    if (!podium || !podium->valid()) return podium ? podium->transform().position() : glm::vec3(0.0f);
    engine::Bone* bone = podium->skeleton().FindBone(_bone);
    if (!bone) return podium->transform().position();
    // Bone positions are refreshed before the read, otherwise they could still be those of an
    // earlier pose. The result is in skeleton space and is turned into world space below.
    podium->skeleton().UpdateWorldTransform();
    return podium->transform().TransformPoint(glm::vec3(bone->worldPosition(), 0.0f));
}

void DressupController::ChooseNextPet() {
    if (blockInput || availablePets.empty()) return;
    prevPetIndex = selectedPetIndex;
    // Wraps at the end: with three pets, index 2 goes to 3 % 3 = 0. The old index is stored first,
    // because SwitchPet needs both.
    selectedPetIndex = (selectedPetIndex + 1) % int(availablePets.size());
    SwitchPet(PLACEHOLDER_RIGHT, exitPodiumPosLeft, exitPodiumPosRight, RIGHT);
}

void DressupController::ChoosePreviousPet() {
    if (blockInput || availablePets.empty()) return;
    prevPetIndex = selectedPetIndex;
    const int count = int(availablePets.size());
    // The count is added before the remainder because % keeps a negative sign in C++: from index 0
    // of three, -1 + 3 = 2 is the last pet, while -1 % 3 would be -1.
    selectedPetIndex = (selectedPetIndex - 1 + count) % count;
    // The mirror of the step forward: the old pet leaves to the right and the new one arrives from
    // the left.
    SwitchPet(PLACEHOLDER_LEFT, exitPodiumPosRight, exitPodiumPosLeft, LEFT);
}

void DressupController::SwitchPet(const char* _entryBone, glm::vec3 _leavingTo, glm::vec3 _arrivingFrom,
                                  const char* _side) {
    // The pointers belong to the leaving pet's clothes, so they go before the selection changes;
    // UpdateClothesPointers is called again once the new pet is selected.
    HidePricePointers();
    if (Pet::PetBehaviour* leaving = availablePets[prevPetIndex].get()) {
        LoadOriginAttachments(*leaving);
        leaving->ResetPreviewAttachments();
        leaving->DeselectFromDressUp(_leavingTo, _arrivingFrom, _side);
    }
    Pet::PetBehaviour* arriving = availablePets[selectedPetIndex].get();
    if (!arriving) return;
    SelectPet(*arriving);
    arriving->SelectForDressUp(_arrivingFrom, PodiumBone(_entryBone), _side);
    if (ShopController* shop = ShopController::instance()) shop->UpdateClothesPointers();
}

void DressupController::FinishDressUp() {
    if (blockInput || !dressUpActive) return;
    // With the UI present the decision is its own: it may open the pop-up and keep the visit
    // going, or call OnActualDressupFinish itself.
    if (DressupUIController* ui = DressupUIController::instance()) {
        ui->TryToFinishDressup();
        return;
    }
    OnActualDressupFinish();
}

void DressupController::SetBlockInput(bool _value) {
    blockInput = _value;
    if (pointersParent) pointersParent->SetActive(!_value);
    // Pointers are hidden while input is blocked. On release each is placed anew on the selected
    // skeleton, which may have moved or changed meanwhile.
    if (_value || !selectedSkeleton) return;
    for (const engine::Ref<DressUpPointer>& pointer : pricePointers)
        if (pointer) pointer->UpdatePosition(*selectedSkeleton);
}

void DressupController::HidePricePointers() {
    for (const engine::Ref<DressUpPointer>& pointer : pricePointers)
        if (pointer) pointer->object().SetActive(false);
}

void DressupController::OnActualDressupFinish() {
    // The manual choice counts for one visit; the next one starts with the first pet unless a pet
    // is chosen again.
    manuallySelectedPet = nullptr;
    // Stays blocked through the delay and the camera's way back, until CameraBackToRoom releases
    // it, so the finish cannot be started twice.
    SetBlockInput(true);
    if (wardrobeAnimationsController) wardrobeAnimationsController->SetAnimation("close", 0);
    Fade(dressUpFadeIn);
    Play("QV-dressup-approved");
    engine::Ref<DressupController> self(this);
    // The cover fades in during this delay, and the switch from podium to room happens after it.
    engine::tween::DelayedCall(*this, LEAVE_DELAY, [self] {
        if (!self) return;
        FadeOut(self->dressUpFadeOut);
        if (GiftPositionHints* hints = GiftPositionHints::instance()) hints->SetDressupState(false);
        self->ResetRows();
        self->dressUpActive = false;
        // The order matters: ShowAd comes last, so an ad is requested only when the other three
        // conditions hold, and the event is sent only when ShowAd returned true.
        if (Norvale::AdServices::CanShowAd(Norvale::AdLocation::KEYWORD_BRANCH_START_END) &&
            self->canShowInterstitial && GameManager::showInterstitials &&
            Norvale::AdServices::ShowAd(Norvale::AdLocation::KEYWORD_BRANCH_START_END, nullptr))
            GoogleEventsManager::SendCustomEvent("Ads", "Interstitial", "after_dressup");
        self->HidePricePointers();
        if (self->dressUpUi) self->dressUpUi->SetActive(false);
        // The visit's time passes once, and only for the pets that came along: the eggs and the others left in the
        // room kept their own timers running meanwhile.
        engine::WallClock::TimePoint entered = engine::WallClock::Now();
        for (const engine::Ref<Pet::PetBehaviour>& pet : self->availablePets) {
            if (!pet) continue;
            entered = std::min(entered, pet->dressUpEnterTime);
            pet->ResetPreviewAttachments();
            self->LoadOriginAttachments(*pet);
            pet->ReturnFromDressUp();
        }
        const double seconds = std::chrono::duration<double>(engine::WallClock::Now() - entered).count();
        // A second pass is needed, since the span is known only after every pet's entry time has
        // been compared.
        for (const engine::Ref<Pet::PetBehaviour>& pet : self->availablePets)
            if (pet) pet->CatchUpTimersBy(seconds);
        if (self->podium) self->podium->object().SetActive(false);
        // availablePets and selectedPetIndex must still be intact here, as the camera takes its x
        // from the selected pet.
        self->CameraBackToRoom();
        self->ShowRoomAgain();
    });
}

void DressupController::CameraBackToRoom() {
    CameraMovementController* camera = CameraMovementController::instance();
    engine::Ref<DressupController> self(this);
    // Shared by both ways out: run at once without a camera, or when the camera's move is
    // complete. Input and panning come back together.
    auto done = [self] {
        if (!self) return;
        self->SetBlockInput(false);
        SetPanning(true);
    };
    if (!camera) {
        done();
        return;
    }
    float x = camera->transform().localPosition().x;
    if (selectedPetIndex < int(availablePets.size()) && availablePets[selectedPetIndex])
        x = availablePets[selectedPetIndex]->transform().position().x;
    // The camera first jumps to the zoomed view at the pet's x, so that the move out starts from
    // the pet last dressed.
    camera->UpdatePosition({x, zoomPos.y, zoomPos.z});
    // Read back instead of reusing x: the tween then keeps whatever x UpdatePosition left the
    // camera at and changes only y and z.
    glm::vec3 here = camera->transform().localPosition();
    engine::tween::MoveLocal(camera->transform(), {here.x, roomCamPos.y, roomCamPos.z}, CAMERA_BACK_DURATION)
        .OnComplete(done);
}

void DressupController::ShowRoomAgain() {
    // Everything in the list is switched on, including objects that were already off before the
    // visit. This runs while the camera is still moving, with input locked until it arrives.
    for (const engine::Ref<engine::Object>& hidden : disableDuringDressUp)
        if (hidden) hidden->SetActive(true);
    if (ButtonsController* buttons = ButtonsController::instance()) buttons->TryToEnableButtons();
}

}  // namespace DressUp
