#include "pets/party/party_hats.hpp"

#include "engine/core/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "pets/pet_behaviour.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/skins/skeleton_slot_attachment.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <memory>
#include <string>

namespace party {
namespace {
constexpr const char* kPutOnSound = "QV-dressup-item-on";
constexpr const char* kTakeOffSound = "QV-dressup-item-off";
constexpr const char* kPartySkinSuffix = "+party";

void PlaySound(const char* _name) {
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(_name);
}

// The pet's own skin with the hat's pictures over it, on the pet and on its mirrored duplicate.
void LayOver(engine::SkeletonAnimation& _skeleton, const std::string& _skin, const SkeletonSlotAttachment& _hat) {
    if (!_skeleton.Initialize(false)) return;
    const engine::SkeletonData& data = _skeleton.data();
    std::shared_ptr<const engine::Skin> own = data.FindSkin(_skin);
    if (!own) return;
    auto look = std::make_shared<engine::Skin>(_skin + kPartySkinSuffix);
    look->AddSkin(*own);
    look->AddSkin(*_hat.GetAttachedSkin(data));
    _skeleton.skeleton().SetSkin(std::move(look));
}

void Restore(engine::SkeletonAnimation& _skeleton, const std::string& _skin) {
    if (!_skeleton.Initialize(false)) return;
    const engine::Skin* worn = _skeleton.skeleton().skin();
    if (worn && worn->name() == _skin) return;
    _skeleton.skeleton().SetSkin(_skin);
}

template <class Step>
void EachSkeleton(Pet::PetBehaviour& _pet, Step _step) {
    AnimationsController* animations = _pet.petAnimationsController.get();
    if (!animations) return;
    if (engine::SkeletonAnimation* own = animations->GetSkeletonAnimation()) _step(*own);
    if (animations->syncedSkeleton) _step(*animations->syncedSkeleton);
}
}  // namespace

void PreviewHat(Pet::PetBehaviour& _pet, const SkeletonSlotAttachment& _hat) {
    if (RoomHooks::PreviewAttachment(_pet.object(), _hat)) return;
    const std::string skin = _pet.GetDefaultSkin();
    EachSkeleton(_pet, [&](engine::SkeletonAnimation& skeleton) { LayOver(skeleton, skin, _hat); });
    PlaySound(kPutOnSound);
}

void RemoveHat(Pet::PetBehaviour& _pet, const SkeletonSlotAttachment& _hat) {
    if (RoomHooks::RemoveAttachment(_pet.object(), _hat)) return;
    const std::string skin = _pet.GetDefaultSkin();
    bool wore = false;
    EachSkeleton(_pet, [&](engine::SkeletonAnimation& skeleton) {
        const engine::Skin* worn = skeleton.valid() ? skeleton.skeleton().skin() : nullptr;
        wore = wore || (worn && worn->name() != skin);
        Restore(skeleton, skin);
    });
    if (wore) PlaySound(kTakeOffSound);
}

void RedressFromWornList(Pet::PetBehaviour& _pet) {
    RoomHooks::LoadOriginAttachments(_pet.object());
}

}  // namespace party
