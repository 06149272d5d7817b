// The cats room's six cats: each stands as an egg in its cradle on the shelf until it hatches, with the needs,
// sequence, actions and tuning of the room's pet data. Cats the player does not own yet wait, switched off, for the
// shop to wake them.
#include "economy/coins/coin_controller.hpp"
#include "economy/purchases/pet_purchasable.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "pets/cat.hpp"
#include "pets/tutorial_cat.hpp"
#include "scenes/cats_room/cats_room_furniture.hpp"
#include "scenes/cats_room/cats_room_prefabs.hpp"
#include "scenes/prefabs/pet_prefab.hpp"
#include "scenes/prefabs/pet_sounds.hpp"
#include "scenes/prefabs/pet_ui_prefab.hpp"

namespace scenes::cats_room {
namespace {

// Owned from the first start: the tutorial's cat and the special one.
bool OwnedFromStart(Pet::Breed breed) {
    return Pet::IsTutorialBreed(breed) || Pet::IsSpecialBreed(breed);
}

void ConnectToShop(engine::Scene& scene, engine::Object& pet, Pet::Breed breed) {
    for (PetPurchasable* offer : engine::Engine::Current().FindAll<PetPurchasable>(true))
        if (&offer->object().scene() == &scene && offer->GetName() == Pet::BreedName(breed))
            offer->correspondingPet = &pet;
}

// Where the coins of a served need fall: over the object that served it, a little towards the camera.
struct CareCoins {
    const char* object;
    Pet::State state;
};
constexpr CareCoins kCareCoins[] = {{"FoodBowl", Pet::State::Eating},
                                    {"WaterBowl", Pet::State::Drinking},
                                    {"Toilet", Pet::State::Wc},
                                    {"Bath", Pet::State::Bathing},
                                    {"Bed", Pet::State::Sleeping}};
constexpr glm::vec3 kCoinsOverCare{0.0f, 1.2f, -0.8f};

void ConnectCareToCoins(engine::Scene& scene) {
    CoinController* coins = nullptr;
    for (const auto& held : scene.objects())
        if ((coins = held->GetComponent<CoinController>())) break;
    if (!coins) return;
    for (const CareCoins& entry : kCareCoins) {
        engine::Object* care = scene.Find(entry.object, true);
        if (!care) continue;
        engine::Object& place = scene.Create(std::string(entry.object) + "CoinSpawn");
        place.transform().SetPosition(care->transform().position() * glm::vec3(1, 0, 1) + kCoinsOverCare);
        coins->spawnParams.push_back(
            {.spawnTransform = engine::Ref<engine::Object>(&place), .actionState = int(entry.state)});
    }
}

}  // namespace

void PlacePets(engine::Scene& scene) {
    Pet::PetBehaviour::InstallRoomHooks();
    prefabs::RoomPetsData data = prefabs::RoomPetsData::Load(prefabs::RoomPetsData::DefaultFile(), Pet::Species::cat);
    prefabs::PetSkipPanels panels = prefabs::PlacePetSkipPanels(scene, RoomsEnum::CatsRoom, Pet::Species::cat);
    prefabs::AddPetSceneSounds(scene, Pet::Species::cat);
    ConnectCareToCoins(scene);
    engine::Object& container = scene.Create("Pets");
    for (const prefabs::PetPlacementSpec& spec : data.pets) {
        engine::Object& object = prefabs::PetObject(scene, spec);
        object.transform().SetParent(&container.transform());
        // The first cat of the room teaches the game.
        std::optional<Pet::Breed> species = Pet::BreedByName(spec.breed);
        Pet::Cat& cat = species && Pet::IsTutorialBreed(*species) ? object.AddComponent<Room::Pet::TutorialCat>()
                                                                  : object.AddComponent<Pet::Cat>();
        prefabs::WirePet(scene, cat, data, spec, panels, kPetScale);
        if (auto* tutorial = dynamic_cast<Room::Pet::TutorialCat*>(&cat))
            for (const prefabs::PetSequenceSpec& step : data.tutorialNeedsSequence)
                tutorial->tutorialNeedsSequence.push_back({*Pet::StateByName(step.need), step.decreaseDuration, 0.0f});
        const Pet::Breed breed = cat.breed;
        ConnectToShop(scene, object, breed);
        if (OwnedFromStart(breed)) continue;
        // Until the shop wakes the cat, neither it nor its egg is in the room.
        object.SetActive(false);
        if (cat.babyStage) cat.babyStage->SetActive(false);
    }
}

}  // namespace scenes::cats_room
