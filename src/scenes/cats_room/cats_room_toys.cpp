// The cats room's toys come alive: the fan, the chimes, the pinata, the hiding bush and the mouse house that the
// furniture data stands in the room get their controllers, with the tap areas, markers, drawing groups and the toy
// mouse that the cats' plays need.
#include "economy/coins/coin_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "pets/pet_state.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/chimes_controller.hpp"
#include "rooms/toys/fan_controller.hpp"
#include "rooms/toys/hiding_bush_controller.hpp"
#include "rooms/toys/mouse.hpp"
#include "rooms/toys/mouse_house_controller.hpp"
#include "rooms/toys/pinata_controller.hpp"
#include "scenes/cats_room/cats_room_furniture_tap.hpp"
#include "scenes/cats_room/cats_room_prefabs.hpp"
#include "shell/animation/animations_controller.hpp"

#include <algorithm>

namespace scenes::cats_room {
namespace {
// Drawn over a cat that plays with them: the chimes' tubes and star hang in front of its face.
constexpr int kOverCatOrder = 5;
// The bush's rear foliage stays behind the cat inside and behind the middle layer even when that drops behind a
// scratching cat.
constexpr int kBushBackOrder = -2;
constexpr float kTapAreaDepth = 0.6f;
// The mouse is smaller while inside its house and grows to its full size as it rides out.
constexpr float kMouseInHouseScale = 0.55f;
constexpr float kMouseSpeed = 2.2f;
constexpr float kMouseCatJumpDistance = 1.3f;
constexpr float kMouseMoveTargetRadius = 2.5f;
constexpr float kMouseCatchChanceRadius = 5.0f;
constexpr float kMouseNoCatchRadius = 1.0f;
// Where the mouse rides to (the middle of a disc), and where it waits before riding in, from the house.
constexpr glm::vec3 kMouseMoveTargetOffset{-5.0f, 0.0f, -2.2f};
constexpr glm::vec3 kMouseHomeOffset{-0.2f, 0.0f, -0.8f};
// Inside the house's group the mouse draws over the walls, in the doorway.
constexpr int kMouseInHouseOrder = 3;
// A cat's play with a toy pays its coins from a little above the toy.
constexpr glm::vec3 kCoinsAboveToy{0.0f, 1.0f, -0.3f};

struct ToyCoins {
    const char* toy;
    Pet::State state;
};
constexpr ToyCoins kToyCoins[] = {{"Fan", Pet::State::Fan},
                                  {"Chimes", Pet::State::Chimes},
                                  {"Pinata", Pet::State::Pinata},
                                  {"HidingBush", Pet::State::HidingBush},
                                  {"MouseHouse", Pet::State::MouseHouse}};

// The toy's skeleton with a sound source and its animation controller; the decoration's own tap is switched off.
AnimationsController& Animate(engine::Object& toy) {
    if (auto* tap = toy.GetComponent<FurnitureTap>()) tap->SetEnabled(false);
    auto& source = toy.AddComponent<engine::AudioSource>();
    auto& control = toy.AddComponent<AnimationsController>();
    control.audioSources.emplace_back(&source);
    return control;
}

engine::Ref<engine::Collider> TapCollider(engine::Object& toy) {
    return engine::Ref<engine::Collider>(toy.GetComponent<engine::BoxCollider>());
}

engine::Ref<ObjectDragController> DragOf(engine::Object& toy) {
    return engine::Ref<ObjectDragController>(toy.GetComponentInParent<ObjectDragController>());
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

void PlaceFan(engine::Object& toy) {
    AnimationsController& control = Animate(toy);
    auto& fan = toy.AddComponent<FanController>();
    fan.animControl = control;
    fan.clickCollider = TapCollider(toy);
    fan.dragController = DragOf(toy);
}

void PlaceChimes(engine::Object& toy) {
    AnimationsController& control = Animate(toy);
    auto* skeleton = toy.GetComponent<engine::SkeletonAnimation>();
    skeleton->sortingOrder = kOverCatOrder;
    Group(toy);
    auto& chimes = toy.AddComponent<ChimesController>();
    chimes.animControl = control;
    chimes.clickCollider = TapCollider(toy);
    chimes.dragController = DragOf(toy);
    chimes.skeletonRend = engine::Ref<engine::SkeletonAnimation>(skeleton);
}

void PlacePinata(engine::Object& toy) {
    AnimationsController& control = Animate(toy);
    auto* skeleton = toy.GetComponent<engine::SkeletonAnimation>();
    Group(toy);
    auto& pinata = toy.AddComponent<PinataController>();
    pinata.animControl = control;
    pinata.clickCollider = TapCollider(toy);
    pinata.skeletonRenderer = engine::Ref<engine::SkeletonAnimation>(skeleton);
    pinata.sortingGroupTransform = toy;
}

void PlaceHidingBush(engine::Scene& scene, engine::Object& toy) {
    auto* back = toy.GetComponent<engine::SkeletonAnimation>();
    back->initialSkin = "back";
    back->Initialize(true);
    back->sortingOrder = kBushBackOrder;
    engine::Object& front = scene.Create("HidingBushMiddle", &toy.transform());
    auto& middle = front.AddComponent<engine::SkeletonAnimation>(back->rigName);
    middle.initialSkin = "middle";
    middle.initialAnimation = back->initialAnimation;
    middle.sortingOrder = HidingBushController::MIDDLE_IN_FRONT_ORDER;
    AnimationsController& control = Animate(toy);
    control.syncedSkeleton = engine::Ref<engine::SkeletonAnimation>(&middle);
    Group(toy);
    auto& bush = toy.AddComponent<HidingBushController>();
    bush.animControl = control;
    bush.clickCollider = TapCollider(toy);
    bush.dragController = DragOf(toy);
    bush.middleBushRenderer = engine::Ref<engine::Renderer>(&middle);
    bush.placeholderBone = OnBone(toy, *back, "HidingBushPlaceholder", "placeholder");
    bush.jumpTargetPos = OnBone(toy, *back, "HidingBushJumpTarget", "jumpTarget");
    bush.jumpOutPos = OnBone(toy, *back, "HidingBushJumpOut", "jumpOut");
    bush.scratchPos = OnBone(toy, *back, "HidingBushScratch", "scratch");
    bush.scratchFinishPos = OnBone(toy, *back, "HidingBushScratchFinish", "scratchFinish");
}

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

void PlaceMouseHouse(engine::Scene& scene, engine::Object& house) {
    AnimationsController& control = Animate(house);
    if (auto* whole = house.GetComponent<engine::BoxCollider>()) whole->SetEnabled(false);
    Group(house);
    auto& controller = house.AddComponent<MouseHouseController>();
    controller.animControl = control;
    controller.clickCollider = TapCollider(house);
    auto* skeleton = house.GetComponent<engine::SkeletonAnimation>();
    using Part = MouseHouseTapArea::Part;
    TapArea(house, *skeleton, controller, "bellArea", Part::Bell);
    TapArea(house, *skeleton, controller, "doorsArea", Part::Doors);
    TapArea(house, *skeleton, controller, "roofArea", Part::Roof);
    TapArea(house, *skeleton, controller, "signArea", Part::Sign);
    if (engine::Object* mouse = scene.Find("Mouse", true)) PlaceMouse(scene, house, *mouse, controller);
}
}  // namespace

void PlaceToys(engine::Scene& scene) {
    if (engine::Object* fan = scene.Find("Fan", true)) PlaceFan(*fan);
    if (engine::Object* chimes = scene.Find("Chimes", true)) PlaceChimes(*chimes);
    if (engine::Object* pinata = scene.Find("Pinata", true)) PlacePinata(*pinata);
    if (engine::Object* bush = scene.Find("HidingBush", true)) PlaceHidingBush(scene, *bush);
    if (engine::Object* house = scene.Find("MouseHouse", true)) PlaceMouseHouse(scene, *house);
}

void ConnectToysToCoins(engine::Scene& scene) {
    CoinController* coins = nullptr;
    for (const auto& held : scene.objects())
        if ((coins = held->GetComponent<CoinController>())) break;
    if (!coins) return;
    for (const ToyCoins& entry : kToyCoins) {
        engine::Object* toy = scene.Find(entry.toy, true);
        if (!toy) continue;
        engine::Object& place = scene.Create(std::string(entry.toy) + "CoinSpawn");
        place.transform().SetPosition(toy->transform().position() + kCoinsAboveToy);
        coins->spawnParams.push_back(
            {.spawnTransform = engine::Ref<engine::Object>(&place), .actionState = int(entry.state)});
    }
}

}  // namespace scenes::cats_room
