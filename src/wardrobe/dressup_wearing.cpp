// Wearing, trying on and taking off clothes on the pet on the podium, and the price bubbles that follow it.
#include "wardrobe/dressup_controller.hpp"

#include "economy/purchases/clothes_purchasable.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/pet_behaviour.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/skins/skeleton_slot_attachment.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "wardrobe/clothes_category.hpp"
#include "wardrobe/dress_up_pointer.hpp"
#include "wardrobe/dressup_notification.hpp"

#include <algorithm>

namespace DressUp {
namespace {
// Does nothing when there is no sounds controller, so callers need no check of their own.
void Play(std::string_view clip) {
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(clip);
}
}  // namespace

// Works as a switch: an item found in the preview list leaves both the worn and the preview list,
// and a new one joins both. _afterPurchase overrides this, so a bought item that was being tried
// on stays on. The result says whether the item was absent from the preview before the call, not
// whether it is worn now: a purchase of a previewed item returns false although the pet wears it.
bool DressupController::SetAttachment(const SkeletonSlotAttachment& _attachment, bool _afterPurchase) {
    if (blockInput || !selectedPet) return false;
    canShowInterstitial = true;
    Play("QV-dressup-item-on");
    std::vector<std::string>& worn = selectedPet->GetOriginAttachments();
    std::vector<std::string>& preview = selectedPet->GetPreviewAttachments();
    // Has to be read before MakeRoomFor, which takes the name itself out of the list.
    const bool was = Contains(preview, _attachment.name);
    MakeRoomFor(worn, _attachment.name);
    MakeRoomFor(preview, _attachment.name);
    if (!was || _afterPurchase) {
        worn.push_back(_attachment.name);
        preview.push_back(_attachment.name);
    }
    LoadPreviewAttachments(*selectedPet);
    return !was;
}

bool DressupController::SetAttachmentPreview(const SkeletonSlotAttachment& _attachment, bool _playSound) {
    // Blocked input stops a preview only while dressing up is active; otherwise the call still
    // goes through.
    if ((blockInput && dressUpActive) || !selectedPet) return false;
    canShowInterstitial = true;
    std::vector<std::string>& preview = selectedPet->GetPreviewAttachments();
    const bool was = Contains(preview, _attachment.name);
    if (!was && _playSound) Play("QV-dressup-item-on");
    // Only the preview list changes here, so the worn list keeps what RestoreClothes goes back to.
    MakeRoomFor(preview, _attachment.name);
    if (!was) preview.push_back(_attachment.name);
    Pet::PetBehaviour& pet = *selectedPet;
    LoadPreviewAttachments(pet);
    if (dressUpActive && engine::random::Range(0, 2) == 1 && pet.petAnimationsController) {
        // The clip ends in a later frame, so the callback tests the pet and its controller again
        // before starting the looping idle.
        engine::Ref<Pet::PetBehaviour> self(&pet);
        pet.petAnimationsController->SetAnimation(pet.animNames.dressUp.GetRandom(), 0)
            .SetOnComplete([self](engine::TrackEntry&) {
                if (self && self->petAnimationsController)
                    self->petAnimationsController->SetAnimation(self->animNames.idle.idle1, 0).SetLoop(true);
            });
    }
    return !was;
}

void DressupController::RemoveAttachment(const SkeletonSlotAttachment& _attachment) {
    Play("QV-dressup-item-off");
    if (!selectedPet) return;
    // The name leaves both lists, so an item that was merely tried on comes off as well.
    MakeRoomFor(selectedPet->GetOriginAttachments(), _attachment.name);
    MakeRoomFor(selectedPet->GetPreviewAttachments(), _attachment.name);
    LoadOriginAttachments(*selectedPet);
    LoadPreviewAttachments(*selectedPet);
}

// An owned item is switched on or off for real through SetAttachment, one not yet owned just in
// the preview. A name that FindAttachment does not know ends the call before anything changes.
void DressupController::PreparePreview(Purchases::ClothesPurchasable& _item) {
    if (blockInput || !_item.attachment || !selectedPet) return;
    const SkeletonSlotAttachment* attachment = FindAttachment(_item.attachment->name);
    if (!attachment) return;
    auto* pointer = _item.pricePointer ? _item.pricePointer->GetComponent<DressUpPointer>() : nullptr;
    if (pointer && selectedSkeleton) pointer->Setup(*selectedSkeleton, _item);
    _item.SetupUiElements();
    if (_item.Acquired()) {
        // The guards above already exclude blocked input and a missing pet, so false means the
        // item was taken off and its bubble has to go.
        if (!SetAttachment(*attachment, false)) _item.DisablePointer();
        SavedStats::SetStat(_item.WasSeenStatKey(), 1);
    } else if (SetAttachmentPreview(*attachment, true)) {
        if (pointer && selectedSkeleton) pointer->Setup(*selectedSkeleton, _item);
    } else {
        _item.DisablePointer();
    }
    _item.HideDressupNotificationHints();
    _item.onPreviewEvent.Emit();
}

// SetAttachmentPreview works on the selected pet, so _pet is selected for the call and the former
// selection is put back afterwards. With no former selection, _pet stays selected. The result is
// true even when the switch took the look off.
bool DressupController::PreviewOnPet(Pet::PetBehaviour& _pet, const SkeletonSlotAttachment& _look) {
    if (blockInput && dressUpActive) return false;
    // A look counts as known when both name and skeleton asset match; the same name on another
    // skeleton is stored as a second look.
    const bool known = std::any_of(extraLooks_.begin(), extraLooks_.end(), [&](const auto& look) {
        return look->name == _look.name && look->skeletonDataAsset == _look.skeletonDataAsset;
    });
    if (!known) extraLooks_.push_back(std::make_shared<SkeletonSlotAttachment>(_look));
    engine::Ref<Pet::PetBehaviour> selected = selectedPet;
    SelectPet(_pet);
    SetAttachmentPreview(_look, false);
    if (selected && selected.get() != &_pet) SelectPet(*selected);
    return true;
}

// Drops what was tried on and loads the worn list again.
bool DressupController::RestoreClothes(Pet::PetBehaviour& _pet) {
    engine::Ref<Pet::PetBehaviour> selected = selectedPet;
    _pet.ResetPreviewAttachments();
    LoadOriginAttachments(_pet);
    if (selected && selected.get() != &_pet) SelectPet(*selected);
    return true;
}

bool DressupController::BindPricePointer(Purchases::ClothesPurchasable& _item, bool _preview) {
    if (!selectedPet || !selectedSkeleton || !_item.attachment || !_item.pricePointer) return false;
    const std::vector<std::string>& list =
        _preview ? selectedPet->GetPreviewAttachments() : selectedPet->GetOriginAttachments();
    // The bubble is set up just for an item in the chosen list; on false the pointer is left as it
    // was.
    if (!Contains(list, _item.attachment->name)) return false;
    auto* pointer = _item.pricePointer->GetComponent<DressUpPointer>();
    if (!pointer) return false;
    pointer->Setup(*selectedSkeleton, _item);
    return true;
}

}  // namespace DressUp
