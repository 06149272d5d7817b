// A simple walker on the room's floor for characters that are not pets (the room mouse derives from it): it walks to
// a target, faces left or right by its velocity, loosens itself when it gets stuck, and reports its arrival through
// an overridable step. A walker with an obstacle stands as that obstacle, and leaves it a frame before it walks.
#pragma once

#include "engine/core/object.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class NavmeshMovable : public engine::Component {
public:
    enum class Direction { NotSet = 0, Left = 1, Right = 2 };
    struct DirectionRotation {
        Direction dir = Direction::NotSet;
        // Local Euler angles in degrees.
        glm::vec3 rotation{0.0f};

        DirectionRotation() = default;
        DirectionRotation(Direction _dir, glm::vec3 _rotation) : dir(_dir), rotation(_rotation) {}
    };

    // Seconds between two turns.
    static constexpr float FLIP_MIN_TIME = 0.3f;
    // Sideways speed that turns the walker.
    static constexpr float FLIP_THRESHOLD = 0.25f;
    // How often the stuck check samples the position.
    static constexpr float STUCK_TIMER = 0.3f;

    float moveSpeed = 4.0f;
    float defaultStoppingDistance = 0.1f;
    // What turns; the walker's own object unless the scene names another.
    engine::Ref<engine::Object> rotationTransform;
    std::vector<DirectionRotation> directionRotations = {{Direction::Left, {25, 0, 0}},
                                                         {Direction::Right, {-25, 180, 0}}};
    glm::vec3 lastPos{0.0f};
    glm::vec3 walkTarget{0.0f};
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::NavMeshObstacle> obstacle;
    engine::RoutineHandle moveCoroutine;
    Direction currentDirection = Direction::NotSet;
    bool isMoving = false;
    bool isStuck = false;
    int stuckCount = 0;
    float currentStuckTime = 0;
    float timeSinceLastFlip = 0;

    // Takes the agent and the obstacle from the object. A walker that overrides it calls it first.
    void Awake() override;
    // While moving: the stuck check, the facing, and the arrival. A walker that overrides it calls it.
    void Update() override;

    void MoveToTarget(glm::vec3 _target) { MoveToTarget(_target, defaultStoppingDistance); }
    void MoveToTarget(glm::vec3 _target, float _stoppingDistance);
    // Stops walking; a walker with an obstacle stands as it again.
    void StopMovement(bool _disableAgent);
    void DisableAgent() { agent->SetEnabled(false); }
    float GetAgentOffset() const { return agent->baseOffset; }
    // Stops and runs the arrival step at once.
    void TargetReached();
    // Turns to the first rotation given for the direction; a direction without one changes nothing.
    void SetDirection(Direction _dir);
    void CancelMoveCoroutine();

protected:
    // What the walker does on arrival; nothing here.
    virtual void TargetReachedActions() {}

private:
    engine::Routine StartWalking(glm::vec3 _target);
    void CheckIfStuck();
    void SetDirectionByVelocity();
};
