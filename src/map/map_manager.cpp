#include "map/map_manager.hpp"

#include "map/pets/map_pet_behaviour.hpp"

void MapManager::AssignPet(IMapWalkable& _pet) {
    activeWalkableList.emplace_back(dynamic_cast<engine::Component*>(&_pet));
}

std::vector<MapPetBehaviour*> MapManager::GetActivePetsList() const {
    std::vector<MapPetBehaviour*> pets;
    for (const engine::Ref<engine::Component>& walker : activeWalkableList)
        if (auto* pet = dynamic_cast<MapPetBehaviour*>(walker.get())) pets.push_back(pet);
    return pets;
}
