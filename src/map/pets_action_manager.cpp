/*
 * Picks walk points by drawing until one misses the avoid box, and finds talk partners in the
 * map's current pet list. Unset corners count as the origin.
 */
#include "map/pets_action_manager.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "map/map_manager.hpp"
#include "map/map_walkable.hpp"

namespace {
glm::vec3 At(const engine::Ref<engine::Object>& _corner) {
    return _corner ? _corner->transform().position() : glm::vec3(0.0f);
}
}  // namespace

glm::vec3 PetsActionManager::GetPondHousePosition() const {
    return At(pondHousePos);
}

glm::vec3 PetsActionManager::GetRandomWalkPosition() const {
    glm::vec3 from = At(walkBounds.from);
    glm::vec3 to = At(walkBounds.to);
    glm::vec3 avoidFrom = At(avoidBounds.from);
    glm::vec3 avoidTo = At(avoidBounds.to);
    glm::vec3 point{0.0f};
    for (int attempt = 0; attempt < RANDOM_WALK_TRIES; ++attempt) {
        point = {engine::random::Range(from.x, to.x), 0.0f, engine::random::Range(from.z, to.z)};
        // One axis outside is enough to accept a point. With both avoid corners unset, just the
        // exact origin is drawn again; if every try misses, the last point stands.
        if (point.x < avoidFrom.x || point.x > avoidTo.x || point.z < avoidFrom.z || point.z > avoidTo.z) break;
    }
    return point;
}

engine::Ref<engine::Component> PetsActionManager::FindPetToInteractWith() {
    // Read afresh each time: pets that register later are partners too.
    if (const MapManager* map = MapManager::instance()) pets = map->GetActivePetsList();
    for (const engine::Ref<engine::Component>& pet : pets) {
        IMapPet* figure = MapManager::PetOf(pet);
        // Entries for which PetOf yields nothing are skipped, and list order decides between
        // several free adults.
        if (figure && figure->IsAdult() && !figure->IsBusy()) return pet;
    }
    return {};
}
