/*
 * Loads a room's pet data and builds its pets from it, one per known breed, after setting up what
 * they share: skip panels, sounds and the places where care coins fall. The caller's callback adds
 * the species component, and the common wiring then works on the behaviour it returns. The coin
 * controller, the care objects and the shop's offers are looked up in the scene, so they must be
 * placed before the pets; a link whose other end is not found is left out.
 */
#include "scenes/room/room_pets.hpp"

#include "economy/coins/coin_controller.hpp"
#include "economy/purchases/pet_purchasable.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/io/files.hpp"
#include "pets/pet_behaviour.hpp"
#include "scenes/prefabs/pet_prefab.hpp"
#include "scenes/prefabs/pet_sounds.hpp"
#include "scenes/prefabs/pet_ui_prefab.hpp"
#include "scenes/room/room_description.hpp"
#include "scenes/room/room_furniture.hpp"
#include "scenes/room/room_toy_parts.hpp"

namespace scenes::room {
namespace {

// Owned from the first start: the tutorial's pet and the special one.
bool OwnedFromStart(Pet::Breed breed) {
    return Pet::IsTutorialBreed(breed) || Pet::IsSpecialBreed(breed);
}

// Gives the shop's offer the pet object it sells, matched by breed name. The search runs over the
// whole engine, so offers belonging to another scene are filtered out.
void ConnectToShop(engine::Scene& scene, engine::Object& pet, Pet::Breed breed) {
    for (PetPurchasable* offer : engine::Engine::Current().FindAll<PetPurchasable>(true))
        if (&offer->object().scene() == &scene && offer->GetName() == Pet::BreedName(breed))
            offer->correspondingPet = &pet;
}

// Where the coins of a served need fall: over the object that served it, a little towards the camera. Every room
// names its care objects alike.
constexpr ObjectState kCareCoins[] = {{"FoodBowl", Pet::State::Eating},
                                      {"WaterBowl", Pet::State::Drinking},
                                      {"Toilet", Pet::State::Wc},
                                      {"Bath", Pet::State::Bathing},
                                      {"Bed", Pet::State::Sleeping}};
constexpr glm::vec3 kCoinsOverCare{0.0f, 1.2f, -0.8f};

// Makes a coin spawn point for each care object found. A room without a coin controller gets none,
// and a missing care object costs just its own point.
void ConnectCareToCoins(engine::Scene& scene) {
    CoinController* coins = FindCoins(scene);
    if (!coins) return;
    for (const ObjectState& entry : kCareCoins) {
        engine::Object* care = scene.Find(entry.object, true);
        if (!care) continue;
        engine::Object& place = scene.Create(std::string(entry.object) + "CoinSpawn");
        // The care object's own height is dropped, so coins start at height 1.2 however tall or
        // raised it is: one at (3, 0.5, 2) gives (3, 1.2, 1.2).
        place.transform().SetPosition(care->transform().position() * glm::vec3(1, 0, 1) + kCoinsOverCare);
        AddCoinSpawn(*coins, place, entry.state);
    }
}

}  // namespace

// The steps keep the order of the pet data, and an empty sequence gives an empty list.
std::vector<NeedsData> TutorialNeeds(const prefabs::RoomPetsData& data) {
    std::vector<NeedsData> steps;
    for (const prefabs::PetSequenceSpec& step : data.tutorialNeedsSequence)
        steps.push_back({*Pet::StateByName(step.need), step.decreaseDuration, 0.0f});
    return steps;
}

void PlaceRoomPets(engine::Scene& scene, const RoomDescription& room, const AddSpecies& addSpecies) {
    Pet::PetBehaviour::InstallRoomHooks();
    prefabs::RoomPetsData data =
        prefabs::RoomPetsData::Load(engine::io::AssetsFolder() / "data" / room.petsFile, room.species);
    prefabs::PetSkipPanels panels = prefabs::PlacePetSkipPanels(scene, room.room, room.species);
    prefabs::AddPetSceneSounds(scene, room.species);
    ConnectCareToCoins(scene);
    engine::Object& container = scene.Create("Pets");
    for (const prefabs::PetPlacementSpec& spec : data.pets) {
        std::optional<Pet::Breed> breed = Pet::BreedByName(spec.breed);
        // A breed name that is not recognised skips this entry alone; the pets after it are still
        // built.
        if (!breed) continue;
        engine::Object& object = prefabs::PetObject(scene, spec);
        object.transform().SetParent(&container.transform());
        // The species component comes first, because the wiring and the shop link below both need
        // the behaviour it returns.
        Pet::PetBehaviour& pet = addSpecies(object, *breed, data);
        prefabs::WirePet(scene, pet, data, spec, panels, kPetScale);
        ConnectToShop(scene, object, pet.breed);
        // Owned pets stay switched on. The shop link is made before this test, so owned and
        // unowned pets alike are connected to a matching offer.
        if (OwnedFromStart(pet.breed)) continue;
        // Until the shop wakes the pet, neither it nor its egg is in the room.
        object.SetActive(false);
        if (pet.babyStage) pet.babyStage->SetActive(false);
    }
}

}  // namespace scenes::room
