#include "scenes/room/room_toy_parts.hpp"

#include "economy/coins/coin_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "pets/pet_behaviour.hpp"
#include "scenes/room/room_furniture_tap.hpp"
#include "shell/animation/animations_controller.hpp"

namespace scenes::room {
namespace {
constexpr glm::vec3 kCoinsAboveToy{0.0f, 1.0f, -0.3f};
}  // namespace

// The toy's skeleton with a sound source and its animation controller; the decoration's own tap is switched off.
AnimationsController& Animate(engine::Object& toy) {
    if (auto* tap = toy.GetComponent<FurnitureTap>()) tap->SetEnabled(false);
    auto& source = toy.AddComponent<engine::AudioSource>();
    auto& control = toy.AddComponent<AnimationsController>();
    control.audioSources.emplace_back(&source);
    return control;
}

// The spot a pet walks to before it plays with the toy; it moves with the toy.
void PetSpot(engine::Object& toy, glm::vec3 local) {
    engine::Object& spot = toy.CreateChild(kPetSpot);
    spot.transform().SetLocalPosition(local);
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

void ConnectPetsToToySpots(engine::Scene& scene, std::span<const ObjectState> toys) {
    std::vector<Pet::PetBehaviour*> pets;
    for (const auto& held : scene.objects())
        if (auto* pet = held->GetComponent<Pet::PetBehaviour>()) pets.push_back(pet);
    for (Pet::PetBehaviour* pet : pets)
        for (const ObjectState& entry : toys) {
            engine::Object* toy = scene.Find(entry.object, true);
            engine::Transform* spot = toy ? toy->transform().Find(kPetSpot) : nullptr;
            if (!spot) continue;
            // The toy's own spot wins over any fixed one: a toy may be carried elsewhere.
            Pet::PetAction* action = pet->GetAction(entry.state);
            if (!action) {
                pet->actions.emplace_back();
                action = &pet->actions.back();
                action->type = entry.state;
                action->rotation = Pet::Rotation::Left;
            }
            action->targetObject = *toy;
            action->position = spot->position();
            action->useDynamicPositions = true;
            action->dynamicPositions = {engine::Ref<engine::Object>(&spot->object())};
        }
}

CoinController* FindCoins(engine::Scene& scene) {
    for (const auto& held : scene.objects())
        if (auto* coins = held->GetComponent<CoinController>()) return coins;
    return nullptr;
}

void AddCoinSpawn(CoinController& coins, engine::Object& place, Pet::State state) {
    coins.spawnParams.push_back({.spawnTransform = engine::Ref<engine::Object>(&place), .actionState = int(state)});
}

void ConnectToysToCoins(engine::Scene& scene, std::span<const ObjectState> toys) {
    CoinController* coins = FindCoins(scene);
    if (!coins) return;
    for (const ObjectState& entry : toys) {
        engine::Object* toy = scene.Find(entry.object, true);
        if (!toy) continue;
        // Under the toy, so that a toy carried elsewhere pays from where it stands.
        engine::Object& place = toy->CreateChild(std::string(entry.object) + "CoinSpawn");
        place.transform().SetPosition(toy->transform().position() + kCoinsAboveToy);
        AddCoinSpawn(*coins, place, entry.state);
    }
}

}  // namespace scenes::room
