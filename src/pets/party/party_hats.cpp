/*
 * Each function reaches the pet through the room's DressupController and does nothing when there
 * is none. Putting a hat on and taking it off both select the pet first.
 */
#include "pets/party/party_hats.hpp"

#include "engine/core/object.hpp"
#include "pets/pet_behaviour.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/skins/skeleton_slot_attachment.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "wardrobe/dressup_controller.hpp"

namespace party {
namespace {
constexpr const char* kPutOnSound = "QV-dressup-item-on";

// The hat as made for the pet's rig.
SkeletonSlotAttachment ForRigOf(Pet::PetBehaviour& _pet, const SkeletonSlotAttachment& _hat) {
    // The party shares one hat among many pets, so the rig's skeleton asset is set on a copy.
    SkeletonSlotAttachment hat = _hat;
    if (_pet.petAnimationsController) hat.skeletonDataAsset = _pet.petAnimationsController->GetSkeletonDataAsset();
    return hat;
}
}  // namespace

void PreviewHat(Pet::PetBehaviour& _pet, const SkeletonSlotAttachment& _hat) {
    DressUp::DressupController* wardrobe = DressUp::DressupController::instance();
    if (!wardrobe) return;
    wardrobe->SelectPet(_pet);
    // No sound is played when the wardrobe turns the preview down.
    if (!wardrobe->PreviewOnPet(_pet, ForRigOf(_pet, _hat))) return;
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(kPutOnSound);
}

void RemoveHat(Pet::PetBehaviour& _pet, const SkeletonSlotAttachment& _hat) {
    DressUp::DressupController* wardrobe = DressUp::DressupController::instance();
    if (!wardrobe) return;
    // RemoveAttachment is given no pet, so the right one has to be selected just before it.
    wardrobe->SelectPet(_pet);
    wardrobe->RemoveAttachment(_hat);
}

void RedressFromWornList(Pet::PetBehaviour& _pet) {
    if (DressUp::DressupController* wardrobe = DressUp::DressupController::instance())
        wardrobe->LoadOriginAttachments(_pet);
}

}  // namespace party
