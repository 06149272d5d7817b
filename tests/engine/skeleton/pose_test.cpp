#include "engine/skeleton/animation.hpp"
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
bone foot parent=shin x=1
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
    // A bone that hangs from the leg, listed after a bone that does not, moves with the solve.
    ExpectNear(skeleton.bones()[5].worldPosition(), {0.5f, 0.5f});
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

// A long-necked breed lifts its head through its skin; a clothes skin composed over it, or another breed's skin
// with its own line for the head, decides what the head does.
TEST(Pose, SkinsChangeTheSetupPoseOfBones) {
    auto rig = ParseRig(R"(bone root
bone neck parent=root y=1
bone head parent=neck y=1 rot=10
slot hat bone=head
palette giraffe lift=0.5
skin long abstract
  bone head y=$lift
skin giraffe from=long palette=giraffe
skin wide
  bone head x=0.2 rot=5 scale=2
skin clothes
  hat cap sprite=cap
skin giraffeWide add=giraffe,wide
anim nod 1
  move head 0:0,0.25
  rotate head 0:20
)");
    Skeleton skeleton(rig);
    engine::Bone& head = *skeleton.FindBone("head");
    auto head_at = [&] {
        skeleton.UpdateWorldTransform();
        return head.worldPosition();
    };

    auto dressed = std::make_shared<engine::Skin>("dressed");
    dressed->AddSkin(*rig->FindSkin("giraffe"));
    dressed->AddSkin(*rig->FindSkin("clothes"));
    skeleton.SetSkin(dressed);
    skeleton.SetToSetupPose();
    ExpectNear(head_at(), {0, 2.5f});
    EXPECT_TRUE(skeleton.SetAttachment("hat", "cap")) << "the clothes' pictures come with the breed's bones";

    // The later skin's line for the head replaces the earlier one whole: x, turn and scale, and y back to the rig's.
    skeleton.SetSkin("giraffeWide");
    skeleton.SetToSetupPose();
    ExpectNear(head_at(), {0.2f, 2});
    EXPECT_FLOAT_EQ(head.rotation, 15);
    EXPECT_FLOAT_EQ(head.scaleX, 2);
    EXPECT_FLOAT_EQ(head.scaleY, 2);

    // Animations add to the changed setup.
    skeleton.SetSkin("giraffe");
    skeleton.SetToSetupPose();
    skeleton.ForgetTouches();
    engine::ApplyAnimation(*rig->FindAnimation("nod"), skeleton, {.time = 0});
    ExpectNear(head_at(), {0, 2.75f});
    EXPECT_FLOAT_EQ(head.rotation, 30);

    // Another skin takes the change away, at once for a posed skeleton (which keeps its nod) and in the setup pose.
    skeleton.SetSkin("clothes");
    ExpectNear(head_at(), {0, 2.25f});
    EXPECT_FLOAT_EQ(head.rotation, 30);
    EXPECT_FLOAT_EQ(head.scaleX, 1);
    skeleton.SetToSetupPose();
    ExpectNear(head_at(), {0, 2});
    EXPECT_FLOAT_EQ(head.rotation, 10);
    skeleton.SetSkin("wide");
    skeleton.SetSkin(std::shared_ptr<const engine::Skin>());
    skeleton.SetToSetupPose();
    ExpectNear(head_at(), {0, 2});
    EXPECT_FLOAT_EQ(head.scaleX, 1);
}

}  // namespace
