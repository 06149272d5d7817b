/*
 * Answers lookups in a rig's data and places attachments on their bones. Skins keep attachments in
 * a map ordered by slot and then name, which string views can search without building a key, while
 * bones, slots, skins and animations are found by a linear scan that stops at the first match. A
 * miss comes back as null, or as the default time for a mix. Raw pointers handed out stay valid
 * only as long as the entry they came from.
 */
#include "engine/skeleton/skeleton_data.hpp"

#include "engine/core/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/skeleton/rigs.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;
}

const Sprite* Attachment::sprite() const {
    // The flag goes up before the search and stays up after a miss, so a missing picture is
    // searched for once per attachment. Both members are mutable: the first call writes to them
    // although the method is const.
    if (!looked_up_) {
        looked_up_ = true;
        if (kind == AttachmentKind::Region && !sprite_) sprite_ = Rigs::FindSprite(spriteName);
    }
    return sprite_;
}

std::shared_ptr<Attachment> Attachment::RemappedTo(const Sprite& picture) const {
    auto copy = std::make_shared<Attachment>(*this);
    copy->kind = AttachmentKind::Region;
    // The copy borrows the picture by address, so `picture` has to outlive it; the raised flag
    // keeps sprite() from searching by name.
    copy->spriteName = picture.name;
    copy->sprite_ = &picture;
    copy->looked_up_ = true;
    return copy;
}

glm::vec2 Attachment::ToBone(glm::vec2 local) const {
    return glm::vec2(BoneMatrix() * glm::vec3(local, 1.0f));
}

glm::mat3 Attachment::BoneMatrix() const {
    float radians = rotation * kDegrees;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    // glm takes columns: the x and y axes, scaled first and then turned, and last the offset. With
    // rotation 90, scaleX 2 and x 5, the local point (1, 0) lands at (5, y + 2).
    return {glm::vec3(cosine * scaleX, sine * scaleX, 0), glm::vec3(-sine * scaleY, cosine * scaleY, 0),
            glm::vec3(x, y, 1)};
}

void Skin::SetAttachment(int slot, std::string name, std::shared_ptr<const Attachment> attachment) {
    entries_[Key{slot, std::move(name)}] = std::move(attachment);
}

const Attachment* Skin::GetAttachment(int slot, std::string_view name) const {
    auto found = entries_.find(std::pair<int, std::string_view>{slot, name});
    return found == entries_.end() ? nullptr : found->second.get();
}

std::shared_ptr<const Attachment> Skin::Share(int slot, std::string_view name) const {
    auto found = entries_.find(std::pair<int, std::string_view>{slot, name});
    return found == entries_.end() ? nullptr : found->second;
}

void Skin::RemoveAttachment(int slot, std::string_view name) {
    auto found = entries_.find(std::pair<int, std::string_view>{slot, name});
    if (found != entries_.end()) entries_.erase(found);
}

void Skin::SetBone(int bone, const BoneOffset& offset) {
    bones_[bone] = offset;
}

const BoneOffset* Skin::GetBone(int bone) const {
    auto found = bones_.find(bone);
    return found == bones_.end() ? nullptr : &found->second;
}

// Only the pointers are copied, so both skins then share the same attachment objects.
void Skin::AddSkin(const Skin& other) {
    for (auto& [key, attachment] : other.entries_)
        entries_[key] = attachment;
    for (auto& [bone, offset] : other.bones_)
        bones_[bone] = offset;
}

const BoneData* SkeletonData::FindBone(std::string_view bone) const {
    auto found = std::find_if(bones.begin(), bones.end(), [&](const BoneData& b) { return b.name == bone; });
    return found == bones.end() ? nullptr : &*found;
}

const SlotData* SkeletonData::FindSlot(std::string_view slot) const {
    auto found = std::find_if(slots.begin(), slots.end(), [&](const SlotData& s) { return s.name == slot; });
    return found == slots.end() ? nullptr : &*found;
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view skin) const {
    for (auto& candidate : skins)
        if (candidate->name() == skin) return candidate;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view animation) const {
    auto found =
        std::find_if(animations.begin(), animations.end(), [&](const Animation& a) { return a.name == animation; });
    return found == animations.end() ? nullptr : &*found;
}

const Skin* SkeletonData::defaultSkin() const {
    for (auto& candidate : skins)
        if (candidate->name() == "default") return candidate.get();
    return nullptr;
}

// Direction counts: a time stored for going from A to B is not used from B to A, which gets
// `defaultMix` unless it has an entry of its own.
float SkeletonData::Mix(std::string_view from, std::string_view to) const {
    auto found = mixes.find(std::pair<std::string_view, std::string_view>{from, to});
    return found == mixes.end() ? defaultMix : found->second;
}

}  // namespace engine
