/*
 * Answers pets' questions about where to go and whom to talk to, from boxes given by scene
 * objects. Corner positions are read on each call, so moved corners take effect at once.
 */
#include "map/pets/pets_action_manager.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "map/map_manager.hpp"
#include "map/pets/map_pet_behaviour.hpp"

// Sorts the corners on each axis, so either may be the lower one.
glm::vec3 PetsActionManager::RandomPointIn(const WalkBounds& _bounds, float _y) {
    if (!_bounds.from || !_bounds.to) return {0.0f, _y, 0.0f};
    glm::vec3 from = _bounds.from->transform().position();
    glm::vec3 to = _bounds.to->transform().position();
    float x = engine::random::Range(std::min(from.x, to.x), std::max(from.x, to.x));
    float z = engine::random::Range(std::min(from.z, to.z), std::max(from.z, to.z));
    return {x, _y, z};
}

glm::vec3 PetsActionManager::GetPondHousePosition() const {
    return pondHousePos ? pondHousePos->transform().position() : glm::vec3(0.0f);
}

glm::vec3 PetsActionManager::GetRandomWalkPosition() const {
    glm::vec3 point{0.0f};
    for (int attempt = 0; attempt < RANDOM_POSITION_TRIES; ++attempt) {
        point = RandomPointIn(walkBounds, 0.0f);
        if (!avoidBounds.from || !avoidBounds.to) return point;
        glm::vec3 low = avoidBounds.from->transform().position();
        glm::vec3 high = avoidBounds.to->transform().position();
        // Points on the border count as inside. With an avoid box of x 2 to 6 and z 1 to 3, (4, 2)
        // is drawn again and (4, 5) is returned.
        if (point.x < low.x || point.x > high.x || point.z < low.z || point.z > high.z) return point;
    }
    return point;
}

MapPetBehaviour* PetsActionManager::FindPetToInteractWith() {
    MapManager* map = MapManager::instance();
    if (!map) return nullptr;
    for (MapPetBehaviour* pet : map->GetActivePetsList())
        if (pet->IsAdult() && !pet->IsBusy()) return pet;
    return nullptr;
}
