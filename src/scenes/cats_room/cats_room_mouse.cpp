// The cats room's mouse house and its toy mouse: the house's four tap areas over its box attachments, and the mouse
// in its drawing container with its agent, the spots it rides to and home, and the place inside the house.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "rooms/toys/mouse.hpp"
#include "rooms/toys/mouse_house_action_object.hpp"
#include "rooms/toys/mouse_house_controller.hpp"
#include "scenes/cats_room/cats_room_prefabs.hpp"
#include "scenes/room/room_furniture.hpp"
#include "scenes/room/room_toy_parts.hpp"
#include "shell/animation/animations_controller.hpp"

namespace scenes::cats_room {
using room::Animate;
using room::Group;
using room::kPetSpot;
using room::OnBone;
using room::PetSpot;
namespace {
constexpr float kTapAreaDepth = 0.6f;
// The mouse is smaller while inside its house and grows to its full size as it rides out.
constexpr float kMouseInHouseScale = 0.55f;
constexpr float kMouseSpeed = 1.3f;
constexpr float kMouseCatJumpDistance = 1.3f;
constexpr float kMouseMoveTargetRadius = 1.5f;
constexpr float kMouseCatchChanceRadius = 5.0f;
constexpr float kMouseNoCatchRadius = 1.0f;
// Where the mouse rides to (the middle of a disc), and where it waits before riding in, from the house.
constexpr glm::vec3 kMouseMoveTargetOffset{-8.0f, 0.0f, -2.4f};
constexpr glm::vec3 kMouseHomeOffset{-0.2f, 0.0f, -0.8f};
// Inside the house's group the mouse draws over the walls, in the doorway.
constexpr int kMouseInHouseOrder = 3;
// The mouse house's spot is in the room's units: its size is its own.
constexpr glm::vec3 kHouseSpot{-2.0f, 0.0f, -0.9f};

// A tap area over one of the house's box attachments, as the skeleton stands at rest.
void TapArea(engine::Object& house, engine::SkeletonAnimation& skeleton, MouseHouseController& controller,
             std::string_view slotName, MouseHouseTapArea::Part part) {
    engine::Skeleton& pose = skeleton.skeleton();
    pose.UpdateWorldTransform();
    engine::Slot* slot = pose.FindSlot(slotName);
    if (!slot || !slot->attachment()) return;
    const engine::Attachment& box = *slot->attachment();
    glm::vec2 low{1e9f}, high{-1e9f};
    for (glm::vec2 point : box.points) {
        glm::vec2 world = slot->bone().LocalToWorld(box.ToBone(point));
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    engine::Object& area = house.CreateChild(std::string(slotName));
    area.transform().SetLocalPosition({(low + high) * 0.5f, 0.0f});
    area.AddComponent<engine::BoxCollider>().SetSize({high.x - low.x, high.y - low.y, kTapAreaDepth});
    auto& tap = area.AddComponent<MouseHouseTapArea>();
    tap.house = engine::Ref<MouseHouseController>(&controller);
    tap.part = part;
}

engine::Object& Marker(engine::Scene& scene, std::string name, glm::vec3 at) {
    engine::Object& marker = scene.Create(std::move(name));
    marker.transform().SetPosition(at);
    return marker;
}

void PlaceMouse(engine::Scene& scene, engine::Object& house, engine::Object& toy, MouseHouseController& controller) {
    auto* houseSkeleton = house.GetComponent<engine::SkeletonAnimation>();
    glm::vec3 at = house.transform().position();
    engine::Object& container = scene.Create("MouseContainer");
    container.transform().SetPosition(toy.transform().position());
    container.transform().SetLocalScale(toy.transform().localScale());
    toy.transform().SetParent(&container.transform(), false);
    toy.transform().SetLocalPosition(glm::vec3(0.0f));
    toy.transform().SetLocalScale(glm::vec3(kMouseInHouseScale));
    if (auto* skeleton = toy.GetComponent<engine::SkeletonAnimation>()) skeleton->sortingOrder = kMouseInHouseOrder;
    auto& agent = toy.AddComponent<engine::NavMeshAgent>();
    agent.speed = kMouseSpeed;
    agent.radius = 0.3f;
    // It steps onto the floor only when it rides out of its house.
    agent.SetEnabled(false);
    AnimationsController& control = Animate(toy);
    auto& mouse = toy.AddComponent<Mouse>();
    mouse.animControl = control;
    mouse.moveSpeed = kMouseSpeed;
    mouse.catJumpDistance = kMouseCatJumpDistance;
    mouse.moveTargetRadius = kMouseMoveTargetRadius;
    mouse.moveCatchChanceRadius = kMouseCatchChanceRadius;
    mouse.houseNoCatchRadius = kMouseNoCatchRadius;
    mouse.moveTarget = Marker(scene, "MouseMoveTarget", at + kMouseMoveTargetOffset);
    mouse.returnTarget = Marker(scene, "MouseReturnTarget", at + kMouseHomeOffset);
    mouse.insideHouseTransform = OnBone(house, *houseSkeleton, "MouseInside", "inside");
    mouse.sortingGroupTransform = toy;
    mouse.houseSortingGroupTransform = house;
    mouse.containerTransform = container;
    mouse.sortingGroup = engine::Ref<engine::SortingGroup>(&container.AddComponent<engine::SortingGroup>());
    controller.mouse = mouse;
}

}  // namespace

void PlaceMouseHouse(engine::Scene& scene, engine::Object& house) {
    AnimationsController& control = Animate(house);
    if (auto* whole = house.GetComponent<engine::BoxCollider>()) whole->SetEnabled(false);
    Group(house);
    auto& controller = house.AddComponent<MouseHouseController>();
    controller.animControl = control;
    controller.clickCollider = engine::Ref<engine::Collider>(house.GetComponent<engine::BoxCollider>());
    auto* skeleton = house.GetComponent<engine::SkeletonAnimation>();
    using Part = MouseHouseTapArea::Part;
    TapArea(house, *skeleton, controller, "bellArea", Part::Bell);
    TapArea(house, *skeleton, controller, "doorsArea", Part::Doors);
    TapArea(house, *skeleton, controller, "roofArea", Part::Roof);
    TapArea(house, *skeleton, controller, "signArea", Part::Sign);
    if (engine::Object* mouse = scene.Find("Mouse", true)) PlaceMouse(scene, house, *mouse, controller);
    PetSpot(house, glm::vec3(0.0f));
    house.transform().Find(kPetSpot)->SetPosition(house.transform().position() + kHouseSpot);
}

ActionObject* MakeActionObject(engine::Object& area, const room::FurniturePiece& piece) {
    if (piece.name != "MouseHouse") return nullptr;
    return &area.AddComponent<MouseHouseActionObject>();
}

}  // namespace scenes::cats_room
