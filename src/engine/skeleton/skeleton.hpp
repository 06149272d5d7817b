// One posed instance of a rig: bones with their local values and world transforms, slots with colour and attachment,
// the draw order, the skin and the IK constraints. World transforms are in the skeleton's own 2D space; the
// components place that space in the scene.
#pragma once

#include "engine/render/color.hpp"
#include "engine/skeleton/skeleton_data.hpp"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Bone {
public:
    explicit Bone(const BoneData& data) : data_(&data), setup_(data) {}

    const BoneData& data() const { return *data_; }
    // The setup pose that this skeleton starts from and animations add to: the rig's, changed by the skin.
    const BoneData& setup() const { return setup_; }
    const std::string& name() const { return data_->name; }
    Bone* parent() const { return parent_; }

    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float shearX = 0;
    float shearY = 0;

    void SetToSetupPose();
    // Columns of the world matrix: (a, c) is the bone's x axis, (b, d) its y axis.
    float a() const { return a_; }
    float b() const { return b_; }
    float c() const { return c_; }
    float d() const { return d_; }
    glm::vec2 worldPosition() const { return {world_x_, world_y_}; }
    // Degrees of the bone's x axis in skeleton space.
    float worldRotation() const;
    glm::vec2 worldScale() const;
    glm::vec2 LocalToWorld(glm::vec2 local) const;
    glm::vec2 WorldToLocal(glm::vec2 world) const;
    // LocalToWorld as a matrix of 2D points (the third column is the offset).
    glm::mat3 worldMatrix() const {
        return {glm::vec3(a_, c_, 0), glm::vec3(b_, d_, 0), glm::vec3(world_x_, world_y_, 1)};
    }
    // Recomputes this bone's world transform from its parent's (or the skeleton's root transform).
    void UpdateWorld(const glm::mat3& root);

private:
    friend class Skeleton;
    // Makes the setup the rig's changed by `offset` (null: the rig's own) and moves the pose by as much, so that a
    // posed bone keeps its pose relative to its setup.
    void ChangeSetup(const BoneOffset* offset);

    const BoneData* data_;
    BoneData setup_;
    Bone* parent_ = nullptr;
    float a_ = 1;
    float b_ = 0;
    float c_ = 0;
    float d_ = 1;
    float world_x_ = 0;
    float world_y_ = 0;
    // The local axes as last worked out, with the bits of the pose they came from: most bones of a rig at rest
    // stand still from one frame to the next, and their sines need not be taken again.
    struct LocalAxes {
        std::array<std::uint32_t, 5> pose{};
        float la = 0;
        float lb = 0;
        float lc = 0;
        float ld = 0;
        bool valid = false;
    };
    LocalAxes local_;
};

class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone) {}

    const SlotData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    Bone& bone() const { return *bone_; }

    Color color = Color::White();
    const Attachment* attachment() const { return attachment_.get(); }
    // The name the slot asked for; the attachment is what the skin has under it (null when it has none).
    const std::string& attachmentName() const { return attachment_name_; }

private:
    friend class Skeleton;
    const SlotData* data_;
    Bone* bone_;
    std::string attachment_name_;
    std::shared_ptr<const Attachment> attachment_;
};

struct IkConstraint {
    const IkData* data = nullptr;
    int bend = 1;
    float mix = 1;
    // The bones a solve moves: the parent bone and all that hang from it, in update order.
    std::vector<std::uint32_t> moved;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& shareData() const { return data_; }
    std::vector<Bone>& bones() { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot*>& drawOrder() const { return draw_order_; }
    std::vector<IkConstraint>& iks() { return iks_; }

    // Tint of the whole skeleton.
    Color color = Color::White();
    // Placement of the root; a negative scale mirrors.
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;

    // Lookups that report a missing bone or slot; the Has forms are silent.
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    bool HasBone(std::string_view name) const { return data_->FindBone(name) != nullptr; }
    bool HasSlot(std::string_view name) const { return data_->FindSlot(name) != nullptr; }

    // Skins by name report a missing skin and change nothing; slots keep the attachment names they asked for. The
    // skin's changes to bones' setup poses replace the last skin's, and the bones move with their setups.
    bool SetSkin(std::string_view name);
    void SetSkin(std::shared_ptr<const Skin> skin);
    const Skin* skin() const { return skin_.get(); }
    const std::shared_ptr<const Skin>& shareSkin() const { return skin_; }
    // The skin's attachment of that slot and name, else the default skin's; null when neither has it.
    std::shared_ptr<const Attachment> GetAttachment(int slot, std::string_view name) const;
    // Shows the named attachment in the slot (empty name: none). Reports a missing slot or attachment.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    void ShowAttachment(Slot& slot, std::string_view attachment);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void SetDrawOrder(const std::vector<int>& order);
    void UpdateWorldTransform();

    // Layering within one frame (see ApplyAnimation): Touch answers whether no earlier layer set the property.
    void ForgetTouches();
    bool Touch(TimelineKind kind, int target);

private:
    void SolveIk(const IkConstraint& ik);
    glm::mat3 RootMatrix() const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Slot*> draw_order_;
    std::vector<IkConstraint> iks_;
    std::shared_ptr<const Skin> skin_;
    std::vector<std::uint8_t> touched_;
    std::size_t touch_stride_ = 1;
};

}  // namespace engine
