#include "pets/nav_mesh_controller.hpp"

#include "engine/navigation/nav_mesh.hpp"
#include "framework/logging/log.hpp"

void NavMeshController::Awake() {
    MonoSingleton::Awake();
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
        Log::Error("The scene asks for its navigation surfaces to be rebuilt but has no navigation controller",
                   &object());
        return;
    }
    controller->RebakeSurfaces();
}
