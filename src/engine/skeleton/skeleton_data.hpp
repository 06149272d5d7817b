// The shared, read-only description of a rig: bones, slots, skins with their attachments, animations, IK constraints
// and mix times. One SkeletonData serves every skeleton made from the rig; skins may also be built at run time.
#pragma once

#include "engine/render/color.hpp"
#include "engine/skeleton/animation.hpp"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct Sprite;

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;
    float x = 0;
    float y = 0;
    // Degrees, counter-clockwise.
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float shearX = 0;
    float shearY = 0;
    // Along the bone's x axis; two-bone IK reaches with the tip of the child bone.
    float length = 0;
};

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    Color color = Color::White();
    // The attachment shown in the setup pose; empty for none.
    std::string attachment;
};

// Orders pairs whose second member is text, so that maps can be searched with string views.
struct PairLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& left, const B& right) const {
        if (left.first != right.first) return left.first < right.first;
        return std::string_view(left.second) < std::string_view(right.second);
    }
};

enum class AttachmentKind : std::uint8_t { Region, Point, Box };

// What a slot shows: a sprite placed in its bone's space, a named point, or a polygon for hit tests.
struct Attachment {
    AttachmentKind kind = AttachmentKind::Region;
    std::string name;
    std::string spriteName;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    Color color = Color::White();
    // Polygon of a box attachment, in bone space.
    std::vector<glm::vec2> points;

    // The picture of a region, looked up by name once; reports a missing picture.
    const Sprite* sprite() const;
    // A copy that shows `sprite` instead, keeping the placement; its size then comes from the new picture.
    std::shared_ptr<Attachment> RemappedTo(const Sprite& sprite) const;
    // The attachment's placement inside its bone: local point to bone space.
    glm::vec2 ToBone(glm::vec2 local) const;
    // The same placement as a matrix of 2D points (the third column is the offset).
    glm::mat3 BoneMatrix() const;

private:
    mutable const Sprite* sprite_ = nullptr;
    mutable bool looked_up_ = false;
};

// How a skin changes a bone's setup pose: the moves and the turn add to the rig's, the scales multiply it.
struct BoneOffset {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

// A named set of attachments, each under a slot and a name, and of changes to bones' setup poses. Skins compose:
// adding one skin to another copies its entries over, so a breed skin plus clothes skins make one look.
class Skin {
public:
    using Key = std::pair<int, std::string>;

    explicit Skin(std::string name = "") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetAttachment(int slot, std::string name, std::shared_ptr<const Attachment> attachment);
    const Attachment* GetAttachment(int slot, std::string_view name) const;
    std::shared_ptr<const Attachment> Share(int slot, std::string_view name) const;
    void RemoveAttachment(int slot, std::string_view name);
    void SetBone(int bone, const BoneOffset& offset);
    // The skin's change to that bone's setup; null when it leaves the bone as the rig sets it up.
    const BoneOffset* GetBone(int bone) const;
    // Copies every entry of `other` into this skin; entries of the same slot and name, and changes to the same bone,
    // are replaced.
    void AddSkin(const Skin& other);
    const std::map<Key, std::shared_ptr<const Attachment>, PairLess>& attachments() const { return entries_; }
    const std::map<int, BoneOffset>& bones() const { return bones_; }

private:
    std::string name_;
    std::map<Key, std::shared_ptr<const Attachment>, PairLess> entries_;
    std::map<int, BoneOffset> bones_;
};

struct IkData {
    std::string name;
    int parent = 0;
    int child = 0;
    int target = 0;
    // +1 bends counter-clockwise, -1 clockwise.
    int bend = 1;
    float mix = 1;
};

class SkeletonData {
public:
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::shared_ptr<Skin>> skins;
    std::vector<Animation> animations;
    std::vector<IkData> iks;
    float defaultMix = 0;
    std::map<std::pair<std::string, std::string>, float, PairLess> mixes;

    // Silent lookups: null when absent.
    const BoneData* FindBone(std::string_view bone) const;
    const SlotData* FindSlot(std::string_view slot) const;
    std::shared_ptr<const Skin> FindSkin(std::string_view skin) const;
    const Animation* FindAnimation(std::string_view animation) const;
    // The skin named "default", which every other skin falls back to.
    const Skin* defaultSkin() const;
    float Mix(std::string_view from, std::string_view to) const;
};

}  // namespace engine
