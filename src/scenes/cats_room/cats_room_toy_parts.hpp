// The pieces the cats room's toys are put together from: a toy's animation controller over its skeleton, markers on
// its bones, the spot where a cat stands to play, and the drawing group that holds a cat playing with it.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>

class AnimationsController;
namespace engine {
class Object;
class Scene;
class SkeletonAnimation;
}  // namespace engine

namespace scenes::cats_room {

// The name of the marker under each toy where a cat stands to play with it.
inline constexpr const char* kCatSpot = "CatSpot";

// The toy's skeleton with a sound source and its animation controller; the decoration's own tap is switched off.
AnimationsController& Animate(engine::Object& toy);
// The spot a cat walks to before it plays with the toy; it moves with the toy.
void CatSpot(engine::Object& toy, glm::vec3 local);
// A child of the toy kept on one of its skeleton's bones.
engine::Object& OnBone(engine::Object& toy, engine::SkeletonAnimation& skeleton, std::string name,
                       std::string_view bone);
// Draws the toy and whoever is parented to it as one item, sorted by depth among the room's furniture.
void Group(engine::Object& toy);
// The mouse house with its tap areas, and the toy mouse that lives in it.
void PlaceMouseHouse(engine::Scene& scene, engine::Object& house);

}  // namespace scenes::cats_room
