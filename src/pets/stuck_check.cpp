#include "pets/stuck_check.hpp"

#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"

#include <algorithm>

namespace Pet {
namespace {
// A stuck walker thins by this much a frame, down to the smallest radius.
constexpr float kStuckShrink = 0.004f;
constexpr float kSmallestRadius = 0.02f;
// After this many stuck periods it stops steering round others.
constexpr int kStuckPeriodsBeforeNoAvoidance = 3;
// Moving less than this over one stuck period counts as stuck.
constexpr float kStuckMove = 0.01f;
}  // namespace

bool CheckIfStuck(engine::NavMeshAgent& agent, glm::vec3 position, float period, StuckFields stuck) {
    if (!agent.enabled()) return false;
    if (stuck.isStuck) {
        agent.radius = std::max(kSmallestRadius, agent.radius - kStuckShrink);
        if (stuck.stuckCount > kStuckPeriodsBeforeNoAvoidance)
            agent.obstacleAvoidanceType = engine::ObstacleAvoidanceType::None;
    }
    stuck.currentStuckTime += engine::Time::delta();
    if (stuck.currentStuckTime < period) return false;
    bool stillHere = glm::distance(position, stuck.lastPos) < kStuckMove;
    if (stillHere) {
        stuck.isStuck = true;
        ++stuck.stuckCount;
    }
    stuck.lastPos = position;
    stuck.currentStuckTime = 0;
    return stillHere;
}

}  // namespace Pet
