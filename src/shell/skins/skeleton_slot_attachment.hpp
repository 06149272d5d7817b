// One clothes item for a rig, described as pictures that replace stand-in attachments of a template skin ("clothes"
// in every pet rig). It builds the skin that the wardrobe and the birthday party add to a pet's look; a clothes
// purchasable refers to one. The item is read-only at run time and builds a fresh skin on every call.
#pragma once

#include "engine/skeleton/skeleton_data.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Sprite;
}

// One picture of a clothes item and the template attachment it takes the place of.
struct SkeletonAttachmentInfo {
    static constexpr std::string_view NO_SLOT = "<None>";

    // The picture; when unset it is looked up by `spritePath`, the picture's name.
    const engine::Sprite* sprite = nullptr;
    std::string spritePath;
    // The name of the template skin's attachment that the picture replaces.
    std::string skinSlotName;
    std::shared_ptr<const engine::SkeletonData> skeletonDataAsset;

    void SetSpritePath(std::string path) { spritePath = std::move(path); }
    const std::string& SkinSlotName() const { return skinSlotName; }
    // Only the first real choice sticks: a name is taken only while none (or "<None>") is set.
    void SetSkinSlotName(std::string name);
    // The picture to show, looked up by name when it is not set; null, reported as missing, when there is none.
    const engine::Sprite* Picture() const;
};

class SkeletonSlotAttachment {
public:
    static constexpr std::string_view ATTACHED_SKIN_NAME = "AttachedSkin";
    // Clothes pictures are drawn at this many world units per picture pixel, whatever their atlas says.
    static constexpr float UNITS_PER_PIXEL = 0.01f;

    // The item's name: what a pet's worn list stores.
    std::string name;
    std::shared_ptr<const engine::SkeletonData> skeletonDataAsset;
    // The skin of that rig holding the stand-in attachments.
    std::string skinTemplateName;
    std::vector<SkeletonAttachmentInfo> attachments;
    // World units per picture pixel for this item; pictures drawn at a rig's own density set the rig's.
    float unitsPerPixel = UNITS_PER_PIXEL;

    // A new skin holding the item's pictures, each in the place of the template attachment it names. The caller adds
    // it to the pet's current skin. It holds only what the item dresses: the rigs' slots show the template's stand-ins
    // by name, so a copy of the whole template would put every stand-in on the pet. Pictures carry their own
    // textures; the skeleton's material draws them as it draws the pet.
    std::shared_ptr<engine::Skin> GetAttachedSkin(const engine::SkeletonData& skeletonData) const;
    // A new skin with the template's attachments except the listed ones.
    std::shared_ptr<engine::Skin> RemoveAllAttachments(const engine::SkeletonData& skeletonData) const;

private:
    // The template skin; null, reported as missing, when the rig lacks it.
    std::shared_ptr<const engine::Skin> Template(const engine::SkeletonData& skeletonData) const;
};
