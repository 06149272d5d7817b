/*
 * Reads the agent types from the room's surfaces, answers position queries with the floor's type
 * and rebuilds the surfaces on request. The default surface is required, as it is used without a
 * check, while the custom one may be absent.
 */
#include "pets/nav_mesh_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/navigation/nav_mesh.hpp"

void NavMeshController::Awake() {
    MonoSingleton::Awake();
    // Only the registered controller reads the surfaces; another one keeps both ids at 0.
    if (!registered()) return;
    defaultAgentID = defaultSurface->agentTypeID;
    if (customSurface) customAgentID = customSurface->agentTypeID;
}

std::optional<glm::vec3> NavMeshController::FindPositionWithinNavmesh(glm::vec3 _targetPos, float _maxDistance) const {
    engine::NavMeshHit hit;
    engine::NavMeshQueryFilter filter{defaultAgentID, engine::NavMesh::kAllAreas};
    if (!engine::NavMesh::SamplePosition(_targetPos, hit, _maxDistance, filter)) return std::nullopt;
    return hit.position;
}

void NavMeshController::RebakeSurfaces() {
    defaultSurface->BuildNavMesh();
    if (customSurface) customSurface->BuildNavMesh();
}

void NavMeshAutoRebake::Start() {
    NavMeshController* controller = NavMeshController::instance();
    if (!controller) {
        engine::log::Error(
            "{} asks for the navigation surfaces to be rebuilt, but the scene has no navigation controller",
            object().path());
        return;
    }
    controller->RebakeSurfaces();
}
