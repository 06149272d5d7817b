/*
 * Builds a complete map pet from a breed and a set of tuning numbers. The tuning is read from JSON
 * over the built-in defaults and checked, and any failure on the way is reported and answered with
 * the defaults, so callers of Load always get usable values. The figure is then assembled from the
 * root downwards: navigation parts and a voice on the root, a turning container, a leaning stage,
 * and the scaled rig inside it. The behaviour and the tap and carry controllers come last, because
 * they are handed the parts and numbers prepared before them.
 */
#include "scenes/map/map_pet_figure.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/io/files.hpp"
#include "engine/io/json.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "map/pets/map_pet_behaviour.hpp"
#include "map/pets/map_pet_click_controller.hpp"
#include "map/pets/map_pet_drag_controller.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "rooms/room_geometry.hpp"
#include "scenes/prefabs/pet_ui_prefab.hpp"
#include "shell/animation/animations_controller.hpp"

#include <fmt/format.h>

namespace engine::io {
// Ties each JSON key to its member. A new tuning value needs a line here as well as its member, or
// the file cannot set it.
template <>
struct JsonRecord<scenes::map::MapPetsTuning> {
    static auto fields() {
        using T = scenes::map::MapPetsTuning;
        return Fields(
            Field("figureScale", &T::figureScale), Field("stateChangeTimerRange", &T::stateChangeTimerRange),
            Field("actionCooldown", &T::actionCooldown), Field("wanderingSpeed", &T::wanderingSpeed),
            Field("walkingSpeed", &T::walkingSpeed), Field("runningSpeed", &T::runningSpeed),
            Field("minDistanceToRun", &T::minDistanceToRun), Field("speedModifier", &T::speedModifier),
            Field("accelerationModifier", &T::accelerationModifier), Field("clickCooldown", &T::clickCooldown),
            Field("holdThreshold", &T::holdThreshold), Field("yRemap", &T::yRemap), Field("zRange", &T::zRange),
            Field("xRange", &T::xRange), Field("maxXModByZ", &T::maxXModByZ), Field("minXModByZ", &T::minXModByZ),
            Field("camAdjustmentSpeed", &T::camAdjustmentSpeed), Field("hasPickupThreshold", &T::hasPickupThreshold));
    }
};
}  // namespace engine::io

namespace scenes::map {
namespace {
// The obstacle's size is in world units and is not multiplied by figureScale, unlike the touch
// areas, so a change of scale leaves it as it is.
constexpr float kObstacleRadius = 0.45f;
constexpr float kObstacleHeight = 1.2f;
// The touch areas of a child and a grown pet, in the pets' rig units from the feet.
constexpr glm::vec3 kChildTouch{0.75f, 0.75f, 0.12f};
constexpr glm::vec3 kAdultTouch{0.95f, 1.0f, 0.12f};
// The talk bubble stands this high over the feet, in rig units.
constexpr float kHeadHeight = 1.05f;
// The bear's own sounds are named with this between "QV-" and the animation.
constexpr const char* kBearSoundsPrefix = "bear-";

// Guards the lists that stand for ranges. MapPetFigure reads elements 0 and 1 without looking at
// the length, so every list it indexes has to pass here first. Equal numbers are accepted: {5, 5}
// passes, {9, 4} throws.
void Pair(const std::vector<float>& values, const char* field) {
    if (values.size() != 2) throw std::runtime_error(fmt::format("{}: two numbers expected", field));
    if (values[0] > values[1]) throw std::runtime_error(fmt::format("{}: the first may not exceed the second", field));
}

// Makes a child with a box that stands on the parent's origin. The centre is raised by half the
// height, so a box 1.6 high is centred at 0.8 and reaches from 0 to 1.6.
engine::Object& TouchArea(engine::Object& parent, const char* name, glm::vec3 size) {
    engine::Object& holder = parent.CreateChild(name);
    auto& box = holder.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter({0.0f, size.y * 0.5f, 0.0f});
    return holder;
}

// Cat is also the answer for a value outside the listed species, since the return after the switch
// serves both.
PetTypeEnum TypeOf(Pet::Species species) {
    switch (species) {
        case Pet::Species::horse:
            return PetTypeEnum::Horse;
        case Pet::Species::bear:
            return PetTypeEnum::Bear;
        case Pet::Species::cat:
            break;
    }
    return PetTypeEnum::Cat;
}
}  // namespace

// Starts from a default tuning and lets the JSON write over it, then checks the result. The checks
// run on the merged values, so they hold for defaults and file values alike.
MapPetsTuning MapPetsTuning::Parse(const std::string& text) {
    MapPetsTuning tuning;
    engine::io::FromJson(text, tuning);
    Pair(tuning.stateChangeTimerRange, "stateChangeTimerRange");
    Pair(tuning.yRemap, "yRemap");
    Pair(tuning.zRange, "zRange");
    Pair(tuning.xRange, "xRange");
    // Zero would flatten the rig and its touch areas to nothing, and a negative scale would turn
    // the figure upside down.
    if (tuning.figureScale <= 0) throw std::runtime_error("figureScale: must be above 0");
    if (tuning.walkingSpeed <= 0 || tuning.wanderingSpeed <= 0 || tuning.runningSpeed <= 0)
        throw std::runtime_error("walkingSpeed: the speeds must be above 0");
    return tuning;
}

// The fallback is all or nothing: one bad field drops the whole file's values, including the good
// ones, and the map goes on with the defaults.
MapPetsTuning MapPetsTuning::Load(const std::filesystem::path& file) {
    try {
        return Parse(engine::io::ReadFile(file));
    } catch (const std::exception& error) {
        engine::ReportCallbackError({}, fmt::format("map pets tuning {}: {}", file.string(), error.what()));
        return {};
    }
}

std::filesystem::path MapPetsTuning::DefaultFile() {
    return engine::io::AssetsFolder() / "data" / FILE_NAME;
}

// The scene owns everything made here; the returned reference only borrows. The tuning's numbers
// are copied into the components, so later changes to the tuning do not reach a figure already
// built. A tuning filled in by hand must keep two numbers in each range.
MapPetBehaviour& MapPetFigure(engine::Scene& scene, Pet::Breed breed, const MapPetsTuning& tuning, glm::vec3 at) {
    const Pet::Species species = Pet::SpeciesOf(breed);
    engine::Object& root = scene.Create("MapPet_" + std::string(Pet::BreedName(breed)));
    root.transform().SetPosition(at);
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.stoppingDistance = MapPetBehaviour::AGENT_STOPPING_DISTANCE;
    // Agent and obstacle both begin switched off, so a new figure neither steers over the ground
    // nor blocks others until one of them is enabled.
    agent.SetEnabled(false);
    auto& obstacle = root.AddComponent<engine::NavMeshObstacle>();
    obstacle.shape = engine::NavMeshObstacle::Shape::Capsule;
    obstacle.radius = kObstacleRadius;
    obstacle.height = kObstacleHeight;
    obstacle.SetEnabled(false);
    // There are two audio sources, this one on the root and another on the rig. The animations may
    // use both, while the behaviour is given only this one.
    auto& voice = root.AddComponent<engine::AudioSource>();

    // The container turns about the vertical to face where the pet goes; the stage inside leans back to the camera,
    // and the rig, drawn facing right, is mirrored so that an unturned pet faces left.
    engine::Object& container = root.CreateChild("KidAdultStageContainer");
    engine::Object& stage = container.CreateChild("KidAdultStage");
    stage.transform().SetLocalEulerAngles({room_geometry::BODY_TILT_DEGREES, 0.0f, 0.0f});
    engine::Object& rig = stage.CreateChild("Rig");
    float scale = tuning.figureScale;
    // Only x is negated, which mirrors without turning: at scale 1.6 a point at x = 1 lands at
    // -1.6 with its height unchanged.
    rig.transform().SetLocalScale({-scale, scale, scale});
    auto& skeleton = rig.AddComponent<engine::SkeletonAnimation>(std::string(Pet::SpeciesName(species)));
    // The rig starts in the grown skin, named by the breed's name followed by "Adult", so the
    // skeleton's data must hold a skin of that name for each breed.
    skeleton.initialSkin = std::string(Pet::BreedName(breed)) + "Adult";
    auto& rigVoice = rig.AddComponent<engine::AudioSource>();
    auto& animations = rig.AddComponent<AnimationsController>();
    animations.audioSources = {&rigVoice, &voice};
    animations.voice = std::string(Pet::SpeciesName(species));
    if (species == Pet::Species::bear) animations.soundsPrefix = kBearSoundsPrefix;

    // The touch areas hang on the stage, beside the rig, so they turn and lean with the pet but
    // miss the rig's scale. That is why the scale is multiplied in here.
    engine::Object& kid = TouchArea(stage, "ChildCollider", kChildTouch * scale);
    engine::Object& adult = TouchArea(stage, "AdultCollider", kAdultTouch * scale);

    auto& pet = root.AddComponent<MapPetBehaviour>();
    pet.breed = breed;
    pet.species = species;
    pet.stateChangeTimerRange = {tuning.stateChangeTimerRange[0], tuning.stateChangeTimerRange[1]};
    pet.actionCooldown = tuning.actionCooldown;
    // The behaviour gets the container and the stage separately, as turning belongs to the one and
    // the lean to the other.
    pet.kidAdultStageContainer = &container;
    pet.kidAdultStage = &stage;
    pet.kidClickCollider = &kid;
    pet.adultClickCollider = &adult;
    pet.petAnimationsController = &animations;
    pet.petAudioSource = &voice;
    pet.wanderingSpeed = tuning.wanderingSpeed;
    pet.walkingSpeed = tuning.walkingSpeed;
    pet.runningSpeed = tuning.runningSpeed;
    pet.minDistanceToRun = tuning.minDistanceToRun;
    pet.speedModifier = tuning.speedModifier;
    pet.accelerationModifier = tuning.accelerationModifier;
    // The bubble is attached to the root, outside the turning container, so it does not swing
    // round with the pet. At the default scale it stands 1.05 * 1.6 = 1.68 high.
    pet.petUiModule = &prefabs::AttachTalkBubble(root, kHeadHeight * scale);

    auto& tap = root.AddComponent<MapPetClickController>();
    tap.petType = TypeOf(species);
    tap.clickCooldown = tuning.clickCooldown;
    auto& carry = root.AddComponent<MapPetDragController>();
    carry.holdThreshold = tuning.holdThreshold;
    // This band of finger heights belongs together with the depth limits set below. By default
    // 0.05 to 0.3 stands for z from 0 to 6, so changing one range alters how far a finger's
    // movement carries the pet.
    carry.yRemap = {tuning.yRemap[0], tuning.yRemap[1]};
    carry.minZ = tuning.zRange[0];
    carry.maxZ = tuning.zRange[1];
    carry.minX = tuning.xRange[0];
    carry.maxX = tuning.xRange[1];
    carry.maxXModByZ = tuning.maxXModByZ;
    carry.minXModByZ = tuning.minXModByZ;
    carry.camAdjustmentSpeed = tuning.camAdjustmentSpeed;
    carry.hasPickupThreshold = tuning.hasPickupThreshold;
    return pet;
}

}  // namespace scenes::map
