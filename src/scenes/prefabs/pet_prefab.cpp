#include "scenes/prefabs/pet_prefab.hpp"

#include "economy/gifts/gift_item.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/pet_drag_controller.hpp"
#include "rooms/action_position.hpp"
#include "rooms/bath_sponge.hpp"
#include "rooms/room_geometry.hpp"
#include "scenes/prefabs/pet_particles.hpp"
#include "scenes/prefabs/pet_ui_prefab.hpp"
#include "shell/animation/animations_controller.hpp"

namespace scenes::prefabs {
namespace {

using Pet::State;

constexpr float kAgentRadius = 0.5f;
constexpr float kObstacleRadius = 0.45f;
constexpr float kObstacleHeight = 1.2f;
// The touch areas of a child and of a grown pet, in world units at the room's scale, from the pet's feet: the whole
// body, head and ears included, so that a press anywhere on a pet takes it rather than the furniture behind it. Thin,
// so that furniture whose picture stands in front of the pet still answers first.
constexpr glm::vec3 kChildTouch{2.1f, 2.1f, 0.3f};
constexpr glm::vec3 kAdultTouch{2.7f, 2.8f, 0.3f};
// While a pet asks for something, a press this near it takes it first (before a toy beside it or the room's pan):
// half a body more on each side and above the head, the feet included.
constexpr glm::vec3 kNeedTouch{4.2f, 3.8f, 0.3f};
constexpr float kNeedTouchBelowFeet = 0.4f;
// The action collider sits low, about the paws, so that a pet is offered an object when dropped onto it.
constexpr glm::vec3 kActionArea{0.8f, 0.5f, 0.8f};

glm::vec3 Vec(const std::vector<float>& values) {
    return {values[0], values[1], values[2]};
}
glm::vec2 Pair(const std::vector<float>& values) {
    return {values[0], values[1]};
}

engine::BoxCollider& Box(engine::Object& parent, const std::string& name, glm::vec3 size, bool trigger,
                         const std::string& tag = {}) {
    engine::Object& holder = parent.CreateChild(name);
    if (!tag.empty()) holder.SetTag(tag);
    auto& box = holder.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter({0.0f, size.y * 0.5f, 0.0f});
    box.isTrigger = trigger;
    return box;
}

// An animation controller on a room object's skeleton, with a sound source; one it already has is kept.
engine::Ref<AnimationsController> Controller(engine::Scene& scene, const std::string& name) {
    engine::Object* object = name.empty() ? nullptr : scene.Find(name, true);
    if (!object) return nullptr;
    if (auto* found = object->GetComponent<AnimationsController>()) return found;
    if (!object->GetComponent<engine::SkeletonAnimation>()) return nullptr;
    auto& source = object->AddComponent<engine::AudioSource>();
    auto& control = object->AddComponent<AnimationsController>();
    control.audioSources.emplace_back(&source);
    return &control;
}

engine::Ref<engine::BoxCollider> TapArea(engine::Scene& scene, const std::string& name) {
    engine::Object* object = scene.Find(name, true);
    return object ? object->GetComponent<engine::BoxCollider>() : nullptr;
}

void FillNeeds(engine::Scene& scene, Pet::PetBehaviour& pet, const RoomPetsData& data) {
    for (const PetNeedSpec& spec : data.needs) {
        Pet::PetNeed need;
        need.state = *Pet::StateByName(spec.state);
        need.tag = spec.tag;
        need.value = spec.value;
        need.refillTime = spec.refillTime;
        need.canRefuse = spec.canRefuse;
        need.isStaticNeed = spec.isStaticNeed;
        if (engine::Object* gift = spec.gift.empty() ? nullptr : scene.Find(spec.gift, true))
            need.correspondingGiftBox = gift->GetComponent<GiftItem>();
        pet.needs.push_back(need);
    }
    for (const PetSequenceSpec& spec : data.needsSequence)
        pet.needsSequence.push_back({*Pet::StateByName(spec.need), spec.decreaseDuration, 0.0f});
}

void FillActions(engine::Scene& scene, Pet::PetBehaviour& pet, const RoomPetsData& data) {
    for (const PetActionSpec& spec : data.actions) {
        Pet::PetAction action;
        action.type = *Pet::StateByName(spec.state);
        action.rotation = *Pet::RotationByName(spec.rotation);
        action.position = Vec(spec.position);
        if (engine::Object* target = spec.target.empty() ? nullptr : scene.Find(spec.target, true)) {
            action.targetObject = target;
            action.position += target->transform().position() * glm::vec3(1.0f, 0.0f, 1.0f);
            if (spec.useControllerPosition) {
                action.actionController = target->GetComponentInChildren<ActionPosition>(true);
                action.useControllerPosition = bool(action.actionController);
            }
        }
        pet.actions.push_back(action);
    }
}

}  // namespace

engine::Object& PetObject(engine::Scene& scene, const PetPlacementSpec& spec) {
    engine::Object& root = scene.Create(spec.name);
    root.transform().SetPosition(Vec(spec.position));
    root.AddComponent<engine::SortingGroup>();
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.radius = kAgentRadius;
    agent.stoppingDistance = Pet::PetBehaviour::AGENT_STOPPING_DISTANCE;
    agent.SetEnabled(false);
    auto& obstacle = root.AddComponent<engine::NavMeshObstacle>();
    obstacle.radius = kObstacleRadius;
    obstacle.height = kObstacleHeight;
    obstacle.SetEnabled(false);
    root.AddComponent<engine::AudioSource>();
    root.AddComponent<engine::BoneFollower>().SetEnabled(false);
    root.AddComponent<PetDragController>();
    return root;
}

void WirePet(engine::Scene& scene, Pet::PetBehaviour& pet, const RoomPetsData& data, const PetPlacementSpec& spec,
             const PetSkipPanels& panels, float scale) {
    engine::Object& root = pet.object();
    pet.breed = *Pet::BreedByName(spec.breed);
    pet.currentStage = Pet::Stage::Baby;
    pet.currentState = State::Hatching;
    FillNeeds(scene, pet, data);
    FillActions(scene, pet, data);
    pet.wanderingSpeed = data.wanderingSpeed;
    pet.walkingSpeed = data.walkingSpeed;
    pet.runningSpeed = data.runningSpeed;
    pet.minDistanceToRun = data.minDistanceToRun;
    pet.agingSpeed = data.agingSpeed;
    pet.xClampsWalk = Pair(data.xClampsWalk);
    pet.zClampsWalk = Pair(data.zClampsWalk);
    pet.zClampsSpawn = Pair(data.zClampsSpawn);
    pet.arcadePosition = Vec(data.arcadePosition);
    pet.arcadeCameraX = data.arcadeCameraX;
    pet.initialHeartParticlesEmission = data.heartEmission[0];
    pet.actionHeartParticlesEmission = data.heartEmission[1];
    pet.finalHeartParticlesEmission = data.heartEmission[2];

    // The body turns as a whole (facing, tilt); the rig inside is mirrored, since it faces right as drawn and an
    // unturned pet faces left.
    engine::Object& stage = root.CreateChild("KidAdultStage");
    engine::Object& rig = stage.CreateChild("Rig");
    rig.transform().SetLocalScale({-scale, scale, scale});
    // Each species has its own rig, named as its species is ("cat", "horse", "bear").
    auto& skeleton =
        rig.AddComponent<engine::SkeletonAnimation>(std::string(Pet::SpeciesName(Pet::SpeciesOf(pet.breed))));
    skeleton.initialSkin = pet.SkinName(Pet::Stage::Child);
    auto& voice = rig.AddComponent<engine::AudioSource>();
    auto& toys = rig.AddComponent<engine::AudioSource>();
    auto& animations = rig.AddComponent<AnimationsController>();
    animations.audioSources = {&voice, &toys};
    animations.voice = Pet::SpeciesName(Pet::SpeciesOf(pet.breed));
    pet.kidAdultStage = &stage;
    pet.petAnimationsController = &animations;

    engine::Object& colliders = root.CreateChild("Colliders");
    pet.collidersHolder = &colliders;
    pet.childCol = &Box(colliders, "ChildCollider", kChildTouch, false).object();
    pet.adultCol = &Box(colliders, "AdultCollider", kAdultTouch, false).object();
    pet.childActionCol = &Box(colliders, "ChildActionCollider", kActionArea, true, "ActionCollider").object();
    pet.adultActionCol = &Box(colliders, "AdultActionCollider", kActionArea, true, "ActionCollider").object();
    pet.closeUpCol = &Box(colliders, "CloseUpCollider", kAdultTouch, true).object();
    Box(colliders, "Highlighter", kActionArea, true, "Highlighter");
    engine::BoxCollider& needTouch = Box(colliders, "NeedTouchArea", kNeedTouch, true);
    needTouch.SetCenter({0.0f, kNeedTouch.y * 0.5f - kNeedTouchBelowFeet, 0.0f});
    needTouch.pickPriority = room_geometry::NEED_TOUCH_PICK_PRIORITY;
    needTouch.object().SetActive(false);
    pet.childActionCol->SetActive(false);
    pet.adultActionCol->SetActive(false);
    pet.closeUpCol->SetActive(false);

    pet.sortingGroup = root.GetComponent<engine::SortingGroup>();
    pet.petAudioSource = root.GetComponent<engine::AudioSource>();
    pet.boneFollower = root.GetComponent<engine::BoneFollower>();
    pet.petDragController = root.GetComponent<PetDragController>();
    pet.petDragController->needTouchArea = &needTouch.object();
    // A carried pet may be put down wherever the room lets it walk, by its furthest toys too.
    pet.petDragController->minX = pet.xClampsWalk.x;
    pet.petDragController->maxX = pet.xClampsWalk.y;
    AttachPetParticles(pet);
    pet.mainCam = engine::Camera::main();
    if (engine::Object* container = scene.Find("Pets", true)) pet.petsContainer = container;

    // The egg waits in its cradle on the shelf.
    if (engine::Object* cradle = spec.cradle.empty() ? nullptr : scene.Find(spec.cradle, true)) {
        pet.babyStage = cradle;
        pet.cradleAnimationsController = Controller(scene, spec.cradle);
    }
    pet.foodContainerAnimation = Controller(scene, "FoodBowl");
    pet.waterContainerAnimation = Controller(scene, "WaterBowl");
    pet.bathAnimationsController = Controller(scene, "Bath");
    pet.foodClickCollider = TapArea(scene, "FoodBowl");
    pet.waterClickCollider = TapArea(scene, "WaterBowl");
    pet.bathClickCollider = TapArea(scene, "Bath");
    if (engine::Object* bath = scene.Find("Bath", true)) {
        pet.bathRenderer = bath->GetComponent<engine::SkeletonAnimation>();
        pet.bathAudioSource = bath->GetComponent<engine::AudioSource>();
        pet.bathSponge = bath->GetComponentInChildren<BathSponge>(true);
    }
    AttachPetUi(pet, panels);
}

}  // namespace scenes::prefabs
