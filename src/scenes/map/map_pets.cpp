// The map's pet figures, one per breed, each under a parent of its own that the map's manager switches on when the
// pet has hatched, dressed from the wardrobe's clothes; and the special breeds' effects on the map: the teleport puff,
// the flight's trail, and the bear's invisibility with its see-through double, shimmer and trail.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/io/files.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/presets.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "map/map_manager.hpp"
#include "map/pets/invisibility_controller_map.hpp"
#include "map/pets/map_pet_behaviour.hpp"
#include "map/pets/map_pet_drag_controller.hpp"
#include "pets/flying_controller.hpp"
#include "pets/teleport_controller.hpp"
#include "scenes/map/map_pet_figure.hpp"
#include "scenes/map/map_prefabs.hpp"
#include "scenes/prefabs/pet_prefab.hpp"
#include "scenes/prefabs/pet_sounds.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "scenes/wardrobe/wardrobe_data.hpp"
#include "scenes/wardrobe/wardrobe_parts.hpp"
#include "shell/animation/animations_controller.hpp"
#include "wardrobe/dressup_controller.hpp"

#include <algorithm>
#include <map>
#include <utility>

namespace scenes::map {
namespace {
constexpr const char* kSparkle = "particle_sparkle";
constexpr const char* kStar = "particle_star";
constexpr const char* kGlow = "particle_glow";
constexpr float kTeleportSparklesPerSecond = 40.0f;
constexpr float kTrailPerSecond = 24.0f;
// The effects sit round the body, this high over the feet in rig units.
constexpr float kBodyHeight = 0.6f;
// The see-through double of the vanished bear.
constexpr engine::Color kDoubleTint{0.8f, 0.85f, 1.0f, 0.45f};
// A carried pet keeps this far from the pond's edge.
constexpr float kPondMargin = 0.6f;

engine::ParticleSystem& Effect(engine::Scene& scene, const char* name, engine::Transform& parent, const char* sprite,
                               float height, float rate) {
    engine::Object& holder = scene.Create(name, &parent);
    holder.transform().SetLocalPosition({0.0f, height, 0.0f});
    auto& system = holder.AddComponent<engine::ParticleSystem>();
    engine::particles::Sparkles(system, engine::Sprites::Find(sprite));
    system.playOnAwake = false;
    system.rateOverTime = rate;
    return system;
}

void PlaceTeleport(engine::Scene& scene, float scale) {
    engine::Object& teleport = scene.Create("TeleportController");
    auto& controller = teleport.AddComponent<TeleportController>();
    controller.teleportParticles = &Effect(scene, "TeleportParticles", teleport.transform(), kSparkle,
                                           kBodyHeight * scale, kTeleportSparklesPerSecond);
}

// The flight's trail rides with the special horse.
void PlaceFlight(engine::Scene& scene, MapPetBehaviour& horse, float scale) {
    engine::Object& flying = scene.Create("FlyingController", &horse.transform());
    auto& controller = flying.AddComponent<FlyingController>();
    controller.flyingParticles =
        &Effect(scene, "FlyingParticles", flying.transform(), kStar, kBodyHeight * scale, kTrailPerSecond);
}

void PlaceInvisibility(engine::Scene& scene, MapPetBehaviour& bear, float scale) {
    engine::Object& twin = scene.Create("InvisibleDouble", &bear.kidAdultStage->transform());
    twin.transform().SetLocalPosition(bear.petAnimationsController->transform().localPosition());
    twin.transform().SetLocalScale(bear.petAnimationsController->transform().localScale());
    auto& skeleton = twin.AddComponent<engine::SkeletonAnimation>("bear");
    skeleton.initialSkin = "specialBearChild";
    skeleton.color = kDoubleTint;
    auto& duplicate = twin.AddComponent<AnimationsController>();
    bear.petAnimationsController->syncedSkeleton = &skeleton;

    engine::Object& holder = scene.Create("InvisibilityController", &bear.transform());
    auto& controller = holder.AddComponent<InvisibilityControllerMap>();
    controller.petBehaviour = &bear;
    controller.animControl = bear.petAnimationsController;
    controller.animControlDuplicate = &duplicate;
    float body = kBodyHeight * scale;
    controller.particles = &Effect(scene, "InvisibilityParticles", holder.transform(), kSparkle, body, kTrailPerSecond);
    controller.failedParticles = &Effect(scene, "FailedParticles", holder.transform(), kStar, body, kTrailPerSecond);
    controller.walkParticles = &Effect(scene, "WalkParticles", holder.transform(), kGlow, 0.1f, kTrailPerSecond);
}
// The wardrobe's clothes, made for every pet rig, with which the map's pets put on what they wear in their rooms.
void PlaceClothes(engine::Scene& scene) {
    engine::Object& holder = scene.Create("DressupController");
    auto& wardrobe = holder.AddComponent<DressUp::DressupController>();
    wardrobe.attachments =
        wardrobe::MakeAttachments(wardrobe::WardrobeData::Load(wardrobe::WardrobeData::DefaultFile()));
}

// A pet carried over the pond's stretch of the map is held behind the water, on the grass.
void KeepOutOfThePond(MapPetBehaviour& pet) {
    auto* carry = pet.object().GetComponent<MapPetDragController>();
    if (!carry) return;
    glm::vec2 band{kPondCentre.x - kPondHalfSize.x - kPondMargin, kPondCentre.x + kPondHalfSize.x + kPondMargin};
    glm::vec2 depth{kPondCentre.z + kPondHalfSize.y + kPondMargin,
                    std::max(carry->maxZ, kPondCentre.z + kPondHalfSize.y)};
    carry->clampOverrideZones.push_back(ClampOverride{band, depth});
}

// How fast each species grows up, as its room's data says.
std::map<Pet::Species, float> RoomsAgingSpeeds() {
    std::map<Pet::Species, float> speeds;
    for (auto [species, file] :
         {std::pair{Pet::Species::cat, "cats_room_pets.json"}, std::pair{Pet::Species::horse, "horses_room_pets.json"},
          std::pair{Pet::Species::bear, "bears_room_pets.json"}})
        speeds[species] = prefabs::RoomPetsData::Load(engine::io::AssetsFolder() / "data" / file, species).agingSpeed;
    return speeds;
}
}  // namespace

void PlacePets(engine::Scene& scene) {
    MapPetsTuning tuning = MapPetsTuning::Load(MapPetsTuning::DefaultFile());
    std::map<Pet::Species, float> agingSpeeds = RoomsAgingSpeeds();
    for (Pet::Species species : {Pet::Species::cat, Pet::Species::horse, Pet::Species::bear})
        prefabs::AddPetSceneSounds(scene, species);
    prefabs::AddSceneClips(scene, {"QV-bear-adult00idleSpecialGlitterBunny"});
    MapManager* manager = nullptr;
    if (engine::Object* holder = scene.Find("MapManager", true)) manager = holder->GetComponent<MapManager>();
    engine::Object& pets = scene.Create("MapPets");
    PlaceClothes(scene);
    PlaceTeleport(scene, tuning.figureScale);
    for (Pet::Breed breed : Pet::AllBreeds()) {
        // Switched on by the map's manager once the pet has hatched; until then the figure neither shows nor starts.
        engine::Object& parent = scene.Create(std::string(Pet::BreedName(breed)) + "Parent", &pets.transform());
        parent.SetActive(false);
        MapPetBehaviour& pet = MapPetFigure(scene, breed, tuning, glm::vec3(0.0f));
        pet.agingSpeed = agingSpeeds[Pet::SpeciesOf(breed)];
        KeepOutOfThePond(pet);
        pet.transform().SetParent(&parent.transform());
        if (manager) manager->pets.emplace_back(&pet);
        if (breed == Pet::Breed::specialHorse) PlaceFlight(scene, pet, tuning.figureScale);
        if (breed == Pet::Breed::specialBear) PlaceInvisibility(scene, pet, tuning.figureScale);
    }
}

}  // namespace scenes::map
