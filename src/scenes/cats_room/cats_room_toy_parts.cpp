// What the cats room's toys share as the room puts them together.
#include "scenes/cats_room/cats_room_toy_parts.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "scenes/cats_room/cats_room_furniture_tap.hpp"
#include "shell/animation/animations_controller.hpp"

namespace scenes::cats_room {

// The toy's skeleton with a sound source and its animation controller; the decoration's own tap is switched off.
AnimationsController& Animate(engine::Object& toy) {
    if (auto* tap = toy.GetComponent<FurnitureTap>()) tap->SetEnabled(false);
    auto& source = toy.AddComponent<engine::AudioSource>();
    auto& control = toy.AddComponent<AnimationsController>();
    control.audioSources.emplace_back(&source);
    return control;
}

// The spot a cat walks to before it plays with the toy; it moves with the toy.
void CatSpot(engine::Object& toy, glm::vec3 local) {
    engine::Object& spot = toy.CreateChild(kCatSpot);
    spot.transform().SetLocalPosition(local);
}

// A child of the toy kept on one of its skeleton's bones.
engine::Object& OnBone(engine::Object& toy, engine::SkeletonAnimation& skeleton, std::string name,
                       std::string_view bone) {
    engine::Object& marker = toy.CreateChild(std::move(name));
    auto& follower = marker.AddComponent<engine::BoneFollower>();
    follower.skeletonRenderer = engine::Ref<engine::SkeletonAnimation>(&skeleton);
    follower.SetBone(bone);
    follower.Follow();
    return marker;
}

// Draws the toy and whoever is parented to it as one item, sorted by depth among the room's furniture.
void Group(engine::Object& toy) {
    toy.AddComponent<engine::SortingGroup>();
}

}  // namespace scenes::cats_room
