// Every pet wears its clothes where they belong: on the child and on the grown pet of every breed of every species,
// the hat sits on top of the head, the glasses over the eyes and the carried ball at the mouth.
#include "engine/render/sprite.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "scenes/wardrobe/wardrobe_parts.hpp"
#include "shell/skins/skeleton_slot_attachment.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr float kChildAge = 0.5f;
// How far into the head, as a share of its height, a hat's brim may sink.
constexpr float kBrimDepth = 0.2f;
// How far off each other's centre the glasses and the eyes may sit, as a share of the eyes' size.
constexpr float kOffCentre = 0.25f;
constexpr float kHalf = 0.5f;

fs::path BakedAssets() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

// The opaque part of a slot's picture as the skeleton draws it, as a box in skeleton space.
struct Box {
    glm::vec2 low{1e9f};
    glm::vec2 high{-1e9f};
    glm::vec2 centre() const { return (low + high) * 0.5f; }
    glm::vec2 size() const { return high - low; }
};

Box Drawn(engine::Skeleton& skeleton, const char* slot_name) {
    engine::Slot& slot = *skeleton.FindSlot(slot_name);
    Box box;
    const engine::Attachment* attachment = slot.attachment();
    if (!attachment) return box;
    const engine::Sprite* sprite = attachment->sprite();
    if (!sprite) return box;
    glm::vec2 size = sprite->size();
    std::vector<glm::vec2> local;
    for (glm::vec2 pixel : sprite->outline)
        local.push_back(pixel / sprite->pixelsPerUnit - sprite->pivot * size);
    if (local.empty()) {
        glm::vec2 low = -sprite->pivot * size;
        glm::vec2 high = low + size;
        local = {low, {high.x, low.y}, high, {low.x, high.y}};
    }
    for (glm::vec2 point : local) {
        glm::vec2 world = slot.bone().LocalToWorld(attachment->ToBone(point));
        box.low = glm::min(box.low, world);
        box.high = glm::max(box.high, world);
    }
    return box;
}

TEST(PetsInClothes, HatGlassesAndBallSitInPlace) {
    engine::Sprites::LoadAtlasFolder(BakedAssets() / "atlases");
    int breeds = 0;
    for (const char* species : {"cat", "horse", "bear"}) {
        auto rig = engine::rig::LoadBaked(BakedAssets() / "rigs" / (std::string(species) + ".rig"));
        const engine::Animation* grow = rig->FindAnimation("06age");
        for (const auto& breed : rig->skins) {
            const std::string& name = breed->name();
            bool child = name.ends_with("Child");
            if (!child && !name.ends_with("Adult")) continue;
            ++breeds;
            auto dressed = std::make_shared<engine::Skin>(name);
            dressed->AddSkin(*breed);
            dressed->AddSkin(*rig->FindSkin("clothes"));
            engine::Skeleton skeleton(rig);
            skeleton.SetSkin(dressed);
            skeleton.SetToSetupPose();
            skeleton.ForgetTouches();
            engine::ApplyAnimation(*grow, skeleton, {.time = 0, .weight = child ? kChildAge : 1.0f});
            skeleton.UpdateWorldTransform();
            Box head = Drawn(skeleton, "head");
            Box hat = Drawn(skeleton, "hat");
            Box eyes = Drawn(skeleton, "eyes");
            Box glasses = Drawn(skeleton, "glasses");
            Box mouth = Drawn(skeleton, "mouth");
            Box ball = Drawn(skeleton, "ball");
            SCOPED_TRACE(name);
            // The brim may sink a little into the fur, never far down the face nor above the head into the air.
            EXPECT_LE(hat.low.y, head.high.y) << "the hat floats above the head";
            EXPECT_GE(hat.low.y, head.high.y - kBrimDepth * head.size().y) << "the hat sits low on the face";
            EXPECT_GT(hat.centre().x, head.low.x);
            EXPECT_LT(hat.centre().x, head.high.x);
            glm::vec2 off_eyes = glm::abs(glasses.centre() - eyes.centre());
            EXPECT_LT(off_eyes.x, kOffCentre * eyes.size().x) << "the glasses miss the eyes";
            EXPECT_LT(off_eyes.y, kOffCentre * eyes.size().y) << "the glasses miss the eyes";
            EXPECT_LT(glm::length(ball.centre() - mouth.centre()), kHalf * ball.size().x)
                << "the ball is not held in the mouth";
        }
    }
    // The mini-games' stand-in retriever, the kitchen game's orange chef and the see-through double of the map's
    // vanished glitter bear are dressed like any grown pet.
    EXPECT_EQ(breeds, 39) << "eighteen breeds, each a child and a grown pet, the grown retriever and orange cat, "
                             "and the glitter bear's double";
}

}  // namespace

namespace {

// Where a wardrobe item of each place must sit on the pet, as the box of the slot it is drawn in.
struct Anchor {
    const char* place;
    const char* slot;
};
constexpr Anchor kAnchors[] = {{"hat", "head"}, {"glasses", "eyes"}, {"collar", "head"}, {"outfit", "torso"}};
// A pose is looked at a third and two thirds of the way through.
constexpr float kPoseTimes[] = {0.33f, 0.66f};
constexpr const char* kPoses[] = {"adult00idle1", "adult00walk1", "adult00careActivityEatFirst", "adult00sleep1"};

TEST(PetsInClothes, EveryWardrobeItemSitsInPlaceOnEveryPetInEveryPose) {
    engine::Sprites::LoadAtlasFolder(BakedAssets() / "atlases");
    auto data = scenes::wardrobe::WardrobeData::Load(scenes::wardrobe::WardrobeData::DefaultFile());
    std::vector<std::shared_ptr<const SkeletonSlotAttachment>> items = scenes::wardrobe::MakeAttachments(data);
    ASSERT_EQ(items.size(), 3u * 24u) << "four rows of six, for each of the three rigs";
    int looked = 0;
    for (const char* species : {"cat", "horse", "bear"}) {
        auto rig = engine::rig::LoadBaked(BakedAssets() / "rigs" / (std::string(species) + ".rig"));
        const engine::Animation* grow = rig->FindAnimation("06age");
        for (const auto& breed : rig->skins) {
            const std::string& name = breed->name();
            const bool child = name.ends_with("Child");
            if (!child && !name.ends_with("Adult")) continue;
            for (const auto& item : items) {
                if (item->skeletonDataAsset->name != rig->name) continue;
                const std::string place = item->attachments.front().SkinSlotName();
                const Anchor* anchor = nullptr;
                for (const Anchor& a : kAnchors)
                    if (place == a.place) anchor = &a;
                ASSERT_NE(anchor, nullptr) << place;
                auto dressed = std::make_shared<engine::Skin>(name);
                dressed->AddSkin(*breed);
                dressed->AddSkin(*item->GetAttachedSkin(*rig));
                for (const char* pose : kPoses)
                    for (float share : kPoseTimes) {
                        const engine::Animation* motion = rig->FindAnimation(pose);
                        ASSERT_NE(motion, nullptr) << species << " " << pose;
                        engine::Skeleton skeleton(rig);
                        skeleton.SetSkin(dressed);
                        skeleton.SetToSetupPose();
                        skeleton.ForgetTouches();
                        engine::ApplyAnimation(*motion, skeleton, {.time = share * motion->duration});
                        engine::ApplyAnimation(*grow, skeleton, {.time = 0, .weight = child ? kChildAge : 1.0f});
                        skeleton.UpdateWorldTransform();
                        Box worn = Drawn(skeleton, place.c_str());
                        Box body = Drawn(skeleton, anchor->slot);
                        SCOPED_TRACE(name + " " + item->name + " " + pose);
                        ASSERT_LT(worn.low.x, worn.high.x) << "the item is not drawn";
                        // The item's middle lies on the body part it belongs to, grown by half its size, and the item
                        // is never bigger than the head or body it dresses.
                        const glm::vec2 reach = body.size() * kHalf;
                        EXPECT_GT(worn.centre().x, body.low.x - reach.x * kHalf);
                        EXPECT_LT(worn.centre().x, body.high.x + reach.x * kHalf);
                        EXPECT_GT(worn.centre().y, body.low.y - reach.y);
                        EXPECT_LT(worn.centre().y, body.high.y + reach.y);
                        EXPECT_LT(worn.size().x, body.size().x * 1.6f) << "far too big for the pet";
                        if (place == "hat") {
                            EXPECT_GT(worn.centre().y, body.centre().y) << "the hat slid down the face";
                            EXPECT_GT(worn.high.y, body.high.y) << "the hat sank into the fur";
                            EXPECT_LE(worn.low.y, body.high.y) << "the hat floats above the head";
                        }
                        ++looked;
                    }
            }
        }
    }
    EXPECT_EQ(looked, 39 * 24 * 4 * 2) << "every child and grown pet with the two mini-game stand-ins and the map "
                                          "bear's double, each item, pose and moment";
}

}  // namespace
