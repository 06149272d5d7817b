// How a walker on the room's floor notices that it is stuck, loosens itself and at last gives its walk up: one set of
// rules for the room pets and for the simple walkers (the toy mouse), each keeping the fields on itself.
#pragma once

#include <glm/glm.hpp>

namespace engine {
class NavMeshAgent;
}

namespace Pet {

// A walker that has not moved for this many stuck periods (three seconds), thin and no longer avoiding anyone, is
// boxed in: it gives the walk up where it stands, as if it had arrived.
inline constexpr int STUCK_PERIODS_TO_GIVE_UP = 10;

// The walker's own record of its stuck periods.
struct StuckFields {
    bool& isStuck;
    int& stuckCount;
    float& currentStuckTime;
    glm::vec3& lastPos;
};

// One frame of the check: every `period` seconds the walker's place is compared with the last sample, and a walker
// that has not moved counts one more stuck period; while stuck its agent thins each frame and, after a few periods,
// stops steering round others. True when this frame found it stuck once more. Nothing happens while the agent is off.
bool CheckIfStuck(engine::NavMeshAgent& agent, glm::vec3 position, float period, StuckFields stuck);

inline bool BoxedIn(bool isStuck, int stuckCount) {
    return isStuck && stuckCount >= STUCK_PERIODS_TO_GIVE_UP;
}

}  // namespace Pet
