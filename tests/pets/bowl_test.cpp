// Every pet eats over its bowl, not through it: while it eats or drinks, the mouth comes down to the bowl's rim, in
// front of the front paws, while the eyes stay above the rim, so the bowl drawn in front of the pet never hides its
// face; on the child and on the grown pet of every species.
#include "support/baked_rig.hpp"

#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_data.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

// The bowl stands on the ground line in front of the pet, and the food lies on its floor, a little above the ground.
constexpr float kBowlFloor = 0.0f;
// The top of the bowls' front pictures (76 pixels at the pets' 200 a unit): the rim the pet leans over.
constexpr float kRimTop = 76.0f / 200.0f;
constexpr float kChildAge = 0.5f;
constexpr int kSamples = 8;

struct Reach {
    float lowest;  // the mouth's lowest height above the ground over the animation
    float ahead;   // how far in front of the near front paw the mouth is then
    float eyes;    // the eyes' lowest height above the ground over the animation
};

// The mouth over one pass of `animation` on a pet grown to `age`, measured from the ground under the front paw.
Reach MouthAtBowl(const std::shared_ptr<engine::SkeletonData>& rig, const std::string& skin,
                  const std::string& animation, float age) {
    engine::Skeleton skeleton(rig);
    skeleton.SetSkin(skin);
    const engine::Animation* eat = rig->FindAnimation(animation);
    const engine::Animation* grow = rig->FindAnimation("06age");
    Reach best{1e9f, 0, 1e9f};
    for (int i = 0; i <= kSamples; ++i) {
        skeleton.SetToSetupPose();
        skeleton.ForgetTouches();
        engine::ApplyAnimation(*eat, skeleton, {.time = eat->duration * float(i) / kSamples});
        engine::ApplyAnimation(*grow, skeleton, {.time = 0, .weight = age});
        skeleton.UpdateWorldTransform();
        // Where the skin draws the mouth: a breed may set it off its bone.
        const engine::Attachment* smile =
            skeleton.skin()->GetAttachment(skeleton.FindSlot("mouth")->data().index, "smile");
        glm::vec2 mouth = skeleton.FindBone("mouth")->LocalToWorld({smile->x, smile->y});
        glm::vec2 paw = skeleton.FindBone("pawFN")->worldPosition();
        float ground = skeleton.FindBone("size")->worldPosition().y;
        float eyes = skeleton.FindBone("eyes")->worldPosition().y - ground;
        best.eyes = std::min(best.eyes, eyes);
        if (mouth.y - ground < best.lowest) best = {mouth.y - ground, mouth.x - paw.x, best.eyes};
    }
    return best;
}

TEST(PetsAtTheBowl, TheMouthMeetsTheBowl) {
    const struct {
        const char* rig;
        const char* breed;
    } pets[] = {{"cat", "tigerCat"},       {"cat", "lionCat"},       {"horse", "zebraHorse"},
                {"horse", "giraffeHorse"}, {"horse", "alpacaHorse"}, {"horse", "donkeyHorse"},
                {"bear", "brownBear"},     {"bear", "koalaBear"},    {"bear", "pandaBear"}};
    for (const auto& pet : pets) {
        auto rig = testing_support::BakedRig(pet.rig);
        for (const char* stage : {"child", "adult"})
            for (const char* what : {"Eat", "Drink"}) {
                std::string animation = std::string(stage) + "00careActivity" + what + "Second";
                float age = std::string(stage) == "child" ? kChildAge : 1.0f;
                std::string skin = std::string(pet.breed) + (age < 1 ? "Child" : "Adult");
                Reach reach = MouthAtBowl(rig, skin, animation, age);
                SCOPED_TRACE(skin + " " + animation);
                EXPECT_LT(reach.lowest, kRimTop) << "the mouth stops above the bowl";
                EXPECT_GT(reach.eyes, kRimTop) << "the face sinks behind the bowl's rim";
                EXPECT_GT(reach.lowest, kBowlFloor) << "the mouth goes through the bowl into the floor";
                EXPECT_GT(reach.ahead, 0.0f) << "the bowl stands in front of the pet";
            }
    }
}

}  // namespace
