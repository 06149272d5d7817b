/*
 * Gives an agent component its destination, and answers questions about its walk from the crowd
 * simulation that moves it. The component itself holds only a placement: the surface it stands on,
 * its index in that surface's crowd, and the state of its destination. NavWorld shares and changes
 * that placement when it places, stops or settles the agent, so the methods here look the crowd
 * agent up anew on each call. Off the mesh they report no velocity, no path and a remaining
 * distance of 0.
 */
#include "engine/navigation/nav_mesh_agent.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/navigation/nav_world.hpp"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {
// How far from a destination the mesh is looked for.
constexpr float kDestinationReach = 4.0f;
constexpr int kMaxCorners = 256;

// True while the crowd has taken the request but has no finished path for it yet; distances along
// the corridor mean nothing until then.
bool Pending(const dtCrowdAgent& agent) {
    return agent.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}
}  // namespace

NavMeshAgent::~NavMeshAgent() {
    if (Engine::Exists())
        if (auto* world = Engine::Current().Find<NavWorld>()) world->Remove(*this);
}

void NavMeshAgent::OnEnable() {
    NavWorld::Get().Add(*this);
}

void NavMeshAgent::OnDisable() {
    NavWorld::Get().Remove(*this);
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    SurfaceData* data = NavWorld::Get().SurfaceOf(*this);
    if (!data) {
        log::Warning("navigation agent {} is not on a navigation mesh and cannot walk", object().path());
        return false;
    }
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    // Queued obstacle changes go into the mesh first, so that the polygon looked up next belongs
    // to the mesh as it now is.
    NavWorld::Rebuild(*data);
    if (!NavWorld::Nearest(*data, target, kDestinationReach, data->filter, ref, nearest)) return false;
    // The placement is written only after the crowd accepts the target, so a failed call leaves
    // the earlier destination in force.
    if (!data->crowd->requestMoveTarget(placement_.index, ref, &nearest.x)) return false;
    placement_.destination = nearest;
    placement_.has_destination = true;
    placement_.arrived = false;
    // The request gave the crowd a target again. If `isStopped` is still set, NavWorld sees the
    // cleared flag in its next update and stops the agent once more.
    placement_.stopped_applied = false;
    return true;
}

glm::vec3 NavMeshAgent::destination() const {
    // Without a walk under way this is the point where the agent was last placed or was last
    // heading.
    return placement_.destination;
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    return NavWorld::Get().Place(*this, position);
}

glm::vec3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* agent = NavWorld::Get().CrowdAgent(*this);
    return agent ? glm::vec3(agent->vel[0], agent->vel[1], agent->vel[2]) : glm::vec3(0.0f);
}

bool NavMeshAgent::pathPending() const {
    const dtCrowdAgent* agent = NavWorld::Get().CrowdAgent(*this);
    return agent && placement_.has_destination && !placement_.arrived && Pending(*agent);
}

bool NavMeshAgent::hasPath() const {
    const dtCrowdAgent* agent = NavWorld::Get().CrowdAgent(*this);
    return agent && placement_.has_destination && !Pending(*agent) && agent->targetState != DT_CROWDAGENT_TARGET_FAILED;
}

bool NavMeshAgent::isOnNavMesh() const {
    return NavWorld::Get().SurfaceOf(*this) != nullptr;
}

// Adds up the straight pieces between the corners ahead: from (0,0,0) by (3,0,0) to (3,0,4) gives
// 3 + 4 = 7. A failed request gives infinity, like a pending one, so NavWorld does not take it for
// an arrival.
float NavMeshAgent::remainingDistance() const {
    SurfaceData* data = NavWorld::Get().SurfaceOf(*this);
    if (!data || !placement_.has_destination) return 0.0f;
    const dtCrowdAgent& agent = *data->crowd->getAgent(placement_.index);
    if (Pending(agent) || agent.targetState == DT_CROWDAGENT_TARGET_FAILED)
        return std::numeric_limits<float>::infinity();
    glm::vec3 at(agent.npos[0], agent.npos[1], agent.npos[2]);
    // After arrival the crowd has no target any more, so the straight distance to the stored
    // destination is used; it can be up to about the stopping distance.
    if (placement_.arrived) return glm::distance(at, placement_.destination);
    if (placement_.stopped_applied) {
        // A stopped agent has let go of its corridor; the way on is looked up again.
        NavMeshPath path;
        if (!NavMesh::CalculatePath(at, placement_.destination, NavMeshQueryFilter{agentTypeID, NavMesh::kAllAreas},
                                    path))
            return std::numeric_limits<float>::infinity();
        float total = 0;
        for (std::size_t i = 1; i < path.corners.size(); ++i)
            total += glm::distance(path.corners[i - 1], path.corners[i]);
        return total;
    }
    float corners[kMaxCorners * 3];
    int count = 0;
    const float* target = agent.corridor.getTarget();
    data->query->findStraightPath(agent.npos, target, agent.corridor.getPath(), agent.corridor.getPathCount(), corners,
                                  nullptr, nullptr, &count, kMaxCorners);
    float total = 0;
    glm::vec3 previous = at;
    for (int i = 0; i < count; ++i) {
        glm::vec3 corner(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
        total += glm::distance(previous, corner);
        previous = corner;
    }
    return total;
}

bool NavMeshAgent::CalculatePath(glm::vec3 target, NavMeshPath& path) const {
    // Paths start at the agent's feet, so the base offset is taken off the object's position.
    return NavMesh::CalculatePath(transform().position() - glm::vec3(0, baseOffset, 0), target,
                                  NavMeshQueryFilter{agentTypeID, NavMesh::kAllAreas}, path);
}

}  // namespace engine
