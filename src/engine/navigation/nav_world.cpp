/*
 * Keeps the enabled surfaces, agents and obstacles in step with the Detour crowd and tile cache
 * that belong to each baked surface. Components enter and leave through Add, Remove, Build and
 * Drop, and an update hook then runs every frame: obstacles are carved, agents' settings are
 * passed to the crowds, changed tiles are rebuilt, the crowds move, and the results are written to
 * the transforms. An agent's placement links it to one crowd by surface id and index. The index
 * means nothing in another crowd, so the link is cleared whenever that crowd is given up.
 */
#include "engine/navigation/nav_world.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"

#include <recastnavigation/DetourCommon.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Runs before the other update-phase hooks, so that animation and late update see where agents went this frame.
constexpr int kUpdateOrder = -100;
// How far above and below an agent's feet the mesh is looked for.
constexpr float kSnapReach = 2.0f;
// Serves as a distance and as a speed: below it an agent counts as there, or as standing still.
constexpr float kArrived = 1e-3f;
// The first update of a tile cache takes in every queued obstacle change; each further one rebuilds one tile.
constexpr int kCarvedTilesPerFrame = 4;
constexpr float kSeparationWeight = 2.0f;
constexpr float kCollisionRangeFactor = 12.0f;
constexpr float kOptimizeRangeFactor = 30.0f;
// In radii: the last stretch of a path that an agent walks straight.
constexpr float kFinalStretch = 2.0f;

// Avoidance and separation go together: with None an agent pays no heed to its neighbours when
// steering but still shortens its path.
unsigned char UpdateFlags(ObstacleAvoidanceType type) {
    unsigned char flags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (type != ObstacleAvoidanceType::None) flags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    return flags;
}

dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) {
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.speed;
    // Both ranges grow with the agent: a radius of 0.5 gives 6 for collisions and 15 for path
    // optimization.
    params.collisionQueryRange = agent.radius * kCollisionRangeFactor;
    params.pathOptimizationRange = agent.radius * kOptimizeRangeFactor;
    params.separationWeight = kSeparationWeight;
    params.updateFlags = UpdateFlags(agent.obstacleAvoidanceType);
    // The crowd counts its avoidance presets from 0, so Low (1) becomes 0 and High (4) becomes 3.
    // None gives -1, which is raised to 0 and has no effect, as its flag is not set.
    int quality = int(agent.obstacleAvoidanceType) - 1;
    params.obstacleAvoidanceType = static_cast<unsigned char>(std::max(quality, 0));
    return params;
}

// The ranges and the separation weight are left out because the ranges follow the radius and the
// weight is constant. A setting that can vary by itself must be compared here, or a change to it
// alone would not reach the crowd.
bool SameParams(const dtCrowdAgentParams& a, const dtCrowdAgentParams& b) {
    return a.radius == b.radius && a.height == b.height && a.maxAcceleration == b.maxAcceleration &&
           a.maxSpeed == b.maxSpeed && a.updateFlags == b.updateFlags &&
           a.obstacleAvoidanceType == b.obstacleAvoidanceType;
}

glm::vec3 Vec(const float* v) {
    return {v[0], v[1], v[2]};
}
}  // namespace

std::uint64_t KeyOf(Id id) {
    // The generation fills the upper half: generation 2 with index 5 gives 8589934597. An object
    // that reuses an index under a new generation thus gets a key of its own.
    return (std::uint64_t(id.generation) << 32) | id.index;
}

NavWorld::NavWorld(Engine& engine) : engine_(engine) {
    // NavMesh::CreateSettings reads the last entry to number a new type, so the map must hold at
    // least this one.
    settings[0] = NavMeshBuildSettings{};
    hook_ = engine_.AddHook(
        Phase::Update, [this] { Update(); }, kUpdateOrder);
}

NavWorld::~NavWorld() {
    // The hook captured `this` and must not outlive it.
    engine_.RemoveHook(hook_);
}

bool NavWorld::Nearest(SurfaceData& data, glm::vec3 point, float max_distance, const dtQueryFilter& filter,
                       dtPolyRef& ref, glm::vec3& nearest) {
    float reach = std::isfinite(max_distance) ? max_distance : 1e4f;
    const float extents[3] = {reach, reach, reach};
    float found[3];
    ref = 0;
    data.query->findNearestPoly(&point.x, extents, &filter, &ref, found);
    if (!ref) return false;
    nearest = Vec(found);
    return glm::distance(nearest, point) <= max_distance;
}

std::vector<SurfaceData*> NavWorld::Surfaces(int agent_type) const {
    std::vector<SurfaceData*> found;
    for (auto& ref : surfaces_)
        if (NavMeshSurface* surface = ref.get(); surface && surface->data() && surface->isActiveAndEnabled())
            if (agent_type < 0 || surface->agentTypeID == agent_type) found.push_back(surface->data());
    return found;
}

// Cuts the agents loose but leaves them in agents_, so SyncAgent looks for another surface for
// them on the next update. The old crowd is not told, because a surface is listed again only by
// Build, which bakes new data.
void NavWorld::Drop(NavMeshSurface& surface) {
    SurfaceData* data = surface.data();
    for (auto& ref : agents_)
        if (NavMeshAgent* agent = ref.get(); agent && SurfaceOf(*agent) == data) {
            agent->placement_.surface = {};
            agent->placement_.index = -1;
        }
    std::erase(surfaces_, Ref<NavMeshSurface>(surface));
}

// The agents on the surface and their destinations are noted first, because Drop clears the link
// they are found by and Place clears `has_destination`. Drop comes before the data is replaced, so
// no agent keeps an index into the old crowd. If the bake gives nothing, the surface stays
// unlisted and its agents stay off it.
void NavWorld::Build(NavMeshSurface& surface) {
    struct Moving {
        Ref<NavMeshAgent> agent;
        glm::vec3 destination;
        bool walking;
    };
    std::vector<Moving> moving;
    for (auto& ref : agents_)
        if (NavMeshAgent* agent = ref.get(); agent && agent->placement_.surface == surface.id())
            moving.push_back({ref, agent->placement_.destination, agent->placement_.has_destination});
    Drop(surface);
    surface.data_.reset();
    BakeInput input = CollectSources(surface);
    auto found = settings.find(surface.agentTypeID);
    NavMeshBuildSettings used = found != settings.end() ? found->second : NavMeshBuildSettings{};
    used.agentTypeID = surface.agentTypeID;
    surface.data_ = engine::Bake(used, input);
    if (!surface.data()) {
        log::Warning("navigation surface {} has nothing to walk on", surface.object().path());
        return;
    }
    surfaces_.emplace_back(surface);
    // The new tile cache knows no obstacles yet, so the enabled ones are carved into it before
    // agents are placed.
    for (auto& ref : obstacles_)
        if (NavMeshObstacle* obstacle = ref.get(); obstacle && obstacle->isActiveAndEnabled())
            Carve(*obstacle, *surface.data());
    for (auto& entry : moving)
        if (NavMeshAgent* agent = entry.agent.get();
            agent && Place(*agent, agent->transform().position()) && entry.walking)
            agent->SetDestination(entry.destination);
}

// An agent that finds no mesh still joins the list, and SyncAgent tries again each frame, without
// a further warning, until a mesh turns up.
void NavWorld::Add(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), Ref<NavMeshAgent>(agent)) == agents_.end())
        agents_.emplace_back(agent);
    if (!Place(agent, agent.transform().position() - glm::vec3(0, agent.baseOffset, 0)))
        log::Warning("navigation agent {} is not close enough to a navigation mesh", agent.object().path());
}

void NavWorld::Remove(NavMeshAgent& agent) {
    if (SurfaceData* data = SurfaceOf(agent)) data->crowd->removeAgent(agent.placement_.index);
    agent.placement_.surface = {};
    agent.placement_.index = -1;
    agent.placement_.has_destination = false;
    std::erase(agents_, Ref<NavMeshAgent>(agent));
}

// Goes through the surface's handle instead of a stored pointer, so an agent whose surface was
// destroyed or lost its data comes out as off the mesh.
SurfaceData* NavWorld::SurfaceOf(const NavMeshAgent& agent) const {
    if (!agent.placement_.surface || agent.placement_.index < 0) return nullptr;
    auto* surface = static_cast<NavMeshSurface*>(handles::Resolve(agent.placement_.surface));
    return surface ? surface->data() : nullptr;
}

const dtCrowdAgent* NavWorld::CrowdAgent(const NavMeshAgent& agent) const {
    SurfaceData* data = SurfaceOf(agent);
    return data ? data->crowd->getAgent(agent.placement_.index) : nullptr;
}

// Gives up the old place before looking for a new one, so on failure the agent is off the mesh
// without a destination and its object does not move. The first listed surface of its type within
// reach wins, even if a later one is nearer. A crowd without room returns a negative index, and
// the search goes on.
bool NavWorld::Place(NavMeshAgent& agent, glm::vec3 position) {
    if (SurfaceData* data = SurfaceOf(agent)) data->crowd->removeAgent(agent.placement_.index);
    agent.placement_.surface = {};
    agent.placement_.index = -1;
    agent.placement_.has_destination = false;
    agent.placement_.arrived = false;
    for (auto& ref : surfaces_) {
        NavMeshSurface* surface = ref.get();
        if (!surface || !surface->data() || !surface->isActiveAndEnabled() || surface->agentTypeID != agent.agentTypeID)
            continue;
        SurfaceData& data = *surface->data();
        dtPolyRef poly = 0;
        glm::vec3 nearest;
        Rebuild(data);
        if (!Nearest(data, position, kSnapReach, data.filter, poly, nearest)) continue;
        dtCrowdAgentParams params = ParamsOf(agent);
        int index = data.crowd->addAgent(&nearest.x, &params);
        if (index < 0) continue;
        agent.placement_.surface = surface->id();
        agent.placement_.index = index;
        agent.placement_.destination = nearest;
        agent.transform().SetPosition(nearest + glm::vec3(0, agent.baseOffset, 0));
        // Read after SetPosition, so that SyncAgent does not take this move for one made by hand.
        agent.placement_.written_version = agent.transform().version();
        return true;
    }
    return false;
}

// Brings the crowd in line with the component before the simulation step. Finding a place, or a
// new place after a move by hand, comes first, since everything below needs a valid index.
void NavWorld::SyncAgent(NavMeshAgent& agent) {
    if (!SurfaceOf(agent)) {
        if (!Place(agent, agent.transform().position() - glm::vec3(0, agent.baseOffset, 0))) return;
    }
    SurfaceData& data = *SurfaceOf(agent);
    dtCrowdAgent* crowd_agent = data.crowd->getEditableAgent(agent.placement_.index);
    auto* surface = static_cast<NavMeshSurface*>(handles::Resolve(agent.placement_.surface));
    if (agent.transform().version() != agent.placement_.written_version || surface->agentTypeID != agent.agentTypeID) {
        // Moved by hand or given another agent type: the agent goes to the nearest mesh point of its type and walks
        // on from there.
        glm::vec3 destination = agent.placement_.destination;
        // Saved here because Place clears it.
        bool walking = agent.placement_.has_destination;
        if (!Place(agent, agent.transform().position() - glm::vec3(0, agent.baseOffset, 0))) return;
        if (walking) agent.SetDestination(destination);
        return;
    }
    dtCrowdAgentParams params = ParamsOf(agent);
    // Steering round others makes the last stretch wander; the agent walks it straight.
    if (agent.placement_.has_destination && !agent.placement_.arrived && !agent.pathPending() &&
        agent.remainingDistance() < agent.radius * kFinalStretch)
        params.updateFlags &= static_cast<unsigned char>(
            ~(DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION | DT_CROWD_ANTICIPATE_TURNS));
    if (!SameParams(params, crowd_agent->params)) data.crowd->updateAgentParameters(agent.placement_.index, &params);
    // Only the crowd's target is dropped; the destination stays in the placement, and the branch
    // below requests it again when `isStopped` is cleared. The flag keeps either step from
    // repeating every frame.
    if (agent.isStopped && !agent.placement_.stopped_applied) {
        data.crowd->resetMoveTarget(agent.placement_.index);
        agent.placement_.stopped_applied = true;
    } else if (!agent.isStopped && agent.placement_.stopped_applied) {
        agent.placement_.stopped_applied = false;
        if (agent.placement_.has_destination && !agent.placement_.arrived)
            agent.SetDestination(agent.placement_.destination);
    }
}

// Takes the result of the simulation step, decides whether the agent has arrived, and writes the
// transform. A failed path has an infinite remaining distance and so never counts as arrival.
void NavWorld::Settle(NavMeshAgent& agent) {
    SurfaceData* data = SurfaceOf(agent);
    if (!data) return;
    dtCrowdAgent* crowd_agent = data->crowd->getEditableAgent(agent.placement_.index);
    if (agent.placement_.has_destination && !agent.placement_.arrived && !agent.pathPending() && !agent.isStopped) {
        float remaining = agent.remainingDistance();
        bool within_stop = remaining <= agent.stoppingDistance;
        // One frame's walk: at speed 3.5 and 0.02 seconds, 0.07 units. The lower bound still lets
        // an agent arrive when no time passes.
        bool reachable = remaining <= std::max(agent.speed * Time::delta(), kArrived);
        if (within_stop || reachable) {
            // Close enough to get there in this frame: the agent stands exactly on its destination.
            if (!within_stop || agent.stoppingDistance <= kArrived)
                dtVcopy(crowd_agent->npos, crowd_agent->corridor.getTarget());
            data->crowd->resetMoveTarget(agent.placement_.index);
            dtVset(crowd_agent->vel, 0, 0, 0);
            agent.placement_.arrived = true;
        }
    }
    glm::vec3 position = Vec(crowd_agent->npos) + glm::vec3(0, agent.baseOffset, 0);
    Transform& t = agent.transform();
    t.SetPosition(position);
    glm::vec3 flat(crowd_agent->vel[0], 0, crowd_agent->vel[2]);
    if (agent.updateRotation && glm::length(flat) > kArrived) {
        glm::quat target = glm::quatLookAtLH(glm::normalize(flat), glm::vec3(0, 1, 0));
        float angle = glm::angle(t.rotation() * glm::inverse(target));
        // The turn is limited by the frame: at 120 degrees per second and 0.05 seconds it is 6
        // degrees, so an agent 90 degrees off goes 6/90 of the way. An aligned agent has angle 0
        // and takes the target directly, which avoids dividing by zero.
        float step = glm::radians(agent.angularSpeed) * Time::delta();
        t.SetRotation(angle <= step ? target : glm::slerp(t.rotation(), target, step / angle));
    }
    // Covers both the position and the rotation written above; read any earlier, the rotation
    // could look like a move by hand on the next update.
    agent.placement_.written_version = t.version();
}

// The order matters: dead references go first, obstacles are carved before agents are placed or
// given targets, and Settle must follow the crowd step because it reads the positions that step
// produced.
void NavWorld::Update() {
    std::erase_if(agents_, [](const Ref<NavMeshAgent>& ref) { return !ref; });
    std::erase_if(obstacles_, [](const Ref<NavMeshObstacle>& ref) { return !ref; });
    std::erase_if(surfaces_, [](const Ref<NavMeshSurface>& ref) { return !ref; });
    for (auto& ref : obstacles_)
        if (NavMeshObstacle* obstacle = ref.get(); obstacle && obstacle->isActiveAndEnabled())
            for (SurfaceData* data : Surfaces(-1))
                Carve(*obstacle, *data);
    for (std::size_t i = 0; i < agents_.size(); ++i)
        if (NavMeshAgent* agent = agents_[i].get(); agent && agent->isActiveAndEnabled()) SyncAgent(*agent);
    // Tiles that carving changed are rebuilt a few a frame, so that pets stopping and starting all over a wide map
    // cost no frame much; a query that comes meanwhile rebuilds the rest first.
    for (SurfaceData* data : Surfaces(-1))
        Rebuild(*data, kCarvedTilesPerFrame);
    float dt = Time::delta();
    // While time stands still the crowds are not stepped, but agents are still synced and settled,
    // so a move by hand takes effect.
    if (dt > 0)
        for (SurfaceData* data : Surfaces(-1))
            data->crowd->update(dt, nullptr);
    for (std::size_t i = 0; i < agents_.size(); ++i)
        if (NavMeshAgent* agent = agents_[i].get(); agent && agent->isActiveAndEnabled()) Settle(*agent);
}

void NavWorld::Add(NavMeshObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), Ref<NavMeshObstacle>(obstacle)) == obstacles_.end())
        obstacles_.emplace_back(obstacle);
    for (SurfaceData* data : Surfaces(-1))
        Carve(obstacle, *data);
}

// Disabled surfaces are passed over; they are baked anew when enabled, and Build carves only
// active obstacles.
void NavWorld::Remove(NavMeshObstacle& obstacle) {
    std::uint64_t key = KeyOf(obstacle.id());
    for (SurfaceData* data : Surfaces(-1))
        Uncarve(key, *data);
    std::erase(obstacles_, Ref<NavMeshObstacle>(obstacle));
}

// An obstacle is either carved or a blocker on a surface, so one call undoes whichever form it
// had, and an unknown key changes nothing.
void NavWorld::Uncarve(std::uint64_t key, SurfaceData& data) {
    if (auto found = data.carved.find(key); found != data.carved.end()) {
        data.cache->removeObstacle(found->second);
        data.carved.erase(found);
        Refresh(data);
    }
    if (auto found = data.blockers.find(key); found != data.blockers.end()) {
        data.crowd->removeAgent(found->second);
        data.blockers.erase(found);
    }
}

void NavWorld::Carve(NavMeshObstacle& obstacle, SurfaceData& data) {
    std::uint64_t key = KeyOf(obstacle.id());
    Transform& t = obstacle.transform();
    // A mirrored object has a negative scale, which would turn the half sizes below negative.
    glm::vec3 scale = glm::abs(t.lossyScale());
    glm::vec3 center = t.TransformPoint(obstacle.center);
    bool capsule = obstacle.shape == NavMeshObstacle::Shape::Capsule;
    // A capsule stays round, so the larger of the x and z scales counts: radius 0.5 under a scale
    // of (2, 1, 3) gives 1.5. A box of size 1 under that scale gets half sizes of 1, 0.5 and 1.5.
    glm::vec3 half = capsule ? glm::vec3(obstacle.radius * std::max(scale.x, scale.z), obstacle.height * scale.y * 0.5f,
                                         obstacle.radius * std::max(scale.x, scale.z))
                             : obstacle.size * scale * 0.5f;
    if (!obstacle.carving) {
        if (auto found = data.blockers.find(key); found != data.blockers.end()) {
            dtVcopy(data.crowd->getEditableAgent(found->second)->npos, &center.x);
            return;
        }
        Uncarve(key, data);
        // A blocker is a crowd agent with no speed, acceleration or steering flags, there for
        // others to steer round; its radius covers the longer half side, not the corners.
        dtCrowdAgentParams params{};
        params.radius = std::max(half.x, half.z);
        params.height = half.y * 2;
        params.collisionQueryRange = params.radius;
        int index = data.crowd->addAgent(&center.x, &params);
        if (index >= 0) data.blockers[key] = index;
        return;
    }
    if (auto found = data.blockers.find(key); found != data.blockers.end()) Uncarve(key, data);
    bool present = data.carved.contains(key);
    if (present && glm::distance(center, obstacle.placed_.at) <= obstacle.carvingMoveThreshold) return;
    if (present) Uncarve(key, data);
    dtObstacleRef ref = 0;
    // The cylinder is given to the cache by the centre of its base, the box by its middle.
    glm::vec3 bottom = center - glm::vec3(0, half.y, 0);
    dtStatus status = 0;
    if (capsule) {
        status = data.cache->addObstacle(&bottom.x, half.x, half.y * 2, &ref);
    } else {
        glm::vec3 x_axis = t.rotation() * glm::vec3(1, 0, 0);
        // Only the turn about y is kept; tilt is lost. Turned by 90 degrees, the x axis points to
        // (0, 0, -1), atan2 gives -90 degrees, and the sign change brings back 90.
        float yaw = -std::atan2(x_axis.z, x_axis.x);
        status = data.cache->addBoxObstacle(&center.x, &half.x, yaw, &ref);
    }
    // The cache takes in a limited number of changes between two updates; an obstacle that finds it full is carved
    // on a later frame, as every frame carves the obstacles not yet in place.
    if (dtStatusFailed(status) && dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) return;
    if (dtStatusFailed(status)) {
        log::Warning("navigation obstacle {} could not be carved", obstacle.object().path());
        return;
    }
    data.carved[key] = ref;
    obstacle.placed_.at = center;
    Refresh(data);
}

void NavWorld::Refresh(SurfaceData& data) {
    // Only marks the tiles as out of date, so several changes in one frame share the rebuilding.
    data.stale = true;
}

// Stops as soon as the cache reports that it is up to date. If the allowed number of updates runs
// out first, the data stays stale and the next call carries on from there.
void NavWorld::Rebuild(SurfaceData& data, int tiles) {
    if (!data.stale) return;
    bool done = false;
    for (int i = 0; i < tiles && !done; ++i)
        data.cache->update(0, data.mesh, &done);
    data.stale = !done;
}

std::vector<SurfaceData*> NavWorld::FreshSurfaces(int agent_type) {
    std::vector<SurfaceData*> found = Surfaces(agent_type);
    for (SurfaceData* data : found)
        Rebuild(*data);
    return found;
}

}  // namespace engine
