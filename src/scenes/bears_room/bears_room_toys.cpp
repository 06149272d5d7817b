// The bears room's toys come alive: the balls machine that the furniture data stands in the room gets its cannon,
// its mini ball and the room's walls the balls bounce off; the grass bag, the scratcher, the trampoline and the toy
// box get their controllers. Each bear learns where it stands to press the machine, and which balls it can carry.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/physics_raycaster.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "pets/bear.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/balls_machine_controller.hpp"
#include "rooms/toys/balls_machine_data.hpp"
#include "rooms/toys/bears/bear_toys.hpp"
#include "rooms/toys/bears/grass_bag_controller.hpp"
#include "rooms/toys/bears/scratcher_controller.hpp"
#include "scenes/bears_room/bears_room_balls.hpp"
#include "scenes/bears_room/bears_room_prefabs.hpp"
#include "scenes/room/room_toy_parts.hpp"
#include "shell/animation/animations_controller.hpp"

namespace scenes::bears_room {
using room::Animate;
using room::OnBone;
namespace {
// Where a bear stands to press the machine's button, in the machine's own units: in front of it on its left, facing
// the button.
constexpr glm::vec3 kMachineSpot{-0.56f, 0.0f, -0.12f};
// A bear carries a ball it caught about for a while before it lets it drop.
constexpr glm::vec2 kCarrySeconds{4.0f, 16.0f};
constexpr room::ObjectState kToys[] = {{"BallsMachine", Pet::State::BallsMachine}};

engine::Ref<ObjectDragController> DragOf(engine::Object& toy) {
    return engine::Ref<ObjectDragController>(toy.GetComponentInParent<ObjectDragController>());
}

engine::Ref<engine::Collider> TapCollider(engine::Object& toy) {
    return engine::Ref<engine::Collider>(toy.GetComponent<engine::BoxCollider>());
}

// A bone's place as the skeleton stands at rest.
glm::vec3 RestingBone(engine::SkeletonAnimation& skeleton, std::string_view bone) {
    engine::Skeleton& pose = skeleton.skeleton();
    pose.UpdateWorldTransform();
    engine::Bone* found = pose.FindBone(bone);
    return found ? glm::vec3(found->worldPosition(), 0.0f) : glm::vec3(0.0f);
}

void PlaceBallsMachine(engine::Scene& scene, engine::Object& toy) {
    AnimationsController& control = Animate(toy);
    auto* skeleton = toy.GetComponent<engine::SkeletonAnimation>();
    auto& machine = toy.AddComponent<BallsMachineController>();
    machine.animationsController = control;
    machine.objectDragController = DragOf(toy);
    machine.animationObject = toy;
    machine.shootPower = kShootPower;
    machine.miniBallAttachments = MiniBallLooks();
    // The button answers on its own, in front of the machine's body.
    engine::Object& button = toy.CreateChild("BallsMachineButton");
    glm::vec3 knob = RestingBone(*skeleton, "button");
    auto& press = button.AddComponent<engine::BoxCollider>();
    press.SetCenter({knob.x, knob.y + kButtonTapSize.y * 0.4f, -kButtonInFront});
    press.SetSize(kButtonTapSize);
    machine.buttonColliderGO = button;
    // The cannon's mouth, unscaled, so that a ball leaves it at the room's own size; it is carried with the machine.
    engine::Transform* carried = toy.transform().parent();
    engine::Object& mouth =
        carried ? carried->object().CreateChild("BallsMachineMouth") : scene.Create("BallsMachineMouth");
    glm::vec3 rest = RestingBone(*skeleton, "mouth");
    mouth.transform().SetPosition(toy.transform().localToWorld() * glm::vec4(rest, 1.0f));
    machine.ballSpawnPos = mouth;
    machine.ballPrefab = MiniBallTemplate(scene);
    room::PetSpot(toy, kMachineSpot);
    PlaceBallBounds(scene);
}

void PlaceGrassBag(engine::Object& toy) {
    AnimationsController& control = Animate(toy);
    auto& bag = toy.AddComponent<GrassBagController>();
    bag.animControl = control;
    bag.dragController = DragOf(toy);
    bag.clickCollider = TapCollider(toy);
    if (!control.audioSources.empty()) bag.audioSource = control.audioSources.front();
}

void PlaceScratcher(engine::Object& toy) {
    auto* skeleton = toy.GetComponent<engine::SkeletonAnimation>();
    auto& scratcher = toy.AddComponent<ScratcherController>();
    scratcher.clickCollider = TapCollider(toy);
    using Action = ScratcherController::Action;
    // Two groups: on the floor by the post, and up on the platforms.
    struct Spot {
        const char* bone;
        Action action;
    };
    const Spot floor[] = {{"toySpot", Action::Toy}, {"scratchSpot", Action::Scratch}};
    const Spot platforms[] = {{"jump1Spot", Action::Jump1}, {"jump2Spot", Action::Jump2}};
    for (std::span<const Spot> group : {std::span<const Spot>(floor), std::span<const Spot>(platforms)}) {
        ScratcherController::SeparatedPosition spots;
        for (const Spot& spot : group) {
            engine::Object& marker = OnBone(toy, *skeleton, std::string("Scratcher_") + spot.bone, spot.bone);
            spots.actionPositions.push_back({spot.action, engine::Ref<engine::Object>(&marker)});
            if (!spots.distanceMeasurePoint) spots.distanceMeasurePoint = marker;
        }
        scratcher.separatedPositions.push_back(std::move(spots));
    }
}

}  // namespace

void PlaceToys(engine::Scene& scene) {
    PlaceBed(scene);
    if (engine::Object* machine = scene.Find("BallsMachine", true)) PlaceBallsMachine(scene, *machine);
    if (engine::Object* bag = scene.Find("GrassBag", true)) PlaceGrassBag(*bag);
    if (engine::Object* scratcher = scene.Find("Scratcher", true)) PlaceScratcher(*scratcher);
    if (engine::Object* trampoline = scene.Find("Trampoline", true)) {
        auto& toy = trampoline->AddComponent<TrampolineController>();
        toy.dragController = DragOf(*trampoline);
        toy.clickCollider = TapCollider(*trampoline);
    }
    if (engine::Object* box = scene.Find("ToyBox", true))
        box->AddComponent<BoxController>().dragController = DragOf(*box);
}

void ConnectToysToCoins(engine::Scene& scene) {
    room::ConnectToysToCoins(scene, kToys);
}

void ConnectBearsToToys(engine::Scene& scene) {
    room::ConnectPetsToToySpots(scene, kToys);
    engine::Object* machine = scene.Find("BallsMachine", true);
    auto* controller = machine ? machine->GetComponent<BallsMachineController>() : nullptr;
    // The potty plays its half of a bear's visit, and holds the bear on its seat meanwhile.
    engine::Object* potty = scene.Find("Toilet", true);
    AnimationsController* wc = nullptr;
    if (potty && !(wc = potty->GetComponent<AnimationsController>())) wc = &Animate(*potty);
    for (const auto& held : scene.objects()) {
        auto* bear = held->GetComponent<Pet::Bear>();
        if (!bear) continue;
        if (potty) {
            bear->wcAnimationsController = engine::Ref<AnimationsController>(wc);
            bear->wcSkeletonRenderer =
                engine::Ref<engine::SkeletonAnimation>(potty->GetComponent<engine::SkeletonAnimation>());
            bear->wcSortingGroupTransform = *potty;
        }
        if (!bear->ballsMachineData) continue;
        BallsMachineData& balls = *bear->ballsMachineData;
        balls.miniBallAutoDropDurationRange = kCarrySeconds;
        if (controller) {
            balls.ballsMachineDragController = controller->objectDragController;
            balls.miniBallAttachments = controller->miniBallAttachments;
        }
        if (bear->adultCol) balls.miniBallInteractionCol = bear->adultCol->GetComponent<engine::BoxCollider>();
        auto* rig = bear->petAnimationsController ? bear->petAnimationsController->GetSkeletonAnimation() : nullptr;
        if (rig) balls.miniBallGrabTransform = OnBone(rig->object(), *rig, "MiniBallGrab", "mouth");
    }
}

}  // namespace scenes::bears_room
