// The baked intro rig offers the loader what it waits for: a first animation with the sound, loader and wink
// events in that order, and a loop that starts where the first animation ends and joins itself without a jump.
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "support/baked_rig.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kIntro = "intro";
constexpr const char* kLoop = "introLoop";
// The progress bar comes up this long into the intro, once the owl has landed.
constexpr float kLoaderEarliest = 1.5f;
// Together with the earliest time this leaves half a second of room: a loader event at 1.7 s
// passes and one at 2.1 s fails.
constexpr float kLoaderLatest = 2.0f;
constexpr float kShortestIntro = 3.0f;
constexpr float kLongestIntro = 5.0f;
// Rig units and degrees that no one sees jump.
constexpr float kSamePlace = 1e-3f;
// Rotations are compared in degrees and get a wider tolerance than positions, scales and alphas,
// which must agree to within a thousandth.
constexpr float kSameTurn = 0.1f;

// Gives the first event of that name, or null if there is none. The pointer leads into the
// animation's own list, so it is good only as long as the rig is held.
const engine::Event* FindEvent(const engine::Animation& animation, const std::string& name) {
    for (const engine::Event& event : animation.events)
        if (event.name == name) return &event;
    return nullptr;
}

// Positions, rotations and scales run parallel by bone index, while alphas and attachments run
// parallel in drawing order. The comparison relies on both.
struct Pose {
    std::vector<glm::vec2> positions;
    std::vector<float> rotations;
    std::vector<glm::vec2> scales;
    std::vector<float> alphas;
    std::vector<std::string> attachments;
};

// The skeleton as the animation shows it `time` seconds in.
Pose PoseAt(const std::shared_ptr<engine::SkeletonData>& rig, const char* animation, float time) {
    // Skeleton and state are made afresh on every call, so nothing left over from one pose can
    // leak into the next.
    engine::Skeleton skeleton(rig);
    skeleton.SetSkin("default");
    skeleton.SetToSetupPose();
    engine::AnimationState state(rig);
    // Looping is off so that a time equal to the duration shows the last frame. A looping track
    // could wrap round to its beginning, and the check of the loop's end would then compare the
    // start with itself.
    state.SetAnimation(0, animation, false);
    state.Update(time);
    // An animation writes just what it keys, so the rest has to stand at its setup values before
    // the state is applied.
    skeleton.SetToSetupPose();
    state.Apply(skeleton);
    // The world values read below are worked out from the local ones here, so this has to come
    // after the animation is applied.
    skeleton.UpdateWorldTransform();
    Pose pose;
    for (const engine::Bone& bone : skeleton.bones()) {
        pose.positions.push_back(bone.worldPosition());
        pose.rotations.push_back(bone.worldRotation());
        pose.scales.push_back(bone.worldScale());
    }
    // Walking the drawing order instead of the slots' fixed order makes a change of layering show
    // up as a difference in `attachments`.
    for (const engine::Slot* slot : skeleton.drawOrder()) {
        pose.alphas.push_back(slot->color.a);
        pose.attachments.push_back(slot->name() + ":" + slot->attachmentName());
    }
    return pose;
}

// Both poses must come from `rig`, since the bone names in the messages are looked up by the same
// index. The checks carry on after a mismatch, so one run names all the bones that jump.
void ExpectSamePose(const Pose& a, const Pose& b, const std::shared_ptr<engine::SkeletonData>& rig) {
    for (std::size_t i = 0; i < a.positions.size(); ++i) {
        const std::string& bone = rig->bones[i].name;
        EXPECT_NEAR(a.positions[i].x, b.positions[i].x, kSamePlace) << bone;
        EXPECT_NEAR(a.positions[i].y, b.positions[i].y, kSamePlace) << bone;
        EXPECT_NEAR(a.rotations[i], b.rotations[i], kSameTurn) << bone;
        EXPECT_NEAR(a.scales[i].x, b.scales[i].x, kSamePlace) << bone;
        EXPECT_NEAR(a.scales[i].y, b.scales[i].y, kSamePlace) << bone;
    }
    EXPECT_EQ(a.attachments, b.attachments);
    for (std::size_t i = 0; i < a.alphas.size(); ++i)
        EXPECT_NEAR(a.alphas[i], b.alphas[i], kSamePlace) << a.attachments[i];
}

TEST(IntroRig, TheIntroRaisesSoundLoaderAndWinkInTurn) {
    auto rig = testing_support::BakedRig("intro");
    const engine::Animation* intro = rig->FindAnimation(kIntro);
    ASSERT_NE(intro, nullptr);
    EXPECT_GE(intro->duration, kShortestIntro);
    EXPECT_LE(intro->duration, kLongestIntro);
    const engine::Event* sound = FindEvent(*intro, "sound");
    const engine::Event* loader = FindEvent(*intro, "loader");
    const engine::Event* wink = FindEvent(*intro, "wink");
    // Stops the test if any of the three is missing, because their times are read right after.
    ASSERT_TRUE(sound && loader && wink);
    EXPECT_LT(sound->time, loader->time);
    EXPECT_GE(loader->time, kLoaderEarliest);
    EXPECT_LE(loader->time, kLoaderLatest);
    EXPECT_LT(loader->time, wink->time);
    EXPECT_LT(wink->time, intro->duration);
    const engine::Animation* loop = rig->FindAnimation(kLoop);
    ASSERT_NE(loop, nullptr);
    EXPECT_GT(loop->duration, 0);
    EXPECT_TRUE(loop->events.empty()) << "a loop would raise its events again on every pass";
}

TEST(IntroRig, TheLoopStartsWhereTheIntroEndsAndJoinsItself) {
    auto rig = testing_support::BakedRig("intro");
    float introEnd = rig->FindAnimation(kIntro)->duration;
    float loopEnd = rig->FindAnimation(kLoop)->duration;
    // Both joins are measured against this one pose. If the intro's end and the loop's end each
    // match it, the handover and all later rounds are smooth.
    Pose loopStart = PoseAt(rig, kLoop, 0);
    {
        SCOPED_TRACE("the intro's end against the loop's start");
        ExpectSamePose(PoseAt(rig, kIntro, introEnd), loopStart, rig);
    }
    {
        SCOPED_TRACE("the loop's end against its start");
        ExpectSamePose(PoseAt(rig, kLoop, loopEnd), loopStart, rig);
    }
}

}  // namespace
