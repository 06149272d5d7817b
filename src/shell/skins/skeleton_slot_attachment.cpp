#include "shell/skins/skeleton_slot_attachment.hpp"

#include "engine/core/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/skeleton/rigs.hpp"

#include <optional>

namespace {

struct Found {
    int slot = 0;
    std::shared_ptr<const engine::Attachment> attachment;
};

// The skin's first attachment of that name, in any slot.
std::optional<Found> FindByName(const engine::Skin& skin, std::string_view name) {
    // The key is a slot and a name. When several slots share the name, one call gives just the
    // first, so GetAttachedSkin dresses only that slot.
    for (const auto& [key, attachment] : skin.attachments())
        if (key.second == name && attachment) return Found{key.first, attachment};
    return std::nullopt;
}

}  // namespace

void SkeletonAttachmentInfo::SetSkinSlotName(std::string name) {
    if (skinSlotName.empty() || skinSlotName == NO_SLOT) skinSlotName = std::move(name);
}

const engine::Sprite* SkeletonAttachmentInfo::Picture() const {
    return sprite ? sprite : engine::Rigs::FindSprite(spritePath);
}

std::shared_ptr<const engine::Skin> SkeletonSlotAttachment::Template(const engine::SkeletonData& skeletonData) const {
    std::shared_ptr<const engine::Skin> stand_ins = skeletonData.FindSkin(skinTemplateName);
    if (!stand_ins) engine::ReportMissing("skin", skeletonData.name + "/" + skinTemplateName);
    return stand_ins;
}

std::shared_ptr<engine::Skin> SkeletonSlotAttachment::GetAttachedSkin(const engine::SkeletonData& skeletonData) const {
    auto skin = std::make_shared<engine::Skin>(std::string(ATTACHED_SKIN_NAME));
    std::shared_ptr<const engine::Skin> stand_ins = Template(skeletonData);
    // Without a template the caller gets an empty skin, never null.
    if (!stand_ins) return skin;
    for (const SkeletonAttachmentInfo& info : attachments) {
        std::optional<Found> stand_in = FindByName(*stand_ins, info.skinSlotName);
        if (!stand_in) {
            // The item names a place the template does not have: that picture is left out.
            engine::ReportMissing("attachment", skinTemplateName + "/" + info.skinSlotName);
            continue;
        }
        const engine::Sprite* picture = info.Picture();
        // An item without a picture is skipped, and the remaining ones are still put on.
        if (!picture) continue;
        std::shared_ptr<engine::Attachment> worn = stand_in->attachment->RemappedTo(*picture);
        // Cancels the picture's own density. At 0.01 units per pixel, a picture with 100 pixels
        // per unit gets a factor of 1 and keeps its scale, while one with 200 gets 2.
        float to_units = picture->pixelsPerUnit * unitsPerPixel;
        worn->scaleX *= to_units;
        worn->scaleY *= to_units;
        skin->SetAttachment(stand_in->slot, info.skinSlotName, std::move(worn));
    }
    return skin;
}

std::shared_ptr<engine::Skin> SkeletonSlotAttachment::RemoveAllAttachments(
    const engine::SkeletonData& skeletonData) const {
    auto skin = std::make_shared<engine::Skin>(std::string(ATTACHED_SKIN_NAME));
    std::shared_ptr<const engine::Skin> stand_ins = Template(skeletonData);
    if (!stand_ins) return skin;
    skin->AddSkin(*stand_ins);
    // A name may sit in several slots, so the search starts afresh after each removal until none
    // is left.
    for (const SkeletonAttachmentInfo& info : attachments)
        while (std::optional<Found> listed = FindByName(*skin, info.skinSlotName))
            skin->RemoveAttachment(listed->slot, info.skinSlotName);
    return skin;
}
