/*
 * Dresses the pet's skeletons by building a fresh combined skin at each change, rather than
 * editing the one in use. The setters only record state and call Rebuild, which runs Combine over
 * the world skeletons and, when the hat may have changed, the UI ones too.
 */
#include "Scripts/MiniGames/Jumper/jumper_pets_skin_controller.hpp"

#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"

#include <memory>

void JumperPetsSkinController::Awake() {
    BasePetsSkinController::Awake();
    Rebuild(true);
}

void JumperPetsSkinController::SetHatSkin(const std::string& environmentName) {
    latestEnvironmentName = environmentName;
    Rebuild(true);
}

void JumperPetsSkinController::SetMagnetSkin() {
    magnetIsActive = true;
    Rebuild(false);
}

void JumperPetsSkinController::RemoveMagnetSkin() {
    magnetIsActive = false;
    Rebuild(false);
}

void JumperPetsSkinController::Rebuild(bool graphics) {
    for (const auto& skeleton : skeletonAnimationList)
        if (skeleton) Combine(*skeleton, magnetIsActive);
    if (!graphics) return;
    for (const auto& skeleton : skeletonGraphicList)
        if (skeleton) Combine(*skeleton, false);
}

// Returns before touching the skin if the skeleton can't initialize. Skins that aren't found are
// left out, so a missing hat still leaves the pet dressed.
void JumperPetsSkinController::Combine(engine::SkeletonPlayer& skeleton, bool withMagnet) {
    if (!skeleton.Initialize(false)) return;
    auto combined = std::make_shared<engine::Skin>("NewSkin" + latestEnvironmentName);
    if (auto pet = skeleton.data().FindSkin(petSkin)) combined->AddSkin(*pet);
    if (!latestEnvironmentName.empty())
        if (auto hat = skeleton.data().FindSkin(HAT_SKIN_PREFIX + latestEnvironmentName)) combined->AddSkin(*hat);
    if (withMagnet)
        if (auto magnet = skeleton.data().FindSkin(MAGNET_POWERUP_SKIN)) combined->AddSkin(*magnet);
    skeleton.skeleton().SetSkin(combined);
    // Returning to the setup pose drops attachments of the replaced skin; the zero-length advance
    // then reapplies the animation without moving it on.
    skeleton.skeleton().SetToSetupPose();
    skeleton.Advance(0.0f);
}
