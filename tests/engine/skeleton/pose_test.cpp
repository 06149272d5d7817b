#include "engine/skeleton/skeleton.hpp"
#include "skeleton_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Skeleton;
using skeleton_testing::ParseRig;

constexpr float kNear = 1e-4f;

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
}

TEST(Pose, BonesComposeRotationScaleAndTranslation) {
    Skeleton skeleton(ParseRig(R"(bone root x=1 y=2
bone arm parent=root x=2 rot=90 sx=2
bone hand parent=arm x=1 rot=-90
)"));
    skeleton.UpdateWorldTransform();
    ExpectNear(skeleton.bones()[1].worldPosition(), {3, 2});
    // The arm points up and is twice as long along its own x axis: one unit along it reaches two up.
    ExpectNear(skeleton.bones()[2].worldPosition(), {3, 4});
    EXPECT_NEAR(skeleton.bones()[2].worldRotation(), 0, kNear);
    ExpectNear(skeleton.bones()[1].LocalToWorld({1, 0}), {3, 4});
    ExpectNear(skeleton.bones()[1].WorldToLocal({3, 4}), {1, 0});

    skeleton.scaleX = -1;
    skeleton.UpdateWorldTransform();
    ExpectNear(skeleton.bones()[2].worldPosition(), {-3, 4});
}

constexpr const char* kLeg = R"(bone root
bone hip parent=root y=2
bone thigh parent=hip rot=-90 len=1
bone shin parent=thigh x=1 len=1
bone goal parent=root x=0.5 y=0.5
ik leg parent=thigh child=shin target=goal bend=1
)";

glm::vec2 Tip(Skeleton& skeleton) {
    return skeleton.bones()[3].LocalToWorld({1, 0});
}

// Solving changes the leg's rotations, so each case starts again from the setup pose.
void Solve(Skeleton& skeleton, glm::vec2 goal, int bend = 1, float mix = 1, float mirror = 1) {
    skeleton.SetBonesToSetupPose();
    skeleton.bones()[4].x = goal.x;
    skeleton.bones()[4].y = goal.y;
    skeleton.iks()[0].bend = bend;
    skeleton.iks()[0].mix = mix;
    skeleton.scaleX = mirror;
    skeleton.UpdateWorldTransform();
}

TEST(Pose, TwoBoneIkReachesAndBends) {
    Skeleton skeleton(ParseRig(kLeg));
    Solve(skeleton, {0.5f, 0.5f});
    ExpectNear(Tip(skeleton), {0.5f, 0.5f});
    // A positive bend puts the knee on the counter-clockwise side of the line from hip to goal: in front.
    EXPECT_GT(skeleton.bones()[3].worldPosition().x, 0.5f);

    Solve(skeleton, {0.5f, 0.5f}, -1);
    ExpectNear(Tip(skeleton), {0.5f, 0.5f});
    EXPECT_LT(skeleton.bones()[3].worldPosition().x, 0.25f);

    // Out of reach the leg points straight at the goal.
    Solve(skeleton, {0, -5});
    ExpectNear(Tip(skeleton), {0, 0});

    Solve(skeleton, {0.5f, 0.5f}, 1, 0);
    ExpectNear(Tip(skeleton), {0, 0});

    Solve(skeleton, {0.5f, 0.5f}, 1, 1, -1);
    ExpectNear(Tip(skeleton), {-0.5f, 0.5f});
    EXPECT_LT(skeleton.bones()[3].worldPosition().x, -0.5f) << "a mirrored knee still points forward";
}

TEST(Pose, SkinsAndAttachmentsBySlotName) {
    Skeleton skeleton(ParseRig(R"(bone root
slot body bone=root attach=body
slot hat bone=root
skin default
  body body sprite=plain
skin red
  body body sprite=red
  hat cap sprite=cap
)"));
    EXPECT_EQ(skeleton.slots()[0].attachment()->spriteName, "plain");
    EXPECT_TRUE(skeleton.SetSkin("red"));
    EXPECT_EQ(skeleton.slots()[0].attachment()->spriteName, "red");
    EXPECT_TRUE(skeleton.SetAttachment("hat", "cap"));
    EXPECT_EQ(skeleton.FindSlot("hat")->attachment()->name, "cap");
    EXPECT_TRUE(skeleton.SetAttachment("hat", ""));
    EXPECT_EQ(skeleton.FindSlot("hat")->attachment(), nullptr);
    EXPECT_TRUE(skeleton.HasSlot("hat"));
    EXPECT_FALSE(skeleton.HasBone("tail"));
}

}  // namespace
