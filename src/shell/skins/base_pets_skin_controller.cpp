/*
 * Awake settles on one skin name for the whole scene, then puts it on the world skeletons and
 * after them the interface ones. The name is tested on one skeleton only, so Dress tests again for
 * each skeleton and falls back to the default by itself.
 */
#include "shell/skins/base_pets_skin_controller.hpp"

#include "economy/gifts/gift_progress_handler_controller.hpp"
#include "engine/core/object.hpp"
#include "shell/scenes/scenes_management.hpp"

void BasePetsSkinController::Awake() {
    std::string room = ProgressBarRoom();
    ScenesManagement* scenes = ScenesManagement::instance();
    // The brought pet counts only when the player came from this game's own room; otherwise
    // petSkin keeps the value it already had.
    if (!room.empty() && scenes && room == ScenesManagement::previousRoomName) petSkin = scenes->GetMiniGamePetSkin();
    if (petSkin.empty() || !SkinExists(petSkin)) petSkin = defaultPetSkin;
    for (const auto& skeleton : skeletonAnimationList)
        if (skeleton) Dress(*skeleton, skeleton->object());
    for (const auto& skeleton : skeletonGraphicList)
        if (skeleton) Dress(*skeleton, skeleton->object());
}

std::string BasePetsSkinController::ProgressBarRoom() {
    GiftProgressHandlerController* progress = GiftProgressHandlerController::instance();
    return progress ? std::string(SceneName(progress->GetCorrespondingSceneName())) : std::string();
}

void BasePetsSkinController::Dress(engine::SkeletonPlayer& skeleton, engine::Object& holder) {
    if (!skeleton.Initialize(false)) return;
    if (skeleton.data().FindSkin(petSkin)) {
        skeleton.initialSkin = petSkin;
        skeleton.skeleton().SetSkin(petSkin);
        holder.SetActive(true);
    } else {
        // This skeleton lacks the pet's look; it keeps whatever visibility the scene gave it.
        skeleton.initialSkin = defaultPetSkin;
        skeleton.skeleton().SetSkin(defaultPetSkin);
    }
    // The suffix is read from petSkin, so a skeleton that fell back to the default skin gets the
    // age blend too.
    if (!petSkin.ends_with(CHILD_SUFFIX)) return;
    skeleton.state().ClearTrack(AGE_TRACK);
    if (engine::TrackEntry* age = skeleton.state().SetAnimation(AGE_TRACK, AGE_ANIMATION, true))
        age->alpha = CHILD_AGE_ALPHA;
}

bool BasePetsSkinController::SkinExists(std::string_view skin, engine::SkeletonPlayer* skeleton) {
    // A null first entry in the world list passes the question to the interface list. If neither
    // list gives a skeleton but one has entries, the answer is false and Awake takes the default
    // skin.
    if (!skeleton) {
        if (!skeletonAnimationList.empty() && skeletonAnimationList.front())
            skeleton = skeletonAnimationList.front().get();
        else if (!skeletonGraphicList.empty() && skeletonGraphicList.front())
            skeleton = skeletonGraphicList.front().get();
        else
            return skeletonAnimationList.empty() && skeletonGraphicList.empty();
    }
    return skeleton->Initialize(false) && skeleton->data().FindSkin(skin) != nullptr;
}
