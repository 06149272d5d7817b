// The ball-throw game's pet: the chosen pet's rig sitting at the lower left, its throwing arm (a hand that rides on
// the near front paw and turns with the aim, carrying the throwing hand that holds the ball) and its drag aim. On a
// narrow screen the pet moves in from the left edge so that it stays in view.
#include "Scripts/MiniGames/BubbleShooter/aim_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "scenes/minigames/bubble_shooter/bubble_shooter_parts.hpp"
#include "scenes/prefabs/pet_rig.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/scenes.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/skins/base_pets_skin_controller.hpp"

#include <algorithm>

namespace scenes::bubble_shooter {
namespace {
constexpr float kPetScale = 2.3f;
constexpr const char* kThrowingPaw = "pawFN";
constexpr const char* kDefaultSkin = "tigerCatAdult";
// The pet keeps this far from the screen's left edge.
constexpr float kEdgeMargin = 1.1f;

// Keeps its object at a world x, or further right when the screen is too narrow to show it there.
class StayInView : public engine::Component {
public:
    float wantedX = 0;

    void LateUpdate() override {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return;
        float left = camera->transform().position().x - camera->orthographicSize * camera->aspect();
        glm::vec3 at = transform().position();
        at.x = std::max(wantedX, left + kEdgeMargin);
        transform().SetPosition(at);
    }
};

}  // namespace

Pet PlacePet(engine::Scene& scene, const MiniGames::BubbleShooter::Tuning& tuning) {
    Pet made;
    std::string skin;
    if (ScenesManagement* scenes = ScenesManagement::instance()) skin = scenes->GetMiniGamePetSkin();
    engine::Object& root = scene.Create("Pet");
    root.transform().SetPosition(glm::vec3(kPetAt, 0.0f));
    root.transform().SetLocalScale(kPetScale);
    root.AddComponent<StayInView>().wantedX = kPetAt.x;
    auto& rig = root.AddComponent<engine::SkeletonAnimation>(prefabs::PetRigForSkin(skin));
    rig.sortingOrder = kPetOrder;
    auto& animations = root.AddComponent<AnimationsController>();
    animations.skeletonAnimation = rig;
    auto& skins = root.AddComponent<BasePetsSkinController>();
    skins.correspondingScene = int(Scenes::BubbleShooter);
    skins.defaultPetSkin = prefabs::StartSkinOnRig(skin, kDefaultSkin);
    skins.skeletonAnimationList.emplace_back(&rig);
    made.root = &root;
    made.animations = &animations;

    // The arm stands apart from the pet's scale, so that the ball keeps its own size.
    engine::Object& hand = scene.Create("Hand");
    auto& follower = hand.AddComponent<engine::BoneFollower>();
    follower.skeletonRenderer = rig;
    follower.boneName = kThrowingPaw;
    engine::Object& throwing = scene.Create("ThrowingHand", &hand.transform());
    made.hand = &hand;
    made.throwingHand = &throwing;

    engine::Object& bone = scene.Create("AimBone", &root.transform());
    auto& aim = root.AddComponent<AimController>();
    aim.aimBone = engine::Ref<engine::Object>(&bone);
    aim.hand = engine::Ref<engine::Object>(&hand);
    aim.aimRange = tuning.aimRange;
    aim.rotationRange = tuning.rotationRange;
    aim.sensitivityEditor = tuning.sensitivity;
    aim.sensitivityAndroid = tuning.sensitivity;
    made.aim = &aim;
    return made;
}

}  // namespace scenes::bubble_shooter
