// The cats room's toys come alive: the fan, the chimes, the pinata, the hiding bush and the mouse house that the
// furniture data stands in the room get their controllers, with the tap areas, markers, drawing groups and the toy
// mouse that the cats' plays need.
#include "economy/coins/coin_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "pets/cat.hpp"
#include "pets/pet_state.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/chimes_controller.hpp"
#include "rooms/toys/fan_controller.hpp"
#include "rooms/toys/hiding_bush_controller.hpp"
#include "rooms/toys/mouse_house_controller.hpp"
#include "rooms/toys/pinata_controller.hpp"
#include "scenes/cats_room/cats_room_prefabs.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "scenes/room/room_toy_parts.hpp"
#include "shell/animation/animations_controller.hpp"

#include <algorithm>

namespace scenes::cats_room {
using room::Animate;
using room::Group;
using room::kPetSpot;
using room::OnBone;
using room::PetSpot;
namespace {
// Drawn over a cat that plays with them: the chimes' tubes and star hang in front of its face.
constexpr int kOverCatOrder = 5;
// The bush's rear foliage stays behind the cat inside and behind the middle layer even when that drops behind a
// scratching cat.
constexpr int kBushBackOrder = -2;
// Where a cat stands to play, in the toy's own units: right of the fan facing it, under the chimes' and the pinata's
// star (their bone "placeholder" at rest), beside the bush where it jumps out, in front of the mouse house.
constexpr glm::vec3 kFanSpot{0.95f, 0.0f, -0.06f};
// The pinata answers taps on its hanging star only, not on the whole stand: the stand's arm reaches over the floor
// where cats walk and play, and a tap box there would take the presses that lift them. In the rig's own units,
// around the star's bone at rest, its tassels included.
constexpr glm::vec2 kPinataTapSize{0.7f, 0.8f};
constexpr float kPinataTapDrop = 0.3f;
constexpr room::ObjectState kToys[] = {{"Fan", Pet::State::Fan},
                                       {"Chimes", Pet::State::Chimes},
                                       {"Pinata", Pet::State::Pinata},
                                       {"HidingBush", Pet::State::HidingBush},
                                       {"MouseHouse", Pet::State::MouseHouse}};

// A bone's place as the skeleton stands at rest, on the floor.
glm::vec3 RestingBone(engine::SkeletonAnimation& skeleton, std::string_view bone) {
    engine::Skeleton& pose = skeleton.skeleton();
    pose.UpdateWorldTransform();
    engine::Bone* found = pose.FindBone(bone);
    return found ? glm::vec3(found->worldPosition().x, 0.0f, 0.0f) : glm::vec3(0.0f);
}

engine::Ref<engine::Collider> TapCollider(engine::Object& toy) {
    return engine::Ref<engine::Collider>(toy.GetComponent<engine::BoxCollider>());
}

engine::Ref<ObjectDragController> DragOf(engine::Object& toy) {
    return engine::Ref<ObjectDragController>(toy.GetComponentInParent<ObjectDragController>());
}

void PlaceFan(engine::Object& toy) {
    AnimationsController& control = Animate(toy);
    auto& fan = toy.AddComponent<FanController>();
    fan.animControl = control;
    fan.clickCollider = TapCollider(toy);
    fan.dragController = DragOf(toy);
    PetSpot(toy, kFanSpot);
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
    PetSpot(toy, RestingBone(*skeleton, "placeholder"));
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
    PetSpot(toy, RestingBone(*skeleton, "placeholder"));
    skeleton->skeleton().UpdateWorldTransform();
    engine::BoxCollider* tap = toy.GetComponent<engine::BoxCollider>();
    if (engine::Bone* star = skeleton->skeleton().FindBone("star"); star && tap) {
        glm::vec2 at = star->worldPosition();
        tap->SetCenter({at.x, at.y - kPinataTapDrop, tap->center().z});
        tap->SetSize({kPinataTapSize.x, kPinataTapSize.y, tap->size().z});
    }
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
    PetSpot(toy, RestingBone(*back, "jumpOut"));
}

}  // namespace

void PlaceToys(engine::Scene& scene) {
    // What the cats' own halves of their plays sound like: leaps, landings, claws and a shake of the fur.
    prefabs::AddSceneClips(scene, {"JQV-pet-jump-01", "JQV-pet-jump-02", "JQV-pet-land-01", "JQV-pet-land-02",
                                   "JQV-pet-scratch", "JQV-pet-shake"});
    if (engine::Object* fan = scene.Find("Fan", true)) PlaceFan(*fan);
    if (engine::Object* chimes = scene.Find("Chimes", true)) PlaceChimes(*chimes);
    if (engine::Object* pinata = scene.Find("Pinata", true)) PlacePinata(*pinata);
    if (engine::Object* bush = scene.Find("HidingBush", true)) PlaceHidingBush(scene, *bush);
    if (engine::Object* house = scene.Find("MouseHouse", true)) PlaceMouseHouse(scene, *house);
}

void ConnectCatsToToys(engine::Scene& scene) {
    room::ConnectPetsToToySpots(scene, kToys);
    MouseHouseController* house = nullptr;
    std::vector<Pet::Cat*> cats;
    for (const auto& held : scene.objects()) {
        if (auto* found = held->GetComponent<MouseHouseController>()) house = found;
        if (auto* cat = held->GetComponent<Pet::Cat>()) cats.push_back(cat);
    }
    engine::Object* toilet = scene.Find("Toilet", true);
    AnimationsController* wc = nullptr;
    if (toilet && !(wc = toilet->GetComponent<AnimationsController>())) wc = &Animate(*toilet);
    for (Pet::Cat* cat : cats) {
        if (house) cat->mouse = house->mouse;
        if (!toilet) continue;
        cat->wcAnimationsController = engine::Ref<AnimationsController>(wc);
        cat->wcSkeletonRenderer =
            engine::Ref<engine::SkeletonAnimation>(toilet->GetComponent<engine::SkeletonAnimation>());
        cat->wcSortingGroupTransform = *toilet;
    }
}

void ConnectToysToCoins(engine::Scene& scene) {
    room::ConnectToysToCoins(scene, kToys);
}

}  // namespace scenes::cats_room
