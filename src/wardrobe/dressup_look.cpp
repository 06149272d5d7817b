// Building a pet's look: the default skin of its breed and stage, with each worn (or tried-on) item's pictures in
// the places of the rig's clothes stand-ins.
#include "wardrobe/dressup_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "pets/pet_behaviour.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/skins/skeleton_slot_attachment.hpp"

namespace DressUp {
namespace {
// Null stands for no animations controller, no skeleton, or a skeleton that fails to initialize,
// so callers need a single check.
engine::SkeletonAnimation* SkeletonOf(Pet::PetBehaviour& _pet) {
    if (!_pet.petAnimationsController) return nullptr;
    engine::SkeletonAnimation* skeleton = _pet.petAnimationsController->GetSkeletonAnimation();
    return skeleton && skeleton->Initialize(false) ? skeleton : nullptr;
}
}  // namespace

void DressupController::SelectPet(Pet::PetBehaviour& _pet) {
    selectedPet = engine::Ref<Pet::PetBehaviour>(&_pet);
    engine::SkeletonAnimation* skeleton = SkeletonOf(_pet);
    // Cleared when the pet has no usable skeleton; otherwise the previously selected pet's
    // skeleton would be dressed in its place.
    selectedSkeleton = skeleton ? engine::Ref<engine::SkeletonAnimation>(skeleton) : nullptr;
}

const SkeletonSlotAttachment* DressupController::FindAttachment(const std::string& _name,
                                                                engine::SkeletonAnimation* _skeleton) {
    // The name alone does not decide: the item's skeleton data must carry the same name as this
    // skeleton's. The attachments list is searched first and wins over extraLooks_ on equal names.
    // The lists keep ownership of the returned item.
    if (_skeleton && _skeleton->valid())
        for (const auto* list : {&attachments, &extraLooks_})
            for (const std::shared_ptr<const SkeletonSlotAttachment>& item : *list)
                if (item && item->name == _name && item->skeletonDataAsset &&
                    item->skeletonDataAsset->name == _skeleton->data().name)
                    return item.get();
    engine::log::Error("Attachment with name {} was not found or selectedSkeleton is not set!", _name);
    return nullptr;
}

const SkeletonSlotAttachment* DressupController::FindAttachment(const std::string& _name) {
    return FindAttachment(_name, selectedSkeleton.get());
}

void DressupController::ClearLook(engine::SkeletonAnimation& _skeleton, const std::string& _defaultSkin) {
    // Copies the breed's skin into a new one, so the skin held in the skeleton data is not the one
    // worn. An unknown default skin leaves an empty look under that name.
    auto look = std::make_shared<engine::Skin>(_defaultSkin);
    if (std::shared_ptr<const engine::Skin> breed = _skeleton.data().FindSkin(_defaultSkin)) look->AddSkin(*breed);
    _skeleton.skeleton().SetSkin(look);
    // Slots keep their old pictures until they are reset, so this must follow SetSkin.
    _skeleton.skeleton().SetSlotsToSetupPose();
}

void DressupController::AddToLook(engine::SkeletonAnimation& _skeleton, const SkeletonSlotAttachment& _attachment) {
    auto look = std::make_shared<engine::Skin>(_skeleton.skeleton().skin() ? _skeleton.skeleton().skin()->name() : "");
    if (const engine::Skin* present = _skeleton.skeleton().skin()) look->AddSkin(*present);
    // Added after the present look, so where both fill the same place the item's picture replaces
    // the one already there.
    look->AddSkin(*_attachment.GetAttachedSkin(_skeleton.data()));
    _skeleton.skeleton().SetSkin(look);
    _skeleton.skeleton().SetSlotsToSetupPose();
}

void DressupController::DressInList(engine::SkeletonAnimation& _skeleton, const std::string& _defaultSkin,
                                    const std::vector<std::string>& _names) {
    // Starting from the bare breed skin makes the result depend on the list alone. For "3-collar"
    // and "2-hat" the look grows from breed to breed with collar, then gains the hat. A name that
    // is not found is logged by FindAttachment and skipped.
    ClearLook(_skeleton, _defaultSkin);
    for (const std::string& name : _names)
        if (const SkeletonSlotAttachment* item = FindAttachment(name, &_skeleton)) AddToLook(_skeleton, *item);
}

void DressupController::LoadOriginAttachments(Pet::PetBehaviour& _pet) {
    // Dressing a pet this way also makes it the selected one, and the check below relies on
    // selectedSkeleton having just been set.
    SelectPet(_pet);
    if (selectedSkeleton) DressInList(*selectedSkeleton, _pet.GetDefaultSkin(), _pet.GetOriginAttachments());
}

void DressupController::LoadPreviewAttachments(Pet::PetBehaviour& _pet) {
    SelectPet(_pet);
    // Rebuilds the whole look from the preview list, so LoadOriginAttachments is enough to undo a
    // try-on visually.
    if (selectedSkeleton) DressInList(*selectedSkeleton, _pet.GetDefaultSkin(), _pet.GetPreviewAttachments());
}

void DressupController::LoadOriginAttachments(engine::SkeletonAnimation& _skeleton, const std::string& _defaultSkin,
                                              const std::vector<std::string>& _attachments) {
    // DressInList reads the skeleton and its data unchecked, so initialization has to succeed
    // first.
    if (!_skeleton.Initialize(false)) return;
    DressInList(_skeleton, _defaultSkin, _attachments);
}

}  // namespace DressUp
