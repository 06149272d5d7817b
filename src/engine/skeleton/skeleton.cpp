/*
 * Holds a skeleton's pose and turns it into world transforms. Skins change each bone's setup and
 * decide which attachment a slot's name stands for; the pose values are then turned into matrices
 * by UpdateWorldTransform, first for the bones in order and then for each IK constraint and the
 * bones it moves. Changing the pose, skin or root placement does not refresh the matrices, so
 * UpdateWorldTransform must run before they are read. Bones, slots and the draw order point into
 * this object's own vectors, which must therefore not be resized after construction.
 */
#include "engine/skeleton/skeleton.hpp"

#include "engine/core/log.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;
constexpr float kRightAngle = 90.0f;
constexpr float kTiny = 1e-5f;
// Counts the kinds by the last one, so DrawOrder has to stay the last enumerator; the touch table
// is sized by this.
constexpr int kTimelineKinds = int(TimelineKind::DrawOrder) + 1;

// The remainder keeps the sign of the difference and lies within 360 either way, so one correction
// is enough. From 350 to 10 the difference is -340, which becomes a turn of 20.
float ShortestTurn(float from, float to) {
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    return turn;
}

float AngleOf(glm::vec2 direction) {
    return std::atan2(direction.y, direction.x) / kDegrees;
}
}  // namespace

void Bone::SetToSetupPose() {
    x = setup_.x;
    y = setup_.y;
    rotation = setup_.rotation;
    scaleX = setup_.scaleX;
    scaleY = setup_.scaleY;
    shearX = setup_.shearX;
    shearY = setup_.shearY;
}

// The setup is worked out from the rig's data, not from the last setup, so changes of successive
// skins do not pile up. The pose follows: if the setup x goes from 10 to 12, a posed 15 becomes
// 17; if the setup scale goes from 2 to 3, a posed 4 becomes 6. Shear is not touched by skins.
void Bone::ChangeSetup(const BoneOffset* offset) {
    BoneOffset change = offset ? *offset : BoneOffset{};
    BoneData before = setup_;
    setup_.x = data_->x + change.x;
    setup_.y = data_->y + change.y;
    setup_.rotation = data_->rotation + change.rotation;
    setup_.scaleX = data_->scaleX * change.scaleX;
    setup_.scaleY = data_->scaleY * change.scaleY;
    x += setup_.x - before.x;
    y += setup_.y - before.y;
    rotation += setup_.rotation - before.rotation;
    // A setup scale near zero gives no usable ratio, so the pose takes the new setup scale
    // outright.
    scaleX = std::abs(before.scaleX) < kTiny ? setup_.scaleX : scaleX * setup_.scaleX / before.scaleX;
    scaleY = std::abs(before.scaleY) < kTiny ? setup_.scaleY : scaleY * setup_.scaleY / before.scaleY;
}

float Bone::worldRotation() const {
    return std::atan2(c_, a_) / kDegrees;
}

glm::vec2 Bone::worldScale() const {
    return {std::sqrt(a_ * a_ + c_ * c_), std::sqrt(b_ * b_ + d_ * d_)};
}

glm::vec2 Bone::LocalToWorld(glm::vec2 local) const {
    return {a_ * local.x + b_ * local.y + world_x_, c_ * local.x + d_ * local.y + world_y_};
}

glm::vec2 Bone::WorldToLocal(glm::vec2 world) const {
    float determinant = a_ * d_ - b_ * c_;
    // A bone scaled flat has no inverse; the origin is answered instead of dividing by almost
    // zero.
    if (std::abs(determinant) < kTiny) return {0, 0};
    glm::vec2 offset = world - worldPosition();
    return {(offset.x * d_ - offset.y * b_) / determinant, (offset.y * a_ - offset.x * c_) / determinant};
}

// The parent must already be up to date, because its matrix is read as it stands. The root is used
// only by bones without a parent.
void Bone::UpdateWorld(const glm::mat3& root) {
    // Comparing bits makes any change count, however small. Position is left out because it does
    // not enter the cached axes; a field that does would have to join this key, or stale axes
    // would be used.
    const std::array<std::uint32_t, 5> pose{std::bit_cast<std::uint32_t>(rotation),
                                            std::bit_cast<std::uint32_t>(shearX), std::bit_cast<std::uint32_t>(shearY),
                                            std::bit_cast<std::uint32_t>(scaleX), std::bit_cast<std::uint32_t>(scaleY)};
    if (!local_.valid || local_.pose != pose) {
        local_.la = std::cos((rotation + shearX) * kDegrees) * scaleX;
        local_.lb = std::cos((rotation + kRightAngle + shearY) * kDegrees) * scaleY;
        local_.lc = std::sin((rotation + shearX) * kDegrees) * scaleX;
        local_.ld = std::sin((rotation + kRightAngle + shearY) * kDegrees) * scaleY;
        local_.pose = pose;
        local_.valid = true;
    }
    const float la = local_.la;
    const float lb = local_.lb;
    const float lc = local_.lc;
    const float ld = local_.ld;
    float pa = root[0][0];
    float pb = root[1][0];
    float pc = root[0][1];
    float pd = root[1][1];
    glm::vec2 origin{root[2][0], root[2][1]};
    if (parent_) {
        pa = parent_->a_;
        pb = parent_->b_;
        pc = parent_->c_;
        pd = parent_->d_;
        origin = parent_->worldPosition();
    }
    a_ = pa * la + pb * lc;
    b_ = pa * lb + pb * ld;
    c_ = pc * la + pd * lc;
    d_ = pc * lb + pd * ld;
    // The position is in the parent's axes: under a parent turned by 90 degrees, with a=0, c=1,
    // b=-1 and d=0, a child at x=10, y=0 lies 10 above the parent's origin.
    world_x_ = pa * x + pb * y + origin.x;
    world_y_ = pc * x + pd * y + origin.y;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.reserve(data_->bones.size());
    for (const BoneData& bone : data_->bones)
        bones_.emplace_back(bone);
    // Parents are linked once all bones are in the vector, so the addresses taken here are final.
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (data_->bones[i].parent >= 0) bones_[i].parent_ = &bones_[data_->bones[i].parent];
    slots_.reserve(data_->slots.size());
    for (const SlotData& slot : data_->slots)
        slots_.emplace_back(slot, bones_[slot.bone]);
    for (const IkData& ik : data_->iks) {
        IkConstraint constraint{&ik, ik.bend, ik.mix, {}};
        const Bone* parent = &bones_[std::size_t(ik.parent)];
        // Parents come before their children, so the parent's branch lies among the bones after it.
        for (std::size_t i = std::size_t(ik.parent); i < bones_.size(); ++i)
            for (const Bone* up = &bones_[i]; up; up = up->parent())
                if (up == parent) {
                    constraint.moved.push_back(std::uint32_t(i));
                    break;
                }
        iks_.push_back(std::move(constraint));
    }
    // One row per timeline kind, each wide enough for any bone or slot index. The 1 leaves a cell
    // per kind even in an empty rig.
    touch_stride_ = std::max<std::size_t>({bones_.size(), slots_.size(), 1});
    touched_.assign(touch_stride_ * kTimelineKinds, 0);
    // This also fills draw_order_, which SetDrawOrder later overwrites by index.
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (Bone& bone : bones_)
        if (bone.name() == name) return &bone;
    ReportMissing("bone", fmt::format("{} in {}", name, data_->name));
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (Slot& slot : slots_)
        if (slot.name() == name) return &slot;
    ReportMissing("slot", fmt::format("{} in {}", name, data_->name));
    return nullptr;
}

bool Skeleton::SetSkin(std::string_view name) {
    auto skin = data_->FindSkin(name);
    if (!skin) {
        ReportMissing("skin", fmt::format("{} in {}", name, data_->name));
        return false;
    }
    SetSkin(std::move(skin));
    return true;
}

// A null skin returns the bones to the rig's own setup and leaves attachments to the default skin.
void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    skin_ = std::move(skin);
    for (Bone& bone : bones_)
        bone.ChangeSetup(skin_ ? skin_->GetBone(bone.data().index) : nullptr);
    // The name is passed as a copy because ShowAttachment assigns to attachment_name_ and then
    // reads its argument again; a view of that same string would be left pointing at replaced
    // text.
    for (Slot& slot : slots_)
        ShowAttachment(slot, std::string(slot.attachment_name_));
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (skin_)
        if (auto found = skin_->Share(slot, name)) return found;
    if (const Skin* fallback = data_->defaultSkin()) return fallback->Share(slot, name);
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slot_name, std::string_view attachment) {
    Slot* slot = FindSlot(slot_name);
    if (!slot) return false;
    if (!attachment.empty() && !GetAttachment(slot->data().index, attachment)) {
        ReportMissing("attachment", fmt::format("{}/{} in {}", slot_name, attachment, data_->name));
        return false;
    }
    ShowAttachment(*slot, attachment);
    return true;
}

// Unlike SetAttachment this reports nothing and keeps the name even if no attachment is found, so
// a later skin that has it can fill the slot.
void Skeleton::ShowAttachment(Slot& slot, std::string_view attachment) {
    slot.attachment_name_ = std::string(attachment);
    slot.attachment_ = attachment.empty() ? nullptr : GetAttachment(slot.data().index, attachment);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_)
        bone.SetToSetupPose();
    // A constraint's bend and mix belong to the pose, so they go back to the rig's values along
    // with the bones.
    for (IkConstraint& ik : iks_) {
        ik.bend = ik.data->bend;
        ik.mix = ik.data->mix;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    draw_order_.clear();
    for (Slot& slot : slots_) {
        draw_order_.push_back(&slot);
        slot.color = slot.data().color;
        ShowAttachment(slot, slot.data().attachment);
    }
}

// order[i] is the slot index drawn at place i, so {2, 0, 1} draws slot 2 first. Indices are not
// checked and must be valid. A list of another length, such as an empty one, restores the setup
// order.
void Skeleton::SetDrawOrder(const std::vector<int>& order) {
    if (order.size() != slots_.size()) {
        for (std::size_t i = 0; i < slots_.size(); ++i)
            draw_order_[i] = &slots_[i];
        return;
    }
    for (std::size_t i = 0; i < order.size(); ++i)
        draw_order_[i] = &slots_[order[i]];
}

void Skeleton::ForgetTouches() {
    std::fill(touched_.begin(), touched_.end(), 0);
}

bool Skeleton::Touch(TimelineKind kind, int target) {
    // With a stride of 20, kind 2 and target 5 use cell 45. The target must be below the stride,
    // or it would land in another kind's row.
    std::uint8_t& flag = touched_[std::size_t(kind) * touch_stride_ + std::size_t(target)];
    bool first = flag == 0;
    flag = 1;
    return first;
}

glm::mat3 Skeleton::RootMatrix() const {
    glm::mat3 root(1.0f);
    root[0][0] = scaleX;
    root[1][1] = scaleY;
    root[2][0] = x;
    root[2][1] = y;
    return root;
}

void Skeleton::UpdateWorldTransform() {
    glm::mat3 root = RootMatrix();
    for (Bone& bone : bones_)
        bone.UpdateWorld(root);
    // Constraints run in order, each seeing the bones as earlier ones left them. After a solve
    // only the moved branch is recomputed, before the next constraint reads it.
    for (const IkConstraint& ik : iks_) {
        if (ik.mix <= 0) continue;
        SolveIk(ik);
        for (std::uint32_t i : ik.moved)
            bones_[i].UpdateWorld(root);
    }
}

// Two-bone IK, solved in the space of the parent bone's parent so that a mirrored skeleton bends the same way.
void Skeleton::SolveIk(const IkConstraint& ik) {
    Bone& parent = bones_[ik.data->parent];
    Bone& child = bones_[ik.data->child];
    Bone& target = bones_[ik.data->target];
    Bone* above = parent.parent();
    glm::mat3 root = RootMatrix();
    auto to_space = [&](glm::vec2 world) {
        if (above) return above->WorldToLocal(world);
        return glm::vec2(glm::inverse(root) * glm::vec3(world, 1.0f));
    };
    // The parent's local position is already in the solving space, so it needs no conversion.
    glm::vec2 start{parent.x, parent.y};
    glm::vec2 joint = to_space(child.worldPosition());
    glm::vec2 tip = to_space(child.LocalToWorld({child.data().length, 0}));
    glm::vec2 goal = to_space(target.worldPosition());
    float upper = glm::length(joint - start);
    float lower = glm::length(tip - joint);
    // Without an upper length the joint has no direction to turn, so the pose stays as it is.
    if (upper < kTiny) return;
    float aim = AngleOf(goal - start);
    float parent_angle = aim;
    if (lower > kTiny) {
        // Limits the distance to what the two lengths can span, so a triangle exists. With lengths
        // 3 and 4, a goal at distance 5 gives a cosine of 18/30 = 0.6, about 53 degrees off the
        // aim on the side chosen by bend; a goal at 10 is cut to 7, the cosine is 1 and the limb
        // is straight.
        float reach = std::clamp(glm::length(goal - start), std::abs(upper - lower), upper + lower);
        // Equal lengths with the goal on the start would otherwise divide by zero below.
        reach = std::max(reach, kTiny);
        float cosine = (upper * upper + reach * reach - lower * lower) / (2 * upper * reach);
        parent_angle = aim + float(ik.bend) * std::acos(std::clamp(cosine, -1.0f, 1.0f)) / kDegrees;
    }
    // The joint need not lie on the parent's x axis. If it is seen at 40 degrees with the parent
    // at 30, the offset is 10, and bringing it to 90 takes a parent rotation of 80.
    float joint_offset = AngleOf(joint - start) - parent.rotation;
    float parent_turn = ShortestTurn(parent.rotation, parent_angle - joint_offset);
    glm::vec2 new_joint =
        start + upper * glm::vec2(std::cos(parent_angle * kDegrees), std::sin(parent_angle * kDegrees));
    float child_turn = 0;
    // The parent's turn carries the lower part along, so it is added first and the child turns
    // only by what remains to face the goal. The joint used is that of a full turn, whatever the
    // mix.
    if (lower > kTiny) child_turn = ShortestTurn(AngleOf(tip - joint) + parent_turn, AngleOf(goal - new_joint));
    // The turns are scaled, not the goal: a mix of 0.5 applies half of each. They are added to the
    // pose itself, and UpdateWorldTransform then rebuilds the matrices.
    parent.rotation += parent_turn * ik.mix;
    child.rotation += child_turn * ik.mix;
}

}  // namespace engine
