// The horses room's toys come alive: the balloon machine, the kicker, the lantern, the trumpet, the ice machine and
// the massager that the furniture data stands in the room get their controllers, with the stand spots, drawing
// groups, the balloon machine's button, nozzle and balloons, and the horses' toilet with its two stand spots.
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "pets/horse.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/horses/ballon_controller.hpp"
#include "rooms/toys/horses/balloon.hpp"
#include "rooms/toys/horses/balloon_machine_controller.hpp"
#include "rooms/toys/horses/ice_machine_controller.hpp"
#include "rooms/toys/horses/kicker_controller.hpp"
#include "rooms/toys/horses/lantern_controller.hpp"
#include "rooms/toys/horses/massager_controller.hpp"
#include "rooms/toys/horses/trumpet_controller.hpp"
#include "rooms/toys/horses/wc_action_controller.hpp"
#include "scenes/horses_room/horses_room_prefabs.hpp"
#include "scenes/room/room_toy_parts.hpp"
#include "shell/animation/animations_controller.hpp"

namespace scenes::horses_room {
using room::Animate;
using room::Group;
using room::OnBone;
using room::PetSpot;
namespace {
constexpr room::ObjectState kToys[] = {{"BalloonMachine", Pet::State::BalloonMachine},
                                       {"Kicker", Pet::State::Kicker},
                                       {"Lantern", Pet::State::Lantern},
                                       {"Trumpet", Pet::State::Trumpet},
                                       {"IceMachine", Pet::State::IceMachine},
                                       {"Massager", Pet::State::Massager}};
// Where a horse stands to play, in the toy's own units (the horses' scale): right of each toy, facing it, so that its
// nose meets the lantern, the trumpet's mouthpiece and the ice machine's cone; under the massager's arch; beside the
// balloon machine where the special balloon comes down to it.
constexpr glm::vec3 kBalloonMachineSpot{0.95f, 0.0f, -0.05f};
constexpr glm::vec3 kLanternSpot{0.64f, 0.0f, -0.05f};
constexpr glm::vec3 kTrumpetSpot{0.9f, 0.0f, -0.05f};
constexpr glm::vec3 kIceMachineSpot{0.75f, 0.0f, -0.05f};
constexpr glm::vec3 kMassagerSpot{0.0f, 0.0f, -0.05f};
// The kicker's spots for a foal, a young horse and a grown one: the bigger the horse, the further its hooves reach.
constexpr glm::vec3 kKickerSpots[] = {{0.5f, 0.0f, -0.05f}, {0.56f, 0.0f, -0.05f}, {0.64f, 0.0f, -0.05f}};
// The toilet's spots for a young horse and a grown one, in the toilet's own units.
constexpr glm::vec3 kToiletChildSpot{0.0f, 0.0f, -0.25f};
constexpr glm::vec3 kToiletAdultSpot{0.0f, 0.0f, -0.3f};
// The balloon machine's button answers taps in front of the machine's own box, so that a press there is no lift.
constexpr glm::vec3 kButtonSize{0.3f, 0.36f, 0.1f};
constexpr float kButtonFront = -0.35f;
constexpr const char* kButtonName = "BalloonMachineButton";
// Balloons are a little smaller than the pets' scale on the nozzle, which already carries the room's scale, and
// float up no higher than the top of the wall.
constexpr glm::vec3 kBalloonLocalScale{0.65f};
constexpr float kBalloonFloatHeight = 1.6f;
constexpr const char* kPopEvent = "pop";
// The massager's tap area, from the floor up, in its own units.
constexpr float kMassagerTapHeight = 0.8f;
// Drawn behind the horse that plays with it, so that the horse's head and hooves come in front.
constexpr int kBehindPlayerOrder = -1;

engine::Ref<engine::Collider> TapCollider(engine::Object& toy) {
    return engine::Ref<engine::Collider>(toy.GetComponent<engine::BoxCollider>());
}

engine::Ref<ObjectDragController> DragOf(engine::Object& toy) {
    return engine::Ref<ObjectDragController>(toy.GetComponentInParent<ObjectDragController>());
}

engine::SkeletonAnimation& SkeletonOf(engine::Object& toy) {
    return *toy.GetComponent<engine::SkeletonAnimation>();
}

glm::vec3 RestingBone(engine::SkeletonAnimation& skeleton, std::string_view bone) {
    engine::Skeleton& pose = skeleton.skeleton();
    pose.UpdateWorldTransform();
    engine::Bone* found = pose.FindBone(bone);
    return found ? glm::vec3(found->worldPosition(), 0.0f) : glm::vec3(0.0f);
}

void PlaceLantern(engine::Object& toy) {
    auto& lantern = toy.AddComponent<LanternController>();
    lantern.animControl = Animate(toy);
    lantern.clickCollider = TapCollider(toy);
    lantern.dragController = DragOf(toy);
    PetSpot(toy, kLanternSpot);
}

void PlaceTrumpet(engine::Object& toy) {
    AnimationsController& control = Animate(toy);
    Group(toy);
    auto& trumpet = toy.AddComponent<TrumpetController>();
    trumpet.animControl = control;
    trumpet.clickCollider = TapCollider(toy);
    trumpet.dragController = DragOf(toy);
    trumpet.sortingGroupTransform = toy;
    trumpet.rend = engine::Ref<engine::Renderer>(&SkeletonOf(toy));
    if (trumpet.dragController) trumpet.customShadow = trumpet.dragController->customShadow;
    PetSpot(toy, kTrumpetSpot);
}

void PlaceIceMachine(engine::Object& toy) {
    AnimationsController& control = Animate(toy);
    SkeletonOf(toy).sortingOrder = kBehindPlayerOrder;
    Group(toy);
    auto& machine = toy.AddComponent<IceMachineController>();
    machine.animControl = control;
    machine.clickCollider = TapCollider(toy);
    machine.dragController = DragOf(toy);
    PetSpot(toy, kIceMachineSpot);
}

void PlaceMassager(engine::Object& toy) {
    AnimationsController& control = Animate(toy);
    Group(toy);
    auto& massager = toy.AddComponent<MassagerController>();
    massager.animControl = control;
    massager.clickCollider = TapCollider(toy);
    // It answers taps on its lower half only: its beam stands before the stable's window, whose shutters open by tap.
    if (auto* box = toy.GetComponent<engine::BoxCollider>()) {
        box->SetSize({box->size().x, kMassagerTapHeight, box->size().z});
        box->SetCenter({box->center().x, kMassagerTapHeight * 0.5f, box->center().z});
    }
    PetSpot(toy, kMassagerSpot);
}

void PlaceKicker(engine::Scene& scene, engine::Object& toy) {
    // The kicker stands in a group of its own, which holds the horse that kicks it.
    engine::Object& group = scene.Create("KickerGroup");
    group.transform().SetPosition(toy.transform().position());
    toy.transform().SetParent(&group.transform(), true);
    Group(group);
    SkeletonOf(toy).sortingOrder = kBehindPlayerOrder;
    AnimationsController& control = Animate(toy);
    auto& kicker = toy.AddComponent<KickerController>();
    kicker.animControl = control;
    kicker.clickCollider = TapCollider(toy);
    engine::Ref<engine::Object>* spots[] = {&kicker.walkPos1, &kicker.walkPos2, &kicker.walkPos3};
    for (int i = 0; i < 3; ++i) {
        engine::Object& spot = toy.CreateChild("KickerSpot" + std::to_string(i + 1));
        spot.transform().SetLocalPosition(kKickerSpots[i]);
        *spots[i] = spot;
    }
}

void PlaceToilet(engine::Object& toilet) {
    auto& spots = toilet.AddComponent<WcActionController>();
    engine::Object& child = toilet.CreateChild("ToiletChildSpot");
    child.transform().SetLocalPosition(kToiletChildSpot);
    engine::Object& adult = toilet.CreateChild("ToiletAdultSpot");
    adult.transform().SetLocalPosition(kToiletAdultSpot);
    spots.childWalkTarget = child;
    spots.adultWalkTarget = adult;
}

engine::Object& BalloonTemplate(engine::Scene& scene) {
    engine::Object& balloon = scene.Create("Balloon");
    balloon.SetActive(false);
    balloon.transform().SetLocalScale(kBalloonLocalScale);
    auto& skeleton = balloon.AddComponent<engine::SkeletonAnimation>("balloon");
    auto& source = balloon.AddComponent<engine::AudioSource>();
    auto& control = balloon.AddComponent<AnimationsController>();
    control.audioSources.emplace_back(&source);
    auto& pop = balloon.AddComponent<BallonController>();
    auto& body = balloon.AddComponent<Balloon>();
    body.animControl = control;
    body.rend = engine::Ref<engine::Renderer>(&skeleton);
    body.audioSource = engine::Ref<engine::AudioSource>(&source);
    body.heightAmplitude = kBalloonFloatHeight;
    // The burst sounds where it happens, from the balloon's own spatial source.
    pop.popEvent = kPopEvent;
    return balloon;
}

void PlaceBalloonMachine(engine::Scene& scene, engine::Object& toy) {
    engine::SkeletonAnimation& skeleton = SkeletonOf(toy);
    AnimationsController& control = Animate(toy);
    engine::Object& button = toy.CreateChild(kButtonName);
    button.SetLayer(toy.layer());
    button.transform().SetLocalPosition(RestingBone(skeleton, "button"));
    auto& area = button.AddComponent<engine::BoxCollider>();
    area.SetSize(kButtonSize);
    area.SetCenter({0.0f, 0.0f, kButtonFront});
    engine::Object& fly = scene.Create("FlyingBalloons");
    auto& machine = toy.AddComponent<BalloonMachineController>();
    machine.animationsController = control;
    machine.objectDragController = DragOf(toy);
    machine.audioSource = control.audioSources.front();
    machine.buttonColliderGO = button;
    machine.spawnTransform = OnBone(toy, skeleton, "BalloonSpawn", "nozzleTip");
    machine.flySequenceParent = fly;
    machine.balloonPrefab = BalloonTemplate(scene);
    PetSpot(toy, kBalloonMachineSpot);
}

}  // namespace

void PlaceToys(engine::Scene& scene) {
    if (engine::Object* machine = scene.Find("BalloonMachine", true)) PlaceBalloonMachine(scene, *machine);
    if (engine::Object* kicker = scene.Find("Kicker", true)) PlaceKicker(scene, *kicker);
    if (engine::Object* lantern = scene.Find("Lantern", true)) PlaceLantern(*lantern);
    if (engine::Object* trumpet = scene.Find("Trumpet", true)) PlaceTrumpet(*trumpet);
    if (engine::Object* ice = scene.Find("IceMachine", true)) PlaceIceMachine(*ice);
    if (engine::Object* massager = scene.Find("Massager", true)) PlaceMassager(*massager);
    if (engine::Object* toilet = scene.Find("Toilet", true)) PlaceToilet(*toilet);
}

void ConnectToysToCoins(engine::Scene& scene) {
    room::ConnectToysToCoins(scene, kToys);
}

void ConnectHorsesToToys(engine::Scene& scene) {
    room::ConnectPetsToToySpots(scene, kToys);
    engine::Object* toilet = scene.Find("Toilet", true);
    AnimationsController* wc = nullptr;
    if (toilet && !(wc = toilet->GetComponent<AnimationsController>())) wc = &Animate(*toilet);
    engine::Object* machine = scene.Find("BalloonMachine", true);
    KickerController* kicker = KickerController::instance();
    for (const auto& held : scene.objects()) {
        auto* horse = held->GetComponent<Pet::Horse>();
        if (!horse) continue;
        if (toilet) {
            horse->wcAnimationsController = engine::Ref<AnimationsController>(wc);
            horse->wcSkeletonRenderer = engine::Ref<engine::SkeletonAnimation>(&SkeletonOf(*toilet));
            horse->wcSortingGroupTransform = *toilet;
        }
        if (machine) {
            horse->ballonMachineAnimationsController =
                engine::Ref<AnimationsController>(machine->GetComponent<AnimationsController>());
            horse->ballonMachineDragController = DragOf(*machine);
        }
        if (Pet::PetAction* kick = horse->GetAction(Pet::State::Kicker); kick && kicker) {
            kick->useDynamicPositions = false;
            kick->useControllerPosition = true;
            kick->actionController = engine::Ref<ActionPosition>(kicker);
        }
    }
}

}  // namespace scenes::horses_room
