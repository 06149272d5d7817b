// The hidden-cat search's stage: the pet as the magician in the bottom left corner, with the glow and the seats of
// its hat, and the camera that scrolls the picture.
#include "Scripts/MiniGames/FindCats/camera_movement_controller.hpp"
#include "Scripts/MiniGames/FindCats/find_cats_data.hpp"
#include "Scripts/MiniGames/FindCats/find_cats_pets_skin_controller.hpp"
#include "Scripts/MiniGames/FindCats/magician_bunny_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/physics2d_raycaster.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "scenes/minigames/findcats/find_cats_scene.hpp"
#include "scenes/prefabs/pet_rig.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/animation/tween_animator.hpp"
#include "shell/scenes/scenes_management.hpp"

namespace scenes::findcats {
namespace {
namespace fc = MiniGames::FindCats;
constexpr int kMagicianOrder = 600;
constexpr const char* kDefaultSkin = "tigerCatAdult";
// Counts the target itself as the first seat, so the loop below adds seven more.
constexpr int kSeats = 8;
constexpr float kSeatsY = 0.42f;
constexpr float kSeatsSpread = 0.16f;
// The seats make the tiny landed cats big enough to be seen peeking out of the hat.
constexpr float kSeatScale = 1.7f;
// The hat leans a little to the right of its bone.
constexpr float kSeatsX = 0.05f;
constexpr glm::vec3 kTargetAt{kSeatsX, 0.42f, 0.0f};
constexpr float kGlowScale = 1.3f;
constexpr float kGlowSeconds = 0.4f;

// Used twice: the camera stands this far in front of z = 0, and the magician's viewport position
// takes it as its depth. Keeping one value for both puts the pet on the picture's plane.
constexpr float kCameraDistance = 10.0f;
// Seen wherever no sprite is drawn, and so around the uncovered part of the town, where the mask
// hides the pieces.
const engine::Color kOutside = engine::Color::Hex(0xefe6fb);

}  // namespace

// Makes the pet, the hat that follows its bone, and the landing places inside the hat. The
// returned controller's list of hat positions is never empty, and BuildFindCatsScene relies on
// this when it takes the front one as the cats' target.
MagicianBunnyController& PlaceMagician(engine::Scene& scene, const fc::FindCatsData& data) {
    ScenesManagement* scenes = ScenesManagement::instance();
    // Without a scenes manager the skin is empty. The rig and the start skin are still asked for,
    // with kDefaultSkin given as the fallback.
    std::string skin = scenes ? scenes->GetMiniGamePetSkin() : std::string();
    engine::Object& magician = scene.Create("Magician");
    auto& skeleton = magician.AddComponent<engine::SkeletonAnimation>(prefabs::PetRigForSkin(skin));
    // The skin depends on the rig chosen just above, so both are worked out from the same name.
    // The skins controller gets the same result as its default, which keeps the two from
    // disagreeing.
    skeleton.initialSkin = prefabs::StartSkinOnRig(skin, kDefaultSkin);
    skeleton.sortingOrder = kMagicianOrder;
    auto& animations = magician.AddComponent<AnimationsController>();
    animations.skeletonAnimation = skeleton;
    auto& skins = magician.AddComponent<FindCatsPetsSkinController>();
    skins.correspondingScene = int(Scenes::FindCats);
    skins.defaultPetSkin = prefabs::StartSkinOnRig(skin, kDefaultSkin);
    skins.skeletonAnimationList.emplace_back(&skeleton);

    // The glow, the target and the seats are all children of this object. As it follows the bone,
    // they move with the hat through every animation, and their places are offsets from that bone.
    engine::Object& hat = magician.CreateChild("Hat");
    auto& follower = hat.AddComponent<engine::BoneFollower>();
    follower.skeletonRenderer = skeleton;
    follower.boneName = "hat";
    engine::Object& glow = hat.CreateChild("HatGlow");
    glow.transform().SetLocalPosition(kTargetAt);
    // At scale zero the glow cannot be seen. The tweens only change its scale, so it needs no
    // switching on or off.
    glow.transform().SetLocalScale(glm::vec3(0.0f));
    auto& light = glow.AddComponent<engine::SpriteRenderer>();
    light.sprite = engine::Sprites::Find("particle_glow");
    light.material.kind = engine::MaterialKind::Additive;
    // One above the pet, so that the light falls over the hat.
    light.sortingOrder = kMagicianOrder + 1;
    auto& hatTweens = glow.AddComponent<TweenAnimator>();
    // Step 0: a cat has landed, the glow puffs away; step 2: a cat flies in, the hat lights up.
    TweenData caught{.changeScale = true,
                     .doNotWaitForComplete = true,
                     .scale = glm::vec3(0.0f),
                     .duration = 0.5f,
                     .easeType = engine::Ease::InBack};
    TweenData rest{.changeScale = true, .doNotWaitForComplete = true, .scale = glm::vec3(0.0f), .duration = 0.1f};
    TweenData flying{.changeScale = true,
                     .doNotWaitForComplete = true,
                     .scale = glm::vec3(kGlowScale),
                     .duration = kGlowSeconds,
                     .easeType = engine::Ease::OutBack};
    // The place in this list is the step's number. The short rest step holds number 1, and leaving
    // it out would move flying away from number 2.
    hatTweens.data = {caught, rest, flying};

    auto& controller = magician.AddComponent<MagicianBunnyController>();
    controller.baseScale = data.tuning.baseScale;
    controller.viewportPos = {data.tuning.viewportX, data.tuning.viewportY, kCameraDistance};
    controller.animationsController = animations;
    controller.hatAnimator = hatTweens;
    engine::Object& target = hat.CreateChild("HatTarget");
    target.transform().SetLocalPosition(kTargetAt);
    target.transform().SetLocalScale(glm::vec3(kSeatScale));
    // The target goes in before the loop and so becomes position 0; the seats follow as 1 to 7.
    controller.hatPositions.push_back({.transform = target});
    for (int i = 1; i < kSeats; ++i) {
        engine::Object& seat = hat.CreateChild("Seat" + std::to_string(i));
        // The remainder picks one of four columns, from -0.11 to 0.21 around the hat's middle at
        // 0.05. Seat 1 gets 0.05 + (1/3 - 0.5) * 0.32, or about -0.003, and seat 3 gets 0.21.
        float x = kSeatsX + (float(i % 4) / 3.0f - 0.5f) * 2.0f * kSeatsSpread;
        // The whole-number division makes two rows: seats 1 to 3 at height 0.42 and seats 4 to 7
        // at 0.47.
        seat.transform().SetLocalPosition({x, kSeatsY + float(i / 4) * 0.05f, 0.0f});
        seat.transform().SetLocalScale(glm::vec3(kSeatScale));
        controller.hatPositions.push_back({.transform = seat});
    }
    return controller;
}

// Needs a Hud whose two arrows are set, as both are dereferenced. The arrows arrive hidden and are
// handed to the controller together with the camera.
fc::CameraMovementController& PlaceCamera(engine::Scene& scene, const fc::FindCatsData& data, const Hud& hud) {
    engine::Object& eye = scene.Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0.0f, 0.0f, -kCameraDistance});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.clearColor = kOutside;
    // The cats' outlines are 2D colliders, and this component on the camera's object is what looks
    // for them under a press.
    eye.AddComponent<engine::Physics2DRaycaster>();
    auto& controller = eye.AddComponent<fc::CameraMovementController>();
    // The scrolling values are copied from the data once, so the feel of the scroll is tuned there
    // and not in this function.
    const fc::FindCatsTuning& tuning = data.tuning;
    controller.screenViewWidth = tuning.screenViewWidth;
    controller.leftBackgroundWidthPadding = tuning.leftBackgroundWidthPadding;
    controller.rightBackgroundWidthPadding = tuning.rightBackgroundWidthPadding;
    controller.inertiaBeginThresh = tuning.inertiaBeginThresh;
    controller.inertiaForce = tuning.inertiaForce;
    controller.scrollSpeed = tuning.scrollSpeed;
    controller.speedDecreaseSpeed = tuning.speedDecreaseSpeed;
    controller.cameraSensitivityAndroid = tuning.cameraSensitivityAndroid;
    controller.cam = camera;
    controller.leftArrow = *hud.leftArrow;
    controller.rightArrow = *hud.rightArrow;
    return controller;
}

}  // namespace scenes::findcats
