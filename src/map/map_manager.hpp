// The map scene's manager, as far as its walkers need it: every walker registers itself, and the map pets among them
// are the partners and the pets that the raccoon moves aside.
#pragma once

#include "engine/core/component.hpp"
#include "framework/core/mono_singleton.hpp"
#include "map/map_walkable.hpp"

#include <vector>

class MapPetBehaviour;

class MapManager : public MonoSingleton<MapManager> {
public:
    // Every walker that registered itself, in registration order.
    std::vector<engine::Ref<engine::Component>> activeWalkableList;

    void AssignPet(IMapWalkable& _pet);
    // Every map pet among the walkers, in registration order: a pet that registers later is listed too.
    std::vector<MapPetBehaviour*> GetActivePetsList() const;
};
